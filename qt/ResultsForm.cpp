#include "DialogForms.h"

#include <QChartView>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// "Bending Moments and Displacement Results": at the left the beam query above the joint query
// and the buttons, at the right the two graphs. The fields the query fills are read-only: only
// the beam number, the position and the joint number are typed.

namespace {

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down, so that the fields keep their proportions with any desktop font.
int UnitsX(const QWidget& widget, int units) {
    return units * QFontMetrics(widget.font()).averageCharWidth() / 4;
}

int UnitsY(const QWidget& widget, int units) {
    return units * QFontMetrics(widget.font()).height() / 8;
}

QLineEdit* Field(QDialog& dialog, const char* name, int unitsWide) {
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(name);
    edit->setFixedWidth(UnitsX(dialog, unitsWide));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// A field the query writes: it can be selected and copied, not typed into, and Tab passes it.
QLineEdit* Result(QDialog& dialog, const char* name, int unitsWide) {
    QLineEdit* edit = Field(dialog, name, unitsWide);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window).lighter(104));
    edit->setPalette(palette);
    return edit;
}

QLabel* Label(const QString& text) {
    return new QLabel(text);
}

QPushButton* Button(QDialog& dialog, const QString& text, const char* name) {
    auto* button = new QPushButton(text, &dialog);
    button->setObjectName(name);
    button->setMinimumWidth(UnitsX(dialog, 50));
    return button;
}

QGroupBox* BeamGroup(QDialog& dialog) {
    auto* group = new QGroupBox("BENDING MOMENTS AND SHEAR FORCES  ALONG BEAM:", &dialog);
    auto* intro = Label("Enter Beam Number and Position in metres from end 1 of beam to get the "
                        "Bending Moment at the point.");
    intro->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(Label("Beam Number:"), 0, 0);
    grid->addWidget(Field(dialog, "IDC_BEAMNO", 48), 0, 1);
    grid->addWidget(Label("Beam Length(M)"), 0, 2);
    grid->addWidget(Result(dialog, "IDC_BMLENGTH", 48), 0, 3);
    grid->addWidget(Label("Bending Moment (KNM)"), 1, 0);
    grid->addWidget(Result(dialog, "IDC_BMOM", 48), 1, 1);
    // One position serves the moment and the shear beside it.
    grid->addWidget(Label("AT (M)"), 1, 2);
    grid->addWidget(Label("AT (M)"), 2, 2);
    grid->addWidget(Field(dialog, "IDC_LENGTH", 48), 1, 3, 2, 1, Qt::AlignVCenter);
    grid->addWidget(Label("Shear Force(KN):"), 2, 0);
    grid->addWidget(Result(dialog, "IDC_SFDISTR", 48), 2, 1);
    grid->addWidget(Label("Bending Moment Safety Factor:"), 3, 0);
    grid->addWidget(Result(dialog, "IDC_SF", 48), 3, 1);
    grid->addWidget(Label("Shear Force Safety Factor:"), 3, 2);
    grid->addWidget(Result(dialog, "IDC_SHEARSF", 48), 3, 3);
    grid->setColumnStretch(4, 1);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(intro);
    layout->addLayout(grid);
    return group;
}

QGroupBox* SwayGroup(QDialog& dialog) {
    auto* group = new QGroupBox("SWAY DISPLACEMENTS AND ROTATIONS", &dialog);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label("Joint Number:"), 0, 0);
    grid->addWidget(Field(dialog, "IDC_NO_JOINT", 48), 0, 1);
    grid->addWidget(Label("Rotation in Radians:"), 0, 2);
    grid->addWidget(Result(dialog, "IDC_ROTATION", 48), 0, 3);
    grid->addWidget(Label("10Ex-3"), 0, 4);
    auto* sway = new QVBoxLayout;
    sway->setSpacing(0);
    sway->addWidget(Label("Sway"));
    sway->addWidget(Label("Displacements(mm)  X:"));
    grid->addLayout(sway, 1, 0);
    grid->addWidget(Result(dialog, "IDC_EDITXmm", 48), 1, 1);
    grid->addWidget(Label("Displacement(mm) Y:"), 1, 2);
    grid->addWidget(Result(dialog, "IDC_EDITYmm", 48), 1, 3);
    grid->setColumnStretch(5, 1);
    return group;
}

QVBoxLayout* Graphs(QDialog& dialog) {
    auto* layout = new QVBoxLayout;
    const std::pair<const char*, const char*> graphs[] = {
        {"Bending Moment Distribution(KNM vers cm)", "IDC_BMNTGRAPH"},
        {"Shear Force Distribution(KN vers cm)", "IDC_SFNTGRAPH"},
    };
    for (const auto& [caption, name] : graphs) {
        auto* view = new QChartView(&dialog);
        view->setObjectName(name);
        view->setMinimumSize(UnitsX(dialog, 230), UnitsY(dialog, 140));
        view->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(Label(caption));
        layout->addWidget(view, 1);
    }
    return layout;
}

} // namespace

void BuildResultsForm(QDialog& dialog) {
    QPushButton* ok = Button(dialog, "OK", "IDOK");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button(dialog, "Print Results", "IDC_PR_RESULTS"));
    buttons->addWidget(Button(dialog, "&Query ", "IDC_QUERY"));
    buttons->addWidget(Button(dialog, "Cancel", "IDCANCEL"));
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(BeamGroup(dialog));
    left->addWidget(SwayGroup(dialog));
    left->addStretch();
    left->addLayout(buttons);

    auto* layout = new QHBoxLayout(&dialog);
    layout->addLayout(left);
    layout->addLayout(Graphs(dialog), 1);
}
