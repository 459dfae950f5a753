/*
 * Builds the property-group dialog: a box of six labelled fields above a row of three buttons,
 * fixed at its layout's size. The object names tie each widget to a template item by resource
 * name, so renaming one leaves that item unbound.
 */
#include "DialogForms.h"
#include "FormParts.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormParts;

// "Beam Properties": the group's number and its five values, one under the other, with the
// buttons below: Cancel at the left, Query!! in the middle, OK at the right.
void BuildPropertiesForm(QDialog& dialog) {
    auto* group = new QGroupBox("Property Group:", &dialog);
    auto* fields = new QGridLayout;
    // The rows appear top to bottom in this order, and each adds a label and its field to the
    // grid.
    const std::pair<const char*, const char*> rows[] = {
        {"Property Number:", "IDC_PROPNUMB"},
        {"Cross Section Area (sq cm):", "IDC_AREA"},
        {"Yield Stress (KN/sq mm):", "IDC_YIELDSTRESS"},
        {"Plastic Modulus (cubic cm):", "IDC_SECTIONMODULUS"},
        {"Second Moment Of Area (cm4):", "IDC_SECMOMAREA"},
        {"Youngs' Modulus (KN per sq mm):", "IDC_YOUNGSMOD"},
    };
    int row = 0;
    for (const auto& [label, name] : rows) {
        AddRow(*fields, row++, 0, label, Edit(dialog, name, 86));
    }
    // The label column is at least 120 dialog units wide. Column 2, past the fields, takes any
    // spare width, so the fields keep their own widths.
    fields->setColumnMinimumWidth(0, DialogUnitsX(dialog, 120));
    fields->setHorizontalSpacing(DialogUnitsX(dialog, 12));
    fields->setColumnStretch(2, 1);

    auto* inside = new QVBoxLayout(group);
    inside->addWidget(Text(dialog,
                           "Define the property number and properties for this property Group, "
                           "or enter a Property number, and  Query the  Program to see the values",
                           226));
    inside->addSpacing(DialogUnitsY(dialog, 6));
    inside->addLayout(fields);

    QPushButton* ok = Button(dialog, "OK", "IDOK");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button(dialog, "Cancel", "IDCANCEL"));
    buttons->addStretch();
    // The stretches on both sides put Query!! midway between Cancel and OK.
    buttons->addWidget(Button(dialog, "Query!!", "IDC_QUERY"));
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
