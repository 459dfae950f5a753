#include "ActiveView.h"
#include "FakeFrameHost.h"
#include "app/ManualView1.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "document/TrabexDoc.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The menu commands whose enable rule asks for several stage flags. The routing table tests
// them with all flags on or all off; here each required flag is taken away on its own, so a
// rule that forgot one of its flags, or asks for one it should not, fails by name.

namespace {

using Flag = bool StageFlags::*;

struct NamedFlag {
    Flag flag;
    const char* name;
};

struct EnableRule {
    const char* command;
    unsigned nID;
    Active active; // where the command is offered
    std::vector<NamedFlag> required;
};

const NamedFlag kPointsComplete{&StageFlags::m_bPointsComplete, "points_complete"};
const NamedFlag kLoadsDefined{&StageFlags::m_bLoadsDefined, "loads_defined"};
const NamedFlag kSupportsDefined{&StageFlags::m_bSupportsDefined, "supports_defined"};
const NamedFlag kLoadsComplete{&StageFlags::m_bLoadsComplete, "loads_complete"};
const NamedFlag kBmdShown{&StageFlags::m_bBMDShown, "bmd_shown"};
const NamedFlag kSfdShown{&StageFlags::m_bSFDShown, "sfd_shown"};
const NamedFlag kSolved{&StageFlags::m_bSolved, "solved"};

// Solve Problem needs the frame drawn, loaded, supported and the loads closed; Problem
// Specification (View menu) the same stages short of closing the loads; the results dialog both
// distributions seen on the solution view; every item of the Results menu a solution whose loads
// are still complete.
const EnableRule kRules[] = {
    {"solve_problem",
     ID_MOMENTS,
     Active::Definition,
     {kPointsComplete, kLoadsDefined, kSupportsDefined, kLoadsComplete}},
    {"problem_specification",
     ID_NEWPROBLEM,
     Active::Solution,
     {kPointsComplete, kLoadsDefined, kSupportsDefined}},
    {"results", ID_RESULTS, Active::Solution, {kBmdShown, kSfdShown}},
    {"reactions", ID_REACTIONS, Active::Solution, {kSolved, kLoadsComplete}},
    {"axial", ID_AXIAL, Active::Solution, {kSolved, kLoadsComplete}},
    {"diagram_values", ID_DIAGRAM_VALUES, Active::Solution, {kSolved, kLoadsComplete}},
    {"deflected", ID_DEFLECTED, Active::Solution, {kSolved, kLoadsComplete}},
    {"result_tables", ID_RESULT_TABLES, Active::Solution, {kSolved, kLoadsComplete}},
    {"report", ID_REPORT, Active::Solution, {kSolved, kLoadsComplete}},
};

const unsigned kResultsMenu[] = {ID_REACTIONS, ID_AXIAL,         ID_DIAGRAM_VALUES,
                                 ID_DEFLECTED, ID_RESULT_TABLES, ID_REPORT};

struct EnableCase {
    std::string name;
    unsigned nID;
    Active active;
    std::vector<Flag> set; // every other stage flag is off
    bool enabled;
};

std::vector<Flag> RequiredFlags(const EnableRule& rule) {
    std::vector<Flag> flags;
    for (const NamedFlag& f : rule.required) {
        flags.push_back(f.flag);
    }
    return flags;
}

std::vector<Flag> EveryStageFlag() {
    return {kStageFlags.begin(), kStageFlags.end()};
}

std::vector<Flag> Without(std::vector<Flag> flags, Flag missing) {
    std::erase(flags, missing);
    return flags;
}

// Two starting points per rule: only its own flags set, and every stage flag set, so neither a
// missing condition nor an extra one can hide behind the other flags.
void AddRowsFrom(std::vector<EnableCase>& cases, const EnableRule& rule, const std::string& base,
                 const std::vector<Flag>& flags) {
    const std::string prefix = std::string(rule.command) + "_" + base;
    cases.push_back({prefix, rule.nID, rule.active, flags, true});
    for (const NamedFlag& f : rule.required) {
        cases.push_back(
            {prefix + "_without_" + f.name, rule.nID, rule.active, Without(flags, f.flag), false});
    }
}

std::vector<EnableCase> MakeCases() {
    std::vector<EnableCase> cases;
    for (const EnableRule& rule : kRules) {
        AddRowsFrom(cases, rule, "required_flags", RequiredFlags(rule));
        AddRowsFrom(cases, rule, "every_flag", EveryStageFlag());
    }
    return cases;
}

void SetStageFlags(CTrabexDoc& doc, const std::vector<Flag>& set) {
    for (Flag flag : kStageFlags) {
        EditFlags(doc).*flag = std::ranges::find(set, flag) != set.end();
    }
}

void PrintTo(const EnableCase& c, std::ostream* os) {
    *os << c.name;
}

class EnableRules : public ::testing::TestWithParam<EnableCase> {};

TEST_P(EnableRules, EachRequiredFlagIsNeeded) {
    const EnableCase& c = GetParam();
    CFakeFrameHost host;
    CRecordingMessageSink messages;
    CTrabexApp app(host, messages);
    Activate(app, c.active);
    SetStageFlags(app.GetDoc(), c.set);

    EXPECT_EQ(app.QueryCommand(c.nID).bEnabled, c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Table, EnableRules, ::testing::ValuesIn(MakeCases()),
                         [](const auto& param) { return param.param.name; });

struct Refusal {
    const char* name;
    std::function<void(CTrabexDoc&)> refuse;
};

// The example portal frame solved in the solution view, as the program shows it, and then its
// solution refused: for results that are not all finite numbers, or by the solver for a frame
// left without supports. Either way the loads are no longer complete, and the whole Results
// menu is greyed with them.
TEST(EnableRules, ResultsMenuIsGreyedAfterARefusedSolution) {
    const Refusal refusals[] = {
        {"results_not_finite", [](CTrabexDoc& doc) { doc.RefuseResults(); }},
        {"no_supports",
         [](CTrabexDoc& doc) {
             for (int nBeam : {1, 3}) {
                 ASSERT_TRUE(doc.ApplySupports({nBeam, "N", "N"}));
             }
         }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        CFakeFrameHost host;
        CRecordingMessageSink messages;
        CTrabexApp app(host, messages);
        ASSERT_TRUE(app.OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
        ASSERT_TRUE(app.OnCommand(ID_MOMENTS));
        CView& view = *app.GetFrame().GetActiveView();
        CRecordingDC dc;
        view.OnDraw(dc);
        for (unsigned nID : kResultsMenu) {
            EXPECT_TRUE(app.QueryCommand(nID).bEnabled) << nID;
        }
        ASSERT_TRUE(messages.Messages().empty());

        refusal.refuse(app.GetDoc());
        view.OnDraw(dc);
        EXPECT_FALSE(app.GetDoc().Flags().m_bLoadsComplete);
        for (unsigned nID : kResultsMenu) {
            EXPECT_FALSE(app.QueryCommand(nID).bEnabled) << nID;
        }
    }
}

} // namespace
