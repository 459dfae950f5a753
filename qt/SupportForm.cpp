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

// "Support Definition": the instructions beside the beam's number and end conditions, the
// joints at the beam's ends across the dialog under them, the joint's number and couple in their
// box, the joint's two forces below it, Cancel and OK.
void BuildSupportForm(QDialog& dialog) {
    auto* instructions = new QGroupBox("INSTRUCTIONS:", &dialog);
    auto* note = new QVBoxLayout(instructions);
    note->addWidget(Text(
        dialog, "Enter 'F' for fixed end, 'P' for pin end or 'N' for normal joint support", 61));
    note->addStretch();

    auto* beam = new QGridLayout;
    AddRow(*beam, 0, 0, "Beam Number", Edit(dialog, "IDC_EDITBNum", 40));
    AddRow(*beam, 1, 0, "End1:", Edit(dialog, "IDC_EDITEnd1", 40));
    AddRow(*beam, 2, 0, "End2:", Edit(dialog, "IDC_EDITEnd2", 40));
    beam->setRowStretch(3, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(instructions);
    top->addLayout(beam);

    // As wide as the box below and two lines high, so that the dialog keeps its size whatever
    // beam is typed.
    QLabel* ends = Text(dialog, QString(), 172);
    ends->setObjectName("IDC_ENDJOINTS");
    ends->setMinimumHeight(2 * ends->fontMetrics().lineSpacing());
    ends->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* couples = new QGroupBox("JOINT LOAD COUPLES:", &dialog);
    auto* joint = new QGridLayout(couples);
    AddRow(*joint, 0, 0, "Joint Number:", Edit(dialog, "IDC_JOINTNO", 57));
    AddRow(*joint, 1, 0, "Load Couple KNm:", Edit(dialog, "IDC_JOINTLD", 57));
    joint->setColumnStretch(2, 1);

    auto* forces = new QGridLayout;
    AddRow(*forces, 0, 0, "Vertical Joint Load Kn:", Edit(dialog, "IDC_VJLod", 62));
    AddRow(*forces, 1, 0, "Horizontal Joint Load Kn:", Edit(dialog, "IDC_HJLod", 62));
    forces->setColumnStretch(2, 1);

    QPushButton* ok = Button(dialog, "OK", "IDOK");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button(dialog, "Cancel", "IDCANCEL"));
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addWidget(ends);
    layout->addWidget(couples);
    layout->addLayout(forces);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
