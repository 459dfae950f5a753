/*
 * Checks a dialog driven through a Qt form built from a resource template. CSampleDlg supplies the
 * template and the data exchange. BuildSampleForm makes widgets named after the resource ids, and
 * CQtDialogHost joins the two. Fixture opens and shows the host and waits until it is the active
 * window, because the focus checks depend on that. Each test then acts as a user through QTest
 * events and reads back the dialog's members, the widgets, the recorded messages or the host's
 * result.
 */
#include "MessageBoxKeys.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "qt/QtDialogHost.h"
#include "res/resource.h"
#include "testsupport/RecordingMessageSink.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Items are in template order, which the tab test expects as the focus chain. IDC_YOUNGS is the
// one item marked true, and the first test expects it to open disabled.
constexpr CDialogItem kItems[] = {
    {IDC_PROPNUMB, EDialogItem::Edit},     {IDC_AREA, EDialogItem::Edit},
    {IDC_RADIO_SAME, EDialogItem::Radio},  {IDC_RADIO_DIFFER, EDialogItem::Radio},
    {IDC_YOUNGS, EDialogItem::Edit, true}, {IDC_GRIDctrl, EDialogItem::Grid},
    {IDOK, EDialogItem::DefaultButton},    {IDCANCEL, EDialogItem::Button},
};
// The title here is what the first test reads as the host's window title.
constexpr CDialogTemplate kTemplate{IDD_PROPERTIES, "Sample Form", kItems};

// The starting values are what the first test expects to see in the edits ("1" and "0"). m_nChoice
// of -1 leaves both radio buttons unchecked.
class CSampleDlg : public CDialog {
public:
    CSampleDlg() : CDialog(kTemplate) {}
    unsigned m_nProperty = 1;
    double m_dArea = 0;
    int m_nChoice = -1;
    std::vector<unsigned> m_changes;
    // Records ids in arrival order, so a test can read the latest change with back().
    void OnEditChange(unsigned nID) override { m_changes.push_back(nID); }

protected:
    // Runs both ways. It puts member values into the widgets and reads them back, and it refuses a
    // property outside 1..10000 or an area that is not above 0.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_PROPNUMB, m_nProperty);
        DDV_MinMaxUInt(pDX, m_nProperty, 1, 10000);
        DDX_Text(pDX, IDC_AREA, m_dArea);
        // With the default area of 0 this check fails, so every test that reads the form first
        // sets the area (to 1, 2.5 or 7).
        DDV_Condition(pDX, m_dArea > 0, "*N.B: Beam X-Area must be > 0!!");
        // Maps the pair to an index: IDC_RADIO_DIFFER checked gives 1, and -1 stands for neither
        // checked.
        DDX_Radio(pDX, IDC_RADIO_SAME, IDC_RADIO_DIFFER, m_nChoice);
    }
};

// A form built the way the program's forms are: widgets named after their resource ids, created
// in an order other than the tab order, so that the host's tab chain is what is tested.
void BuildSampleForm(QDialog& dialog) {
    // addRow reparents each widget to the dialog, so findChild can find it by name and the dialog
    // deletes it.
    auto* layout = new QFormLayout(&dialog);
    auto add = [&](QWidget* widget, const char* name, const QString& label) {
        widget->setObjectName(name);
        layout->addRow(label, widget);
        return widget;
    };
    add(new QLineEdit, "IDC_AREA", "Area:");
    add(new QLineEdit, "IDC_PROPNUMB", "Property:");
    add(new QRadioButton("Same"), "IDC_RADIO_SAME", "");
    add(new QRadioButton("Different"), "IDC_RADIO_DIFFER", "");
    add(new QLineEdit, "IDC_YOUNGS", "Young's:");
    auto* table = new QTableWidget(0, 2);
    // With every edit trigger on, a typed key opens the current cell's editor, which TypeKeys
    // relies on.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    add(table, "IDC_GRIDctrl", "Grid:");
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    add(ok, "IDOK", "");
    add(new QPushButton("Cancel"), "IDCANCEL", "");
}

// Keys go where the focus is, as typing does: into a cell's editor once the first key opened it.
void TypeKeys(const QString& keys) {
    for (const QChar key : keys) {
        // Sending one character at a time looks up the focus again for each key, so the later
        // characters reach the editor that the first key opened.
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
}

// A radio button answers clicks on its circle and its text, not on the rest of its row.
void ClickRadio(QRadioButton* radio) {
    // Clicks near the left edge at mid height, where the button's circle lies.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Returns nullptr when no child has that name; the callers dereference the result directly.
template <class W> W* Find(QDialog& dialog, const char* name) {
    return dialog.findChild<W*>(name);
}

// messages and dlg are declared before host, so they are built first and destroyed after the host
// that refers to them.
struct Fixture {
    CRecordingMessageSink messages;
    CSampleDlg dlg;
    CQtDialogHost host{dlg, messages, nullptr, BuildSampleForm};

    Fixture() {
        host.Open();
        host.show();
        host.activateWindow();
        // The tests check focus and send keys to the focused widget, so they must wait until the
        // window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(host, name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(host, name); }
};

// The initial data already stands in the widgets, and the focus starts on the first template item.
TEST(DialogHost, FindsEveryControlByItsResourceName) {
    Fixture f;
    EXPECT_TRUE(f.host.MissingControls().isEmpty())
        << f.host.MissingControls().join(", ").toStdString();
    EXPECT_EQ(f.host.windowTitle(), "Sample Form");
    EXPECT_EQ(f.Edit("IDC_PROPNUMB")->text(), "1");
    EXPECT_EQ(f.Edit("IDC_AREA")->text(), "0");
    EXPECT_FALSE(f.Edit("IDC_YOUNGS")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.Edit("IDC_PROPNUMB"));
}

// "2,5" does not parse as a number, so OK is refused. The host stays open, returns the focus to
// the field and selects its text.
TEST(DialogHost, TypedTextIsRefusedWithThePromptAndTheFieldSelected) {
    Fixture f;
    QLineEdit* area = f.Edit("IDC_AREA");
    QTest::mouseClick(area, Qt::LeftButton);
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(area, "2,5");
    // Typing reports the edit's id through OnEditChange.
    EXPECT_EQ(f.dlg.m_changes.back(), IDC_AREA);
    QTest::mouseClick(f.Button("IDOK"), Qt::LeftButton);

    // Exactly one prompt is recorded, with this text.
    EXPECT_EQ(f.messages.Messages(), std::vector<std::string>{"Please enter a number."});
    EXPECT_TRUE(f.host.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), area);
    EXPECT_EQ(area->selectedText(), "2,5");

    // Typing over the selection replaces the whole field.
    QTest::keyClicks(area, "2.5");
    QTest::keyClick(area, Qt::Key_Return); // the default button
    // The second, valid attempt adds no message.
    EXPECT_EQ(f.messages.Messages().size(), 1u);
    EXPECT_EQ(f.host.Result(), IDOK);
    EXPECT_FALSE(f.host.isVisible());
    // The corrected text reached the member once OK succeeded.
    EXPECT_EQ(f.dlg.m_dArea, 2.5);
}

TEST(DialogHost, TabFollowsTheTemplateOrder) {
    Fixture f;
    std::vector<std::string> chain;
    // Records the focus before each Tab, so six presses give the six stops from the first edit to
    // Cancel.
    for (int i = 0; i < 6; ++i) {
        chain.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // No radio button is checked yet, so the first of them takes the focus; the disabled edit
    // is passed over.
    EXPECT_EQ(chain, (std::vector<std::string>{"IDC_PROPNUMB", "IDC_AREA", "IDC_RADIO_SAME",
                                               "IDC_GRIDctrl", "IDOK", "IDCANCEL"}));
}

TEST(DialogHost, EscapeIsCancel) {
    Fixture f;
    // Escape from inside an edit still ends the dialog as Cancel.
    QTest::keyClick(f.Edit("IDC_PROPNUMB"), Qt::Key_Escape);
    EXPECT_EQ(f.host.Result(), IDCANCEL);
    EXPECT_FALSE(f.host.isVisible());
}

TEST(DialogHost, ARadioGroupCanShowNoChoiceAgain) {
    Fixture f;
    auto* same = Find<QRadioButton>(f.host, "IDC_RADIO_SAME");
    auto* differ = Find<QRadioButton>(f.host, "IDC_RADIO_DIFFER");
    ClickRadio(differ);
    // Sets the area to 1 so the area check passes and UpdateData(true) succeeds.
    f.Edit("IDC_AREA")->setText("1");
    ASSERT_TRUE(f.dlg.UpdateData(true));
    EXPECT_EQ(f.dlg.m_nChoice, 1);

    // Putting -1 back and writing it to the form clears both buttons.
    f.dlg.m_nChoice = -1;
    f.dlg.UpdateData(false);
    EXPECT_FALSE(same->isChecked());
    EXPECT_FALSE(differ->isChecked());
    // The pair is still exclusive for the user.
    ClickRadio(same);
    ClickRadio(differ);
    EXPECT_FALSE(same->isChecked());
    EXPECT_TRUE(differ->isChecked());
}

// Under a German locale, where the comma is the decimal mark, cells still show and accept a point:
// 12.5 displays as "12.5", and "-3.75" reads back as -3.75.
TEST(DialogHost, GridCellsAreTypedAndReadWhateverTheLocale) {
    Fixture f;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CGridHost* grid = f.dlg.GetDlgGrid(IDC_GRIDctrl);
    ASSERT_NE(grid, nullptr);
    grid->SetColumnHeading(0, "X axis");
    grid->SetRowCount(2);
    grid->SetCell(0, 0, 12.5);
    auto* table = Find<QTableWidget>(f.host, "IDC_GRIDctrl");
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "X axis");
    EXPECT_EQ(table->item(0, 0)->text(), "12.5");

    // Type into a cell and leave it for the OK button without pressing Enter.
    grid->GotoCell(1, 1);
    TypeKeys("-3.75");
    // The value is read while the cell's editor is still open.
    EXPECT_EQ(grid->GetCell(1, 1), -3.75);
    // Moving to another cell starts the next typing in that cell.
    table->setCurrentCell(1, 0);
    TypeKeys("abc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Text that is not a number reads back from the cell as NaN.
    EXPECT_TRUE(std::isnan(grid->GetCell(1, 0)));
    // Puts the C locale back for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

TEST(DialogHost, RunsModallyUntilTheDialogEnds) {
    CRecordingMessageSink messages;
    CSampleDlg dlg;
    CQtDialogHost host(dlg, messages, nullptr, BuildSampleForm);
    // Run blocks in its own loop, so the zero timer fires only once that loop is running. Typing
    // "7" over the selection and clicking OK ends it.
    QTimer::singleShot(0, &host, [&host] {
        auto* area = host.findChild<QLineEdit*>("IDC_AREA");
        area->setFocus();
        area->selectAll();
        QTest::keyClicks(area, "7");
        QTest::mouseClick(host.findChild<QPushButton*>("IDOK"), Qt::LeftButton);
    });
    EXPECT_EQ(host.Run(), IDOK);
    EXPECT_EQ(dlg.m_dArea, 7.0);
}

// Enter in a question's box presses the button the dialog chose as its default.
TEST(DialogHost, EnterAnswersAQuestionWithItsDefaultButton) {
    const struct {
        EDefaultAnswer defaultAnswer;
        bool bYes;
    } cases[] = {{EDefaultAnswer::Yes, true}, {EDefaultAnswer::No, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bYes ? "Yes" : "No");
        Fixture f;
        QString asked;
        // The zero timer fires while AskYesNo's message box is up and records the text the box
        // asked.
        QTimer::singleShot(0, &f.host, [&asked] { asked = PressEnterInTheBox(); });
        EXPECT_EQ(f.dlg.AskYesNo("Go on?", c.defaultAnswer), c.bYes);
        EXPECT_EQ(asked, "Go on?");
    }
}

} // namespace
