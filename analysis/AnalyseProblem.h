#pragma once

class CMessageSink;
class CTrabexDoc;

// One solution-view repaint's analysis of the document's problem, with both distributions
// sampled: properties, element stiffness, numbering, assembly, solution and end forces, then
// the moment and shear samples of every beam. Sets m_bSolved as the view does; a failure is
// reported through messages and clears m_bLoadsComplete. True when the problem was solved.
bool AnalyseProblem(CTrabexDoc& doc, CMessageSink& messages);
