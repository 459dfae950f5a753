/*
 * Builds the beam-loads dialog as a column of three group boxes over a row of three buttons, fixed
 * at its layout's size. Each control gets an object name that a dialog host looks up by the
 * resource name of a template item and binds by kind, so these names must match the template's.
 * The group-box helpers only lay widgets out and return the box for BuildLoadsForm to stack.
 */
#include "DefaultStyleButton.h"
#include "DialogForms.h"
#include "FormParts.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace FormParts;

namespace {

// The rows use the column pairs 0-1 and 2-3. The point load and its position share row 2, and the
// Unload button fills the right pair of row 1.
QGroupBox* MemberLoads(QDialog& dialog) {
    auto* group = new QGroupBox("Beam Values And member Loads", &dialog);
    auto* grid = new QGridLayout(group);
    AddRow(*grid, 0, 0, "Beam Number:", Edit(dialog, "IDC_EDITBEAMNUMB", 62));
    AddRow(*grid, 0, 2, "Property No:", Edit(dialog, "IDC_PROPERTY", 29));
    AddRow(*grid, 1, 0, "Beam Length: m", Edit(dialog, "IDC_EDITLENGTH", 62));
    grid->addWidget(Button(dialog, "Unload Beam loads", "IDC_UNLOAD"), 1, 2, 1, 2);
    AddRow(*grid, 2, 0, "Point Load: KN", Edit(dialog, "IDC_EDITPOINTLOAD", 62));
    AddRow(*grid, 2, 2, "At Point: m from end1", Edit(dialog, "IDC_EDITPOINT", 31));
    AddRow(*grid, 3, 0, "Uniform Load: KN", Edit(dialog, "IDC_EDITUNIFORMLOAD", 62));
    // The uniform load's start and end positions sit in one row with "To" between them. That row
    // spans columns 1 to 3, so the pair is not squeezed into a single grid cell.
    auto* span = new QHBoxLayout;
    span->setSpacing(DialogUnitsX(dialog, 4));
    span->addWidget(Edit(dialog, "IDC_UPOINT1", 62));
    span->addWidget(new QLabel("To"));
    span->addWidget(Edit(dialog, "IDC_UPOINT2", 60));
    span->addStretch();
    grid->addWidget(new QLabel("At Points: m from end1"), 4, 0);
    grid->addLayout(span, 4, 1, 1, 3);
    grid->setHorizontalSpacing(DialogUnitsX(dialog, 6));
    // Column 4 takes all spare width, so the columns in use keep their natural widths at the left.
    grid->setColumnStretch(4, 1);
    return group;
}

QGroupBox* GlobalLoads(QDialog& dialog) {
    auto* group = new QGroupBox("Beam Global Loads KN and metres", &dialog);
    // The box itself is named, so a template item can bind to it as a frame. Disabling a widget
    // disables its children, so turning this box off turns off all five fields.
    group->setObjectName("IDC_GlobLOADS");
    auto* grid = new QGridLayout(group);
    AddRow(*grid, 0, 0, "Point load: KN", Edit(dialog, "IDC_GPLoad", 40));
    AddRow(*grid, 0, 2, "at metres:", Edit(dialog, "IDC_GPloadMet", 40));
    AddRow(*grid, 1, 0, "Glob. uniform loads: KN", Edit(dialog, "IDC_GULoad", 40));
    AddRow(*grid, 1, 2, "from", Edit(dialog, "IDC_GULoadP1", 40));
    AddRow(*grid, 1, 4, "to", Edit(dialog, "IDC_GULoadP2", 40));
    grid->setHorizontalSpacing(DialogUnitsX(dialog, 6));
    grid->setColumnStretch(6, 1);
    return group;
}

QGroupBox* Section(QDialog& dialog) {
    auto* group = new QGroupBox("Beam Properties", &dialog);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(Text(dialog,
                           "Choose the structural elements of the materials: same materials for "
                           "all beams or different",
                           197));

    // An untitled box around the two radio buttons. Sharing one parent makes them exclusive only
    // with each other. The stretch after the box keeps it at its natural width.
    auto* choice = new QGroupBox(&dialog);
    auto* radios = new QHBoxLayout(choice);
    auto* same = new QRadioButton("Same", choice);
    same->setObjectName("IDC_RADIO_SAME");
    auto* differ = new QRadioButton("Different", choice);
    differ->setObjectName("IDC_RADIO_DIFFER");
    radios->addWidget(same);
    radios->addWidget(differ);
    radios->addStretch();
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(choice);
    choiceRow->addStretch();
    layout->addLayout(choiceRow);

    auto* grid = new QGridLayout;
    AddRow(*grid, 0, 0, "Yield Stress:KN/sq.mm", Edit(dialog, "IDC_EDITYIELD", 81));
    AddRow(*grid, 1, 0, "X-section Area: sq.cm", Edit(dialog, "IDC_EDITAREA", 81));
    AddRow(*grid, 2, 0, "Plastic Modulus: cub.cm", Edit(dialog, "IDC_EDITMODULUS", 81));
    AddRow(*grid, 3, 0, "Second Mom. of Area: cm4", Edit(dialog, "IDC_EDITSECMAREA", 81));
    AddRow(*grid, 4, 0, "Young's Modulas: KN per sq.mm", Edit(dialog, "IDC_YOUNGS", 81));
    grid->setHorizontalSpacing(DialogUnitsX(dialog, 6));
    // Column 2, after the one label-and-field pair, takes the spare width.
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    return group;
}

// Query Beam and Cancel look like OK; OK alone answers Enter.
QPushButton* BottomButton(QDialog& dialog, const QString& text, const char* name) {
    auto* button = new CDefaultStyleButton(text, &dialog);
    button->setObjectName(name);
    button->setMinimumWidth(DialogUnitsX(dialog, 61));
    return button;
}

} // namespace

// "Beam Loads & Values ": the beam and its member loads, the global loads of an inclined
// beam, the section shown from the beam's property group, and the three buttons.
void BuildLoadsForm(QDialog& dialog) {
    // OK is a plain push button marked default, so Enter presses it. The stretches put Query Beam
    // at the left, CANCEL in the middle and OK at the right.
    auto* ok = new QPushButton("OK", &dialog);
    ok->setObjectName("IDOK");
    ok->setMinimumWidth(DialogUnitsX(dialog, 61));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BottomButton(dialog, "&Query Beam", "IDUPLOAD"));
    buttons->addStretch();
    buttons->addWidget(BottomButton(dialog, "CANCEL", "IDCANCEL"));
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(MemberLoads(dialog));
    layout->addWidget(GlobalLoads(dialog));
    layout->addWidget(Section(dialog));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
