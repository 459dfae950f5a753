#pragma once

#include <functional>

class CMessageSink;
class CTrabexDoc;

// How far one analysis of the document's problem got.
enum class AnalysisOutcome {
    NotRun, // the loads are not complete, or the numbering refused the problem
    Failed, // the solution refused the problem; the beams keep what the last solution left
    Solved,
};

// The stages of one analysis, in the order a solution-view repaint runs them: section values,
// element stiffness, numbering, then assembly with the member loads, and the solution with the
// end forces. `beforeNumbering` runs between the element stiffness and the numbering, where the
// view confirms its start. Sets m_bSolved as the view does; a failure is reported through
// messages and clears m_bLoadsComplete.
AnalysisOutcome SolveProblem(CTrabexDoc& doc, CMessageSink& messages,
                             const std::function<void()>& beforeNumbering = {});

// SolveProblem, then both distributions sampled for every beam, as after the user has viewed
// both diagrams. True when the problem was solved.
bool AnalyseProblem(CTrabexDoc& doc, CMessageSink& messages);
