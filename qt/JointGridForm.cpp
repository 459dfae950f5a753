#include "DialogForms.h"
#include "FormParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace FormParts;

// "Update Joints": the instructions, the grid of two numeric columns with the joint numbers
// down its side, Query!! under it, and Cancel, Update and OK.
void BuildJointGridForm(QDialog& dialog) {
    auto* grid = new QTableWidget(0, 2, &dialog);
    grid->setObjectName("IDC_GRIDctrl");
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid for the buttons; the arrow keys move between cells.
    grid->setTabKeyNavigation(false);
    grid->setFixedSize(DialogUnitsX(dialog, 130), DialogUnitsY(dialog, 149));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* query = Button(dialog, "Query!!", "IDC_QueryJts");
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(grid);
    gridColumn->addWidget(query, 0, Qt::AlignHCenter);
    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(gridColumn);
    gridRow->addStretch();

    QPushButton* ok = Button(dialog, "OK", "IDOK");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button(dialog, "Cancel", "IDCANCEL"));
    buttons->addWidget(Button(dialog, "Update", "IDC_UpdateJts"));
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(Text(dialog,
                           "Query Structure for Joints, and then Enter the X cordinate and Y "
                           "cordinate for the given Joint Numbers Below, then Update:",
                           171));
    layout->addLayout(gridRow);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
