/*
 * Checks how the application routes each menu command: which target answers it and whether it is
 * enabled, for a given active view and set of document stage flags. Each table case builds a fresh
 * CTrabexApp over a fake frame host and a recording message sink, activates a view, forces the
 * stage flags, and reads the enabled state and handler pointer from QueryCommand. WhoIs maps that
 * pointer back to a role by comparing addresses. The plain tests below run commands through
 * OnCommand and check what they leave behind: document flags, view fields, invalidations, host
 * counters and bar visibility.
 */
#include "ActiveView.h"
#include "FakeFrameHost.h"
#include "app/ManualView1.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nobody stands both for a null handler and for a target that is none of the other four, so the
// two cases are not told apart.
enum class Who { Nobody, View, Document, Frame, App };

// Stage flags a case sets; everything else stays as a new document has it.
struct Stage {
    bool pointsComplete = false;
    bool jointsVerified = false;
    bool propertiesDefined = false;
    bool loadsDefined = false;
    bool supportsDefined = false;
    bool loadsComplete = false;
    bool bmdShown = false;
    bool sfdShown = false;
    bool solved = false;
};

// enabled and handler are checked independently, so a case may expect a named handler while the
// command is disabled, as joints_menu_fresh does.
struct RouteCase {
    const char* name;
    Stage stage;
    Active active;
    unsigned nID;
    bool enabled;
    Who handler; // who runs the command when chosen
};

// Most presets add stages cumulatively in workflow order. kBmdOnly and kBothShown differ only in
// sfdShown, and kReady and kSolved differ only in solved, so each pair isolates one gate.
// kPropertiesOnly skips the earlier stages on purpose, to show that the view's rule for Load
// Structure wins over the frame's rule, which looks at properties.
constexpr Stage kNone{};
constexpr Stage kPoints{.pointsComplete = true};
constexpr Stage kVerified{.pointsComplete = true, .jointsVerified = true};
constexpr Stage kDefinedNotComplete{.pointsComplete = true,
                                    .jointsVerified = true,
                                    .propertiesDefined = true,
                                    .loadsDefined = true,
                                    .supportsDefined = true};
constexpr Stage kReady{.pointsComplete = true,
                       .jointsVerified = true,
                       .propertiesDefined = true,
                       .loadsDefined = true,
                       .supportsDefined = true,
                       .loadsComplete = true};
constexpr Stage kBmdOnly{.pointsComplete = true,
                         .jointsVerified = true,
                         .propertiesDefined = true,
                         .loadsDefined = true,
                         .supportsDefined = true,
                         .loadsComplete = true,
                         .bmdShown = true};
constexpr Stage kBothShown{.pointsComplete = true,
                           .jointsVerified = true,
                           .propertiesDefined = true,
                           .loadsDefined = true,
                           .supportsDefined = true,
                           .loadsComplete = true,
                           .bmdShown = true,
                           .sfdShown = true};
constexpr Stage kPropertiesOnly{.propertiesDefined = true};
constexpr Stage kSolved{.pointsComplete = true,
                        .jointsVerified = true,
                        .propertiesDefined = true,
                        .loadsDefined = true,
                        .supportsDefined = true,
                        .loadsComplete = true,
                        .solved = true};

// Each row's name becomes its test name, and both the enabled state and the handler role are
// checked for every row.
const RouteCase kCases[] = {
    // The Edit menu's clipboard commands have no handler anywhere.
    {"undo_definition", kReady, Active::Definition, ID_EDIT_UNDO, false, Who::Nobody},
    {"cut_definition", kReady, Active::Definition, ID_EDIT_CUT, false, Who::Nobody},
    {"copy_solution", kBothShown, Active::Solution, ID_EDIT_COPY, false, Who::Nobody},
    {"paste_manual", kReady, Active::Manual, ID_EDIT_PASTE, false, Who::Nobody},
    // File commands: New belongs to the definition view while it is shown.
    {"new_definition", kNone, Active::Definition, ID_FILE_NEW, true, Who::View},
    {"new_solution", kReady, Active::Solution, ID_FILE_NEW, true, Who::App},
    {"new_manual", kNone, Active::Manual, ID_FILE_NEW, true, Who::App},
    {"open_manual", kNone, Active::Manual, ID_FILE_OPEN, true, Who::App},
    {"save", kNone, Active::Definition, ID_FILE_SAVE, true, Who::Document},
    {"save_as", kNone, Active::Manual, ID_FILE_SAVE_AS, true, Who::Document},
    {"print_definition", kNone, Active::Definition, ID_FILE_PRINT, true, Who::View},
    {"preview_solution", kReady, Active::Solution, ID_FILE_PRINT_PREVIEW, true, Who::View},
    {"print_manual", kNone, Active::Manual, ID_FILE_PRINT, false, Who::Nobody},
    {"preview_manual", kNone, Active::Manual, ID_FILE_PRINT_PREVIEW, false, Who::Nobody},
    {"print_setup", kNone, Active::Manual, ID_FILE_PRINT_SETUP, true, Who::App},
    {"recent_empty", kNone, Active::Definition, ID_FILE_MRU_FILE1, false, Who::App},
    {"exit", kNone, Active::Solution, ID_APP_EXIT, true, Who::App},
    {"about", kNone, Active::Manual, ID_APP_ABOUT, true, Who::App},
    // The definition view's stage commands.
    {"points_done_fresh", kNone, Active::Definition, ID_POINTS_DONE, true, Who::View},
    {"properties_fresh", kNone, Active::Definition, ID_PROPERTIES, true, Who::View},
    {"joints_menu_fresh", kNone, Active::Definition, ID_JointsMenu, false, Who::View},
    {"joints_menu_points", kPoints, Active::Definition, ID_JointsMenu, true, Who::View},
    {"define_load_points", kPoints, Active::Definition, ID_DEFINE_LOAD, false, Who::View},
    {"define_load_verified", kVerified, Active::Definition, ID_DEFINE_LOAD, true, Who::View},
    // The view's rule is in force, not the frame's fallback that wants properties.
    {"define_load_properties_only", kPropertiesOnly, Active::Definition, ID_DEFINE_LOAD, false,
     Who::View},
    {"loads_complete_points", kPoints, Active::Definition, ID_LOADSCOMPLETE, false, Who::View},
    {"loads_complete_verified", kVerified, Active::Definition, ID_LOADSCOMPLETE, true, Who::View},
    {"support_verified", kVerified, Active::Definition, ID_SUPPORT, true, Who::View},
    {"draw_support_points", kPoints, Active::Definition, ID_DRAWSUPPORT, false, Who::View},
    {"draw_support_verified", kVerified, Active::Definition, ID_DRAWSUPPORT, true, Who::View},
    // Away from the definition view its commands are gone; Load Structure meets the frame's
    // fallback, which wants the definition view.
    {"points_done_solution", kReady, Active::Solution, ID_POINTS_DONE, false, Who::Nobody},
    {"properties_manual", kReady, Active::Manual, ID_PROPERTIES, false, Who::Nobody},
    {"joints_menu_manual", kReady, Active::Manual, ID_JointsMenu, false, Who::Nobody},
    {"define_load_solution", kReady, Active::Solution, ID_DEFINE_LOAD, false, Who::Document},
    {"define_load_manual", kReady, Active::Manual, ID_DEFINE_LOAD, false, Who::Document},
    {"support_solution", kReady, Active::Solution, ID_SUPPORT, false, Who::Nobody},
    // Solve Problem: from the flags alone, in any view.
    {"solve_fresh", kNone, Active::Definition, ID_MOMENTS, false, Who::Frame},
    {"solve_not_complete", kDefinedNotComplete, Active::Definition, ID_MOMENTS, false, Who::Frame},
    {"solve_ready_definition", kReady, Active::Definition, ID_MOMENTS, true, Who::Frame},
    {"solve_ready_manual", kReady, Active::Manual, ID_MOMENTS, true, Who::Frame},
    {"solve_ready_solution", kReady, Active::Solution, ID_MOMENTS, true, Who::Frame},
    // Problem Specification: the View menu's needs the stages, the Help menu's never asks.
    {"newproblem_fresh", kNone, Active::Manual, ID_NEWPROBLEM, false, Who::Frame},
    {"newproblem_defined", kDefinedNotComplete, Active::Manual, ID_NEWPROBLEM, true, Who::Frame},
    {"problem_help_fresh", kNone, Active::Manual, ID_Problem, true, Who::Frame},
    {"manual_fresh", kNone, Active::Definition, ID_MANUAL, true, Who::Frame},
    // The solution view's commands exist only while it is shown.
    {"bmd_solution", kReady, Active::Solution, ID_BMD, true, Who::View},
    {"sfd_solution", kReady, Active::Solution, ID_SFD, true, Who::View},
    {"disp_solution", kReady, Active::Solution, ID_DISP, true, Who::View},
    {"bmd_definition", kReady, Active::Definition, ID_BMD, false, Who::Nobody},
    {"disp_manual", kReady, Active::Manual, ID_DISP, false, Who::Nobody},
    // Results: solution view shown and both distributions seen.
    {"results_none_shown", kReady, Active::Solution, ID_RESULTS, false, Who::View},
    {"results_bmd_only", kBmdOnly, Active::Solution, ID_RESULTS, false, Who::View},
    {"results_both", kBothShown, Active::Solution, ID_RESULTS, true, Who::View},
    {"results_both_definition", kBothShown, Active::Definition, ID_RESULTS, false, Who::Nobody},
    {"results_both_manual", kBothShown, Active::Manual, ID_RESULTS, false, Who::Nobody},
    // The Results menu's windows: the frame asks the host for them, from the solution view of
    // a solved problem only.
    {"result_tables_solved", kSolved, Active::Solution, ID_RESULT_TABLES, true, Who::Frame},
    {"result_tables_ready", kReady, Active::Solution, ID_RESULT_TABLES, false, Who::Frame},
    {"result_tables_definition", kSolved, Active::Definition, ID_RESULT_TABLES, false, Who::Frame},
    {"report_solved", kSolved, Active::Solution, ID_REPORT, true, Who::Frame},
    {"report_ready", kReady, Active::Solution, ID_REPORT, false, Who::Frame},
    {"report_manual", kSolved, Active::Manual, ID_REPORT, false, Who::Frame},
    // Bars.
    {"toolbar", kNone, Active::Manual, ID_VIEW_TOOLBAR, true, Who::Frame},
    {"status_bar", kNone, Active::Solution, ID_VIEW_STATUS_BAR, true, Who::Frame},
};

// All nine flags are written, including the false ones, so a preset clears anything it leaves
// unset. Document flags outside Stage, such as the geometry lock, are not touched.
void SetStage(CTrabexDoc& doc, const Stage& s) {
    EditFlags(doc).m_bPointsComplete = s.pointsComplete;
    EditFlags(doc).m_bJointsVerified = s.jointsVerified;
    EditFlags(doc).m_bPropertiesDefined = s.propertiesDefined;
    EditFlags(doc).m_bLoadsDefined = s.loadsDefined;
    EditFlags(doc).m_bSupportsDefined = s.supportsDefined;
    EditFlags(doc).m_bLoadsComplete = s.loadsComplete;
    EditFlags(doc).m_bBMDShown = s.bmdShown;
    EditFlags(doc).m_bSFDShown = s.sfdShown;
    EditFlags(doc).m_bSolved = s.solved;
}

// The active view is read at call time, so the answer is compared against whichever view Activate
// made current for this case.
Who WhoIs(CTrabexApp& app, const CCmdTarget* target) {
    if (target == nullptr) {
        return Who::Nobody;
    }
    if (target == app.GetFrame().GetActiveView()) {
        return Who::View;
    }
    if (target == &app.GetDocument()) {
        return Who::Document;
    }
    if (target == &app.GetFrame()) {
        return Who::Frame;
    }
    return target == &app ? Who::App : Who::Nobody;
}

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(CommandRouting, EnabledStateAndHandler) {
    const RouteCase& c = GetParam();
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    Activate(app, c.active);
    SetStage(app.GetDoc(), c.stage);

    // The answer is only inspected here; running a command goes through OnCommand, which the tests
    // below use.
    const CRouteAnswer answer = app.QueryCommand(c.nID);
    EXPECT_EQ(answer.bEnabled, c.enabled);
    EXPECT_EQ(WhoIs(app, answer.pHandler), c.handler);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandRouting, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CommandRouting, DisabledCommandIsNotRun) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    // On a new document Solve Problem is disabled, so OnCommand reports false and no solution view
    // joins the frame's single view.
    EXPECT_FALSE(app.OnCommand(ID_MOMENTS));
    EXPECT_EQ(app.GetFrame().GetViews().size(), 1u);
    // Load Structure is disabled before verification, so the document's lock does not happen.
    EXPECT_FALSE(app.OnCommand(ID_DEFINE_LOAD));
    EXPECT_FALSE(app.GetDoc().Flags().m_bGeometryLocked);
}

// While the definition view is shown it answers Load Structure itself, so the document's
// handler, which locks the point input, is not reached; on its own it still locks.
TEST(CommandRouting, LoadStructureIsTheDefinitionViewsWhileItIsShown) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    // Only the verified flag is forced. With the view a new app shows, that is enough to enable
    // Load Structure, and the command goes to that view.
    EditFlags(app.GetDoc()).m_bJointsVerified = true;
    EXPECT_TRUE(app.OnCommand(ID_DEFINE_LOAD));
    EXPECT_FALSE(app.GetDoc().Flags().m_bGeometryLocked);
    EXPECT_FALSE(app.GetDoc().Flags().m_bLoadsDefined);

    // Calling the document's handler directly bypasses routing, which shows that the lock comes
    // from this handler alone.
    app.GetDocument().OnDefineLoad();
    EXPECT_TRUE(app.GetDoc().Flags().m_bGeometryLocked);
}

TEST(CommandRouting, SolutionViewCommandsSetTheFlagsAndRepaint) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    SetStage(app.GetDoc(), kReady);
    // From kReady, Solve Problem switches the active view to a CBendingMom, which the dynamic_cast
    // below confirms before its fields are read.
    ASSERT_TRUE(app.OnCommand(ID_MOMENTS));
    auto* view = dynamic_cast<CBendingMom*>(app.GetFrame().GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(app.QueryCommand(ID_RESULTS).bEnabled);
    // The host record is cleared so that Invalidations holds only what the BMD and SFD commands
    // cause.
    host.HostOf(*view).Clear();

    ASSERT_TRUE(app.OnCommand(ID_BMD));
    EXPECT_TRUE(view->m_bShowBMD);
    EXPECT_FALSE(app.QueryCommand(ID_RESULTS).bEnabled);
    ASSERT_TRUE(app.OnCommand(ID_SFD));
    EXPECT_TRUE(view->m_bShowSFD);
    // The view shows one diagram at a time, yet Results is enabled after SFD. So what enables
    // Results is the record that both diagrams have been seen, not the view's current choice.
    EXPECT_FALSE(view->m_bShowBMD);
    EXPECT_TRUE(app.QueryCommand(ID_RESULTS).bEnabled);
    // Each diagram command invalidates the view exactly once, passing true each time.
    EXPECT_EQ(host.HostOf(*view).Invalidations(), (std::vector<bool>{true, true}));
}

TEST(CommandRouting, DisplacementDiagramAloneNeverEnablesResults) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    SetStage(app.GetDoc(), kReady);
    ASSERT_TRUE(app.OnCommand(ID_MOMENTS));
    // Results needs the bending and shear diagrams to have been shown; the displacement diagram
    // counts as neither.
    ASSERT_TRUE(app.OnCommand(ID_DISP));
    EXPECT_FALSE(app.QueryCommand(ID_RESULTS).bEnabled);
}

// Result Tables and Report take the road of every command: chosen where they are offered, the
// host is asked for the window; chosen elsewhere, it is asked for nothing.
TEST(CommandRouting, ResultWindowsAreAskedOfTheHost) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    SetStage(app.GetDoc(), kSolved);
    // The app still shows the definition view here, so both commands are refused even though the
    // problem is solved, and the host is asked for nothing.
    EXPECT_FALSE(app.OnCommand(ID_RESULT_TABLES));
    EXPECT_FALSE(app.OnCommand(ID_REPORT));
    EXPECT_EQ(host.m_nResultTables, 0);
    EXPECT_EQ(host.m_nReport, 0);

    Activate(app, Active::Solution);
    // Each command raises only its own host counter, by one per run.
    ASSERT_TRUE(app.OnCommand(ID_RESULT_TABLES));
    EXPECT_EQ(host.m_nResultTables, 1);
    EXPECT_EQ(host.m_nReport, 0);
    ASSERT_TRUE(app.OnCommand(ID_REPORT));
    EXPECT_EQ(host.m_nResultTables, 1);
    EXPECT_EQ(host.m_nReport, 1);
    // Neither command reports anything through the message sink.
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(CommandRouting, BarsToggleWithTheirCheckMark) {
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    // A new app starts with the toolbar checked; toggling it hides the bar and clears the check,
    // while the status bar stays visible.
    EXPECT_EQ(app.QueryCommand(ID_VIEW_TOOLBAR).nCheck, 1);
    ASSERT_TRUE(app.OnCommand(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(host.IsBarVisible(ID_VIEW_TOOLBAR));
    EXPECT_EQ(app.QueryCommand(ID_VIEW_TOOLBAR).nCheck, 0);
    EXPECT_TRUE(host.IsBarVisible(ID_VIEW_STATUS_BAR));
}

} // namespace
