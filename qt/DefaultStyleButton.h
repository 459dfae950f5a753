#pragma once

#include <QPushButton>

// A push button drawn with the default button's frame whether or not it is the default: the
// loads dialog shows all three of its bottom buttons that way. Enter still presses the dialog's
// one real default button.
class CDefaultStyleButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};
