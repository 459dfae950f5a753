/*
 * These tests open each of the four input dialogs (beam properties, loads, supports and the joint
 * grid) in a CQtDialogHost and check the form itself: captions, label and button texts, the
 * default button, the Tab order and a layout with nothing clipped or overlapping. They then type
 * and click as a user would and check the document and the recorded messages. Shown owns the host
 * and the message sink; Open must run before its Edit, Button, Type and Click, which find controls
 * by object name. A message box that blocks inside a click is answered by a zero-delay timer
 * queued before that click. Documents come from the portal-frame example with the drawing origin
 * at (40, 420).
 */
#include "Artifacts.h"
#include "GridTyping.h"
#include "MessageBoxKeys.h"
#include "definition/JointGridDlg.h"
#include "definition/LoadsDlg.h"
#include "definition/PropertiesDlg.h"
#include "definition/SupportDlg.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "qt/QtDialogHost.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingMessageSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The four input dialogs in their desktop forms: every control found by its resource name, the
// captions, labels and buttons as the program has always shown them, the tab order, the default
// button, nothing clipped or overlapping; then a user's typing and clicking in each.

namespace {

const QString kPortalFrame = TRABEX_SOURCE_DIR "/examples/portal-frame";

// A picture of the dialog as it stands, for a person to look at (TRABEX_KEEP_ARTIFACTS).
void Screenshot(QWidget& widget, const QString& name) {
    // A failed save is reported as a test failure.
    EXPECT_TRUE(widget.grab().save(ArtifactPath("dialog-" + name + ".png")));
}

void LoadPortalFrame(CTrabexDoc& doc) {
    std::string error;
    // ASSERT_TRUE here returns only from LoadPortalFrame, so the calling test carries on after a
    // failed load.
    ASSERT_TRUE(LoadProblemFile(doc, kPortalFrame.toStdString(), error)) << error;
    // The joint grid shows one metre as ten pixels from this origin. For example, the left knee at
    // (100, 370) reads (100 - 40) / 10 = 6 m right and (420 - 370) / 10 = 5 m up, which is what
    // JointGridForm expects.
    doc.SetDrawingOrigin(CPoint{40, 420});
}

template <class W> W* Find(QWidget& dialog, const char* name) {
    W* widget = dialog.findChild<W*>(name);
    // A missing control is recorded as a non-fatal failure that names it, and null is returned to
    // the caller.
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

std::set<QString> LabelTexts(QWidget& dialog) {
    // A set, so the checks ignore order and duplicate texts.
    std::set<QString> texts;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        texts.insert(label->text());
    }
    // Some captions are group box titles rather than labels, so titles are collected too; untitled
    // boxes are skipped.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->title().isEmpty()) {
            texts.insert(group->title());
        }
    }
    return texts;
}

std::vector<QString> ButtonTexts(QWidget& dialog) {
    std::vector<QString> texts;
    // Only push buttons are counted; radio buttons are checked by name in the tests.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        texts.push_back(button->text());
    }
    // Sorted so the expected lists do not depend on the order in which the children were created.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Parts of a field or a grid (its editor, its corner button) are not leaves of the form.
bool InsideAControl(QWidget* widget, QDialog& dialog) {
    for (QWidget* up = widget->parentWidget(); up != nullptr && up != &dialog;
         up = up->parentWidget()) {
        // Child widgets inside a line edit or a table lie within their own control's rectangle and
        // would otherwise be reported as overlapping it.
        if (qobject_cast<QLineEdit*>(up) != nullptr || qobject_cast<QTableWidget*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

// The leaves of the form (labels, fields, buttons) lie apart from each other, and every label
// and button has at least the room its text asks for.
void ExpectTidy(QDialog& dialog) {
    std::vector<std::pair<QWidget*, QRect>> leaves;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        const bool bLeaf = qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                           qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QTableWidget*>(widget);
        // Hidden widgets take no room, so they are left out of both the size check and the overlap
        // check.
        if (!bLeaf || !widget->isVisible() || InsideAControl(widget, dialog)) {
            continue;
        }
        // Rectangles are mapped into the dialog's coordinates so that widgets inside different
        // group boxes can be compared.
        leaves.emplace_back(widget, QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()));
        // A word-wrapped label can be narrower than its one-line size hint, so only labels without
        // wrapping must match the hint's width.
        if (qobject_cast<QLabel*>(widget) != nullptr && !static_cast<QLabel*>(widget)->wordWrap()) {
            EXPECT_GE(widget->width(), widget->sizeHint().width())
                << static_cast<QLabel*>(widget)->text().toStdString();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << button->text().toStdString();
            EXPECT_GE(widget->height(), widget->sizeHint().height())
                << button->text().toStdString();
        }
        // The whole rectangle must lie inside the dialog, so a control cut off at the form's edge
        // fails here.
        EXPECT_TRUE(dialog.rect().contains(leaves.back().second))
            << widget->objectName().toStdString();
    }
    // Each pair of leaves is compared once, and the message names both widgets with their classes.
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        for (std::size_t j = i + 1; j < leaves.size(); ++j) {
            EXPECT_FALSE(leaves[i].second.intersects(leaves[j].second))
                << leaves[i].first->objectName().toStdString() << " "
                << leaves[i].first->metaObject()->className() << " overlaps "
                << leaves[j].first->objectName().toStdString() << " "
                << leaves[j].first->metaObject()->className();
        }
    }
}

// The object names of the controls that Tab visits from the first, until it comes back.
std::vector<std::string> TabChain(QDialog& dialog) {
    std::vector<std::string> chain;
    // The chain starts from whatever has focus when this is called, which in these tests is the
    // focus the form takes on opening.
    QWidget* first = QApplication::focusWidget();
    QWidget* widget = first;
    do {
        chain.push_back(widget->objectName().toStdString());
        QTest::keyClick(widget, Qt::Key_Tab);
        widget = QApplication::focusWidget();
    } while (widget != first && widget != nullptr && chain.size() < 40);
    (void)dialog;
    return chain;
}

struct Shown {
    // The host is declared after the sink, so it is destroyed first and never outlives the sink it
    // was given.
    CRecordingMessageSink messages;
    std::unique_ptr<CQtDialogHost> host;
    void Open(CDialog& dlg) {
        host = std::make_unique<CQtDialogHost>(dlg, messages, nullptr);
        host->Open();
        host->show();
        host->activateWindow();
        // The form must be the active window, or the simulated keys would not reach its fields.
        EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
        // Any names in MissingControls fail the test, with the names joined into the message.
        EXPECT_TRUE(host->MissingControls().isEmpty())
            << host->MissingControls().join(", ").toStdString();
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(*host, name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(*host, name); }
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Edit(name);
        edit->setFocus();
        // Selecting all first makes the typed text replace the field's old value instead of being
        // appended to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
};

// Clicks the button of the message box that a click opens, once it is up.
void AnswerNextBox(QMessageBox::StandardButton answer, QString* text) {
    // The timer must be queued before the click that opens the box. The box's own event loop then
    // runs it, and the box is the active modal widget by that time.
    QTimer::singleShot(0, [answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // This ASSERT leaves only the lambda; `text` then keeps its old value, and the caller's
        // comparison fails.
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->button(answer)->click();
    });
}

TEST(DialogForms, PropertiesForm) {
    CTrabexDoc doc;
    CPropertiesDlg dlg(doc);
    Shown shown;
    shown.Open(dlg);
    QDialog& form = *shown.host;
    EXPECT_EQ(form.windowTitle(), "Beam Properties");
    const std::set<QString> labels = LabelTexts(form);
    for (const char* text :
         {"Property Group:",
          "Define the property number and properties for this property Group, or enter a "
          "Property number, and  Query the  Program to see the values",
          "Property Number:", "Cross Section Area (sq cm):", "Yield Stress (KN/sq mm):",
          "Plastic Modulus (cubic cm):", "Second Moment Of Area (cm4):",
          "Youngs' Modulus (KN per sq mm):"}) {
        EXPECT_TRUE(labels.count(text)) << text;
    }
    EXPECT_EQ(ButtonTexts(form), (std::vector<QString>{"Cancel", "OK", "Query!!"}));
    EXPECT_TRUE(shown.Button("IDOK")->isDefault());
    EXPECT_FALSE(shown.Button("IDC_QUERY")->isDefault());
    EXPECT_EQ(TabChain(form),
              (std::vector<std::string>{"IDC_PROPNUMB", "IDC_AREA", "IDC_YIELDSTRESS",
                                        "IDC_SECTIONMODULUS", "IDC_SECMOMAREA", "IDC_YOUNGSMOD",
                                        "IDOK", "IDC_QUERY", "IDCANCEL"}));
    ExpectTidy(form);
    Screenshot(form, "properties");

    // A user defines group 3.
    shown.Type("IDC_PROPNUMB", "3");
    shown.Type("IDC_AREA", "64.6");
    shown.Type("IDC_YIELDSTRESS", "2.6");
    shown.Type("IDC_SECTIONMODULUS", "896");
    shown.Type("IDC_SECMOMAREA", "14140");
    shown.Type("IDC_YOUNGSMOD", "205");
    shown.Click("IDOK");
    // A yield stress of 2.6 is rejected with this message before the dialog closes.
    EXPECT_EQ(shown.messages.Messages(),
              std::vector<std::string>{"*N.B: Beam Yield Stress must be defined reasonably!!"});
    EXPECT_EQ(QApplication::focusWidget(), shown.Edit("IDC_YIELDSTRESS"));
    // Focus returns to the rejected field with its text selected, so the keys typed next replace
    // 2.6.
    EXPECT_EQ(shown.Edit("IDC_YIELDSTRESS")->selectedText(), "2.6");
    QTest::keyClicks(shown.Edit("IDC_YIELDSTRESS"), "0.275");
    // Return presses the default button, OK, which now accepts 0.275.
    QTest::keyClick(shown.Edit("IDC_YIELDSTRESS"), Qt::Key_Return);
    EXPECT_EQ(shown.host->Result(), IDOK);
    ASSERT_EQ(doc.GetStructure().GetProperties().size(), 1u);
    // The exact comparison works because the field's text and the literal are the same decimal
    // value.
    EXPECT_EQ(doc.GetStructure().GetProperties()[0].GetYieldStress(), 0.275);
}

TEST(DialogForms, LoadsForm) {
    CTrabexDoc doc;
    LoadPortalFrame(doc);
    CLoadsDlg dlg(doc);
    Shown shown;
    shown.Open(dlg);
    QDialog& form = *shown.host;
    EXPECT_EQ(form.windowTitle(), "Beam Loads & Values ");
    const std::set<QString> labels = LabelTexts(form);
    for (const char* text :
         {"Beam Values And member Loads",
          "Beam Number:",
          "Property No:",
          "Beam Length: m",
          "Point Load: KN",
          "At Point: m from end1",
          "Uniform Load: KN",
          "At Points: m from end1",
          "To",
          "Beam Global Loads KN and metres",
          "Point load: KN",
          "at metres:",
          "Glob. uniform loads: KN",
          "from",
          "to",
          "Beam Properties",
          "Choose the structural elements of the materials: same materials for all beams or "
          "different",
          "Yield Stress:KN/sq.mm",
          "X-section Area: sq.cm",
          "Plastic Modulus: cub.cm",
          "Second Mom. of Area: cm4",
          "Young's Modulas: KN per sq.mm"}) {
        EXPECT_TRUE(labels.count(text)) << text;
    }
    EXPECT_EQ(ButtonTexts(form),
              (std::vector<QString>{"&Query Beam", "CANCEL", "OK", "Unload Beam loads"}));
    EXPECT_EQ(Find<QRadioButton>(form, "IDC_RADIO_SAME")->text(), "Same");
    EXPECT_EQ(Find<QRadioButton>(form, "IDC_RADIO_DIFFER")->text(), "Different");
    EXPECT_TRUE(shown.Button("IDOK")->isDefault());
    EXPECT_FALSE(shown.Button("IDUPLOAD")->isDefault());
    for (const char* name :
         {"IDC_EDITYIELD", "IDC_EDITAREA", "IDC_EDITMODULUS", "IDC_EDITSECMAREA", "IDC_YOUNGS"}) {
        // The material fields start disabled.
        EXPECT_FALSE(shown.Edit(name)->isEnabled()) << name;
    }
    // Tab goes to the first radio button only: the pair is one stop.
    EXPECT_EQ(TabChain(form),
              (std::vector<std::string>{
                  "IDC_EDITBEAMNUMB", "IDC_PROPERTY", "IDC_EDITLENGTH", "IDC_UNLOAD",
                  "IDC_EDITPOINTLOAD", "IDC_EDITPOINT", "IDC_EDITUNIFORMLOAD", "IDC_UPOINT1",
                  "IDC_UPOINT2", "IDC_GPLoad", "IDC_GPloadMet", "IDC_GULoad", "IDC_GULoadP1",
                  "IDC_GULoadP2", "IDC_RADIO_SAME", "IDUPLOAD", "IDCANCEL", "IDOK"}));
    ExpectTidy(form);
    Screenshot(form, "loads");

    // Beam 2 of the portal frame is its 12 m beam under 10 kN/m.
    shown.Type("IDC_EDITBEAMNUMB", "2");
    // Querying beam 2 fills the fields from the document. It also records the property-number
    // message, since the form shown at this point still asks for that number.
    shown.Click("IDUPLOAD");
    EXPECT_EQ(
        shown.messages.Messages(),
        std::vector<std::string>{"*N.B: Property number must be > 0 or upto number you defined!!"});
    EXPECT_EQ(shown.Edit("IDC_EDITLENGTH")->text(), "12");
    EXPECT_EQ(shown.Edit("IDC_EDITUNIFORMLOAD")->text(), "10");
    EXPECT_EQ(shown.Edit("IDC_UPOINT2")->text(), "12");
    EXPECT_EQ(shown.Edit("IDC_EDITAREA")->text(), "64.6");
    EXPECT_EQ(shown.Edit("IDC_PROPERTY")->text(), "1");
    EXPECT_FALSE(shown.Edit("IDC_GPLoad")->isEnabled());
    // After the query, the global load field is disabled and Different is selected.
    EXPECT_TRUE(Find<QRadioButton>(form, "IDC_RADIO_DIFFER")->isChecked());
    Screenshot(form, "loads-queried");

    QRadioButton* same = Find<QRadioButton>(form, "IDC_RADIO_SAME");
    // The click lands 6 pixels from the left edge, half way down, which is on the button's
    // indicator. Choosing Same changes the document flag at once, before OK.
    QTest::mouseClick(same, Qt::LeftButton, {}, QPoint(6, same->height() / 2));
    EXPECT_TRUE(doc.Flags().m_bSameMaterial);

    QString question;
    // Answering No to the add-again question leaves m_bAddLoadSet false even though the dialog
    // closes with OK.
    AnswerNextBox(QMessageBox::No, &question);
    shown.Click("IDOK");
    EXPECT_EQ(question, "Add these loads to the beam again?");
    EXPECT_EQ(shown.host->Result(), IDOK);
    EXPECT_FALSE(dlg.m_bAddLoadSet);
}

TEST(DialogForms, SupportForm) {
    CTrabexDoc doc;
    LoadPortalFrame(doc);
    CSupportDlg dlg(doc);
    Shown shown;
    shown.Open(dlg);
    QDialog& form = *shown.host;
    EXPECT_EQ(form.windowTitle(), "Support Definition");
    const std::set<QString> labels = LabelTexts(form);
    for (const char* text :
         {"INSTRUCTIONS:",
          "Enter 'F' for fixed end, 'P' for pin end or 'N' for normal joint support", "Beam Number",
          "End1:", "End2:", "JOINT LOAD COUPLES:", "Joint Number:", "Load Couple KNm:",
          "Vertical Joint Load Kn:", "Horizontal Joint Load Kn:"}) {
        EXPECT_TRUE(labels.count(text)) << text;
    }
    EXPECT_EQ(ButtonTexts(form), (std::vector<QString>{"Cancel", "OK"}));
    EXPECT_TRUE(shown.Button("IDOK")->isDefault());
    EXPECT_EQ(TabChain(form), (std::vector<std::string>{
                                  "IDC_EDITBNum", "IDC_EDITEnd1", "IDC_EDITEnd2", "IDC_JOINTNO",
                                  "IDC_JOINTLD", "IDC_VJLod", "IDC_HJLod", "IDCANCEL", "IDOK"}));
    // The end-condition fields take a single letter.
    EXPECT_EQ(shown.Edit("IDC_EDITEnd1")->maxLength(), 1);
    ExpectTidy(form);
    Screenshot(form, "support");

    // Column 1 of the portal frame stands on a fixed foot; the beam has two normal ends.
    EXPECT_EQ(shown.Edit("IDC_EDITEnd1")->text(), "N");
    EXPECT_EQ(shown.Edit("IDC_EDITEnd2")->text(), "F");
    shown.Type("IDC_EDITBNum", "2");
    EXPECT_EQ(shown.Edit("IDC_EDITEnd2")->text(), "N");
    // With 'x' as an end condition, OK shows the message and puts focus back on that field. Escape
    // from there cancels the dialog.
    shown.Type("IDC_EDITEnd1", "x");
    shown.Click("IDOK");
    EXPECT_EQ(shown.messages.Messages(),
              std::vector<std::string>{"*N.B: End conditions must be F, P or N!!"});
    EXPECT_EQ(QApplication::focusWidget(), shown.Edit("IDC_EDITEnd1"));
    QTest::keyClick(shown.Edit("IDC_EDITEnd1"), Qt::Key_Escape);
    EXPECT_EQ(shown.host->Result(), IDCANCEL);
}

// The portal frame's joints 1 to 4 run from the left foot over the knees to the right foot.
// The text under the end conditions follows the beam number as it is typed, and takes no
// room from the rest of the form.
TEST(DialogForms, SupportFormNamesTheJointsAtTheBeamEnds) {
    CTrabexDoc doc;
    LoadPortalFrame(doc);
    CSupportDlg dlg(doc);
    Shown shown;
    shown.Open(dlg);
    QDialog& form = *shown.host;
    QLabel* ends = Find<QLabel>(form, "IDC_ENDJOINTS");
    ASSERT_NE(ends, nullptr);
    EXPECT_EQ(ends->text(), "End 1: joint 2 (top)   End 2: joint 1 (foot)");
    const QSize size = form.size();
    struct Case {
        const char* typed;
        const char* ends;
    };
    // The portal frame has three beams, so typing 4 names no joints and empties the label. Typing
    // 1 afterwards brings back beam 1's text.
    const Case cases[] = {
        {"2", "End 1: joint 2 (left)   End 2: joint 3 (right)"},
        {"3", "End 1: joint 3 (top)   End 2: joint 4 (foot)"},
        {"4", ""},
        {"1", "End 1: joint 2 (top)   End 2: joint 1 (foot)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.Type("IDC_EDITBNum", c.typed);
        // Lets any queued update of the label run before its text is read.
        QApplication::processEvents();
        EXPECT_EQ(ends->text(), c.ends);
        // The form keeps its size however long the label's text is.
        EXPECT_EQ(form.size(), size);
    }
    shown.Type("IDC_EDITBNum", "3");
    ExpectTidy(form);
    Screenshot(form, "support-ends");
    // The end conditions shown are beam 3's: its foot, end 2, is fixed.
    EXPECT_EQ(shown.Edit("IDC_EDITEnd2")->text(), "F");
    shown.Click("IDCANCEL");
    EXPECT_EQ(shown.host->Result(), IDCANCEL);
}

TEST(DialogForms, JointGridForm) {
    CTrabexDoc doc;
    LoadPortalFrame(doc);
    CJointGridDlg dlg(doc, CRect{40, 40, 960, 420});
    Shown shown;
    shown.Open(dlg);
    QDialog& form = *shown.host;
    EXPECT_EQ(form.windowTitle(), "Update Joints");
    EXPECT_TRUE(LabelTexts(form).count("Query Structure for Joints, and then Enter the X cordinate "
                                       "and Y cordinate for the given Joint Numbers Below, then "
                                       "Update:"));
    EXPECT_EQ(ButtonTexts(form), (std::vector<QString>{"Cancel", "OK", "Query!!", "Update"}));
    EXPECT_TRUE(shown.Button("IDOK")->isDefault());
    // OK and Update stay disabled until Query fills the grid. Tab skips disabled buttons, so it
    // visits only three controls.
    EXPECT_FALSE(shown.Button("IDOK")->isEnabled());
    EXPECT_FALSE(shown.Button("IDC_UpdateJts")->isEnabled());
    EXPECT_EQ(TabChain(form),
              (std::vector<std::string>{"IDC_GRIDctrl", "IDC_QueryJts", "IDCANCEL"}));
    ExpectTidy(form);
    Screenshot(form, "joint-grid");

    shown.Click("IDC_QueryJts");
    auto* table = Find<QTableWidget>(form, "IDC_GRIDctrl");
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "X axis");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Y axis");
    // Joint 2, the left knee at (100, 370): 6 m right of the origin, 5 m up.
    EXPECT_EQ(table->item(1, 0)->text(), "6");
    EXPECT_EQ(table->item(1, 1)->text(), "5");
    Screenshot(form, "joint-grid-queried");

    // The user types 7 over joint 2's x and goes for Update.
    ASSERT_TRUE(TypeIntoCell(*table, 1, 0, "7"));
    shown.Click("IDC_UpdateJts");
    EXPECT_EQ(shown.messages.Messages(),
              std::vector<std::string>{"*N.B: Joint Data has been updated!!"});
    EXPECT_EQ(doc.GetStructure().GetJoints()[1].GetPos(), (CPoint{110, 370}));
    EXPECT_TRUE(shown.Button("IDOK")->isEnabled());
    shown.Click("IDOK");
    EXPECT_EQ(shown.host->Result(), IDOK);
    // OK after an Update marks the joints as verified in the document.
    EXPECT_TRUE(doc.Flags().m_bJointsVerified);
}

// A pixel is a tenth of a metre: Query shows each joint to the tenth, so Query, Update and OK
// with no cell typed in move nothing, and a value typed finer goes to the nearest pixel.
TEST(DialogForms, JointGridKeepsTheJointsOnTheirPixels) {
    CTrabexDoc doc;
    doc.SetDrawingOrigin(CPoint{40, 420});
    // A level beam 12.5 m long whose ends lie on no whole metre.
    EditStructure(doc).GetJoints() = {CJoint(1, {288, 172}, "N"), CJoint(2, {413, 172}, "N")};
    CJointGridDlg dlg(doc, CRect{40, 40, 960, 420});
    Shown shown;
    shown.Open(dlg);
    const auto positions = [&doc] {
        std::vector<CPoint> points;
        for (const CJoint& joint : doc.GetStructure().GetJoints()) {
            points.push_back(joint.GetPos());
        }
        return points;
    };
    const std::vector<CPoint> before = positions();

    shown.Click("IDC_QueryJts");
    auto* table = Find<QTableWidget>(*shown.host, "IDC_GRIDctrl");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "24.8");
    EXPECT_EQ(table->item(0, 1)->text(), "24.8");
    EXPECT_EQ(table->item(1, 0)->text(), "37.3");
    EXPECT_EQ(table->item(1, 1)->text(), "24.8");
    shown.Click("IDC_UpdateJts");
    EXPECT_EQ(shown.messages.Messages(),
              std::vector<std::string>{"*N.B: Joint Data has been updated!!"});
    // Updating with the queried values unchanged turns each tenth back into the pixel it came
    // from.
    EXPECT_EQ(positions(), before);

    // 24.86 m up is 248.6 px: joint 2 goes to the pixel above, 249 up, not to 248.
    ASSERT_TRUE(TypeIntoCell(*table, 1, 1, "24.86"));
    shown.Click("IDC_UpdateJts");
    // 24.86 m is 248.6 px up, which rounds to 249. 420 - 249 = 171, so joint 2's y goes from 172
    // to 171 and its x stays 413.
    EXPECT_EQ(positions(), (std::vector<CPoint>{{288, 172}, {413, 171}}));
    shown.Click("IDOK");
    EXPECT_EQ(shown.host->Result(), IDOK);
    // OK keeps the positions as they were after Update.
    EXPECT_EQ(positions(), (std::vector<CPoint>{{288, 172}, {413, 171}}));
}

// OK after Query Beam with the loads unchanged asks before adding them once more; a user who
// presses Enter in that box keeps the loads as they were.
TEST(DialogForms, EnterInTheAddAgainQuestionAnswersNo) {
    CTrabexDoc doc;
    LoadPortalFrame(doc);
    CLoadsDlg dlg(doc);
    Shown shown;
    shown.Open(dlg);
    shown.Type("IDC_EDITBEAMNUMB", "2");
    shown.Click("IDUPLOAD");
    ASSERT_EQ(shown.Edit("IDC_EDITUNIFORMLOAD")->text(), "10");
    // Typing a valid property number avoids the property-number message on OK, so the next box is
    // the add-again question.
    shown.Type("IDC_PROPERTY", "1");

    QString question;
    // Queued before the click, like AnswerNextBox, so it runs inside the box's event loop and
    // returns the box's text.
    QTimer::singleShot(0, [&question] { question = PressEnterInTheBox(); });
    shown.Click("IDOK");
    EXPECT_EQ(question, "Add these loads to the beam again?");
    EXPECT_EQ(shown.host->Result(), IDOK);
    EXPECT_FALSE(dlg.m_bAddLoadSet);
}

} // namespace
