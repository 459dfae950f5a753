/*
 * Runs the structure's analysis steps in a fixed order, with m_bLoadsComplete as the flag that
 * NumberDofs and Solve clear on failure.
 */
#include "AnalyseProblem.h"

#include "model/TrabexDoc.h"

bool AnalyseProblem(CTrabexDoc& doc, CMessageSink& messages) {
    CStructure& structure = doc.m_structure;
    structure.AssignProperties();
    if (doc.m_bLoadsComplete) {
        structure.ComputeElementStiffness();
    }
    structure.NumberDofs(doc.m_bLoadsComplete, messages);
    doc.m_bSolved = true;
    if (!doc.m_bLoadsComplete) {
        return false;
    }
    // Assembly reads m_bSolved, so it must be set above first.
    structure.AssembleStiffness(doc.m_bSolved);
    structure.Solve(doc.m_bLoadsComplete, messages);
    if (!doc.m_bLoadsComplete) {
        return false;
    }
    structure.SampleBendingMoments();
    structure.SampleShearForces();
    return true;
}
