/*
 * Sets only the style option's default-button flag, so just the drawing changes.
 */
#include "DefaultStyleButton.h"

#include <QStyleOptionButton>

void CDefaultStyleButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->features |= QStyleOptionButton::DefaultButton;
}
