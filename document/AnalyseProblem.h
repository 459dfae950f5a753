#pragma once

#include <functional>

class CMessageSink;
class CTrabexDoc;

// How far one analysis of the document's problem got.
enum class AnalysisOutcome : int {
    NotRun, // the loads are not complete, or the numbering refused the problem
    Failed, // the solution refused the problem; no results are left, not even earlier ones
    Solved,
};

// The stages of one analysis, in their order.
enum class AnalysisStage : int {
    ElementStiffness, // the section values and every beam's stiffness in member axes
    Numbering,        // the supports and the numbering of the unknowns
    Assembly,         // the global stiffness and the member loads
    Solution,         // the displacements and the end forces
};

// What a stage is called where its time is told: "element stiffness", "numbering", ...
const char* AnalysisStageName(AnalysisStage stage);

// Runs the stages in the order a solution-view repaint runs them, calling `stageDone` after each
// stage that ran (the view confirms its start after the element stiffness; the benchmarks time
// the stages). Sets m_bSolved as the view does; a failure is reported through messages and
// clears m_bLoadsComplete.
AnalysisOutcome SolveProblem(CTrabexDoc& doc, CMessageSink& messages,
                             const std::function<void(AnalysisStage)>& stageDone = {});

// SolveProblem, then both distributions sampled for every beam, as after the user has viewed
// both diagrams. True when the problem was solved.
bool AnalyseProblem(CTrabexDoc& doc, CMessageSink& messages);
