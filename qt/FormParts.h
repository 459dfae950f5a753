#pragma once

#include <QString>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small pieces the dialog forms are built from. Sizes given in dialog units (a quarter of the
// font's average character width across, an eighth of its height down) keep the fields'
// proportions with whatever font the desktop has.
namespace FormParts {

int DialogUnitsX(const QWidget& widget, int units);
int DialogUnitsY(const QWidget& widget, int units);

// An edit named after its resource id, unitsWide dialog units wide.
QLineEdit* Edit(QDialog& dialog, const char* name, int unitsWide);
QPushButton* Button(QDialog& dialog, const QString& text, const char* name);
// A label that wraps its text within unitsWide dialog units.
QLabel* Text(QDialog& dialog, const QString& text, int unitsWide);
// A label and its field in one row of a grid, the label at the left of the field.
void AddRow(QGridLayout& grid, int row, int column, const QString& label, QWidget* field);

} // namespace FormParts
