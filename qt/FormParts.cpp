/*
 * Converts dialog units to pixels from the widget's font and makes the named controls the forms
 * are built from, each parented to the dialog.
 */
#include "FormParts.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace FormParts {

namespace {

// The average width of the letters, as dialog units are measured.
double AverageCharWidth(const QWidget& widget) {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The mean advance of the 52 letters of both cases is the average character width; a quarter
    // of it is one horizontal unit.
    return widget.fontMetrics().horizontalAdvance(letters) / 52.0;
}

} // namespace

int DialogUnitsX(const QWidget& widget, int units) {
    // Adds 0.5 before truncating to round: 50 units at an average width of 7 pixels give 87.5 +
    // 0.5, so 88 pixels.
    return static_cast<int>(units * AverageCharWidth(widget) / 4.0 + 0.5);
}

int DialogUnitsY(const QWidget& widget, int units) {
    return static_cast<int>(units * widget.fontMetrics().height() / 8.0 + 0.5);
}

QLineEdit* Edit(QDialog& dialog, const char* name, int unitsWide) {
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(name);
    edit->setFixedWidth(DialogUnitsX(dialog, unitsWide));
    return edit;
}

QPushButton* Button(QDialog& dialog, const QString& text, const char* name) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(name);
    // Auto-default lets the button take Enter while it has the focus.
    button->setAutoDefault(true);
    // At least the 50 units of the dialogs' buttons, and always room for the caption.
    button->setMinimumWidth(DialogUnitsX(dialog, 50));
    return button;
}

QLabel* Text(QDialog& dialog, const QString& text, int unitsWide) {
    auto* label = new QLabel(text, &dialog);
    label->setWordWrap(true);
    label->setFixedWidth(DialogUnitsX(dialog, unitsWide));
    return label;
}

void AddRow(QGridLayout& grid, int row, int column, const QString& label, QWidget* field) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    grid.addWidget(text, row, column);
    grid.addWidget(field, row, column + 1);
}

} // namespace FormParts
