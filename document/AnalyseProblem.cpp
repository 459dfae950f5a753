#include "AnalyseProblem.h"

#include "TrabexDoc.h"
#include "platform/MessageSink.h"

const char* AnalysisStageName(AnalysisStage stage) {
    switch (stage) {
    case AnalysisStage::ElementStiffness:
        return "element stiffness";
    case AnalysisStage::Numbering:
        return "numbering";
    case AnalysisStage::Assembly:
        return "assembly";
    case AnalysisStage::Solution:
        return "solution";
    }
    return "?";
}

AnalysisOutcome SolveProblem(CTrabexDoc& doc, CMessageSink& messages,
                             const std::function<void(AnalysisStage)>& stageDone) {
    const auto done = [&stageDone](AnalysisStage stage) {
        if (stageDone) {
            stageDone(stage);
        }
    };
    CStructure& structure = doc.m_structure;
    if (doc.m_bLoadsComplete) {
        structure.ComputeElementStiffness();
    } else {
        structure.AssignProperties();
    }
    done(AnalysisStage::ElementStiffness);
    structure.NumberDofs(doc.m_bLoadsComplete, messages);
    doc.m_bSolved = true;
    done(AnalysisStage::Numbering);
    if (!doc.m_bLoadsComplete) {
        return AnalysisOutcome::NotRun;
    }
    structure.AssembleStiffness(doc.m_bSolved);
    done(AnalysisStage::Assembly);
    structure.Solve(doc.m_bLoadsComplete, messages);
    done(AnalysisStage::Solution);
    if (!doc.m_bLoadsComplete) {
        // Nothing of a refused solution, nor of an earlier one, may be shown as its result.
        doc.DropResults();
        return AnalysisOutcome::Failed;
    }
    doc.ResultsFound();
    return AnalysisOutcome::Solved;
}

bool AnalyseProblem(CTrabexDoc& doc, CMessageSink& messages) {
    if (SolveProblem(doc, messages) != AnalysisOutcome::Solved) {
        return false;
    }
    const bool moments = doc.SampleBendingMoments();
    const bool shears = doc.SampleShearForces();
    if (!moments || !shears) {
        messages.Show(kResultsNotFinite);
        doc.RefuseResults();
        return false;
    }
    return true;
}
