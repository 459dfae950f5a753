/*
 * Runs one analysis of the document's structure stage by stage and reports how far it got.
 * m_bLoadsComplete is read before the numbering and again after the numbering and the solution,
 * since a refusal by either clears it. AnalyseProblem then samples both diagrams of a solved
 * problem, and refuses the results it just found when a sample is not finite.
 */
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
    // Reached only for a value outside the four enumerators, such as one cast from an int.
    return "?";
}

AnalysisOutcome SolveProblem(CTrabexDoc& doc, CMessageSink& messages,
                             const std::function<void(AnalysisStage)>& stageDone) {
    const auto done = [&stageDone](AnalysisStage stage) {
        if (stageDone) {
            stageDone(stage);
        }
    };
    CStructure& structure = doc.m_structure.ForAnalysis();
    StageFlags& flags = doc.m_flags;
    // When the loads are not complete, only the properties are assigned, and the check after the
    // numbering then ends the run as NotRun.
    if (flags.m_bLoadsComplete) {
        structure.ComputeElementStiffness();
    } else {
        structure.AssignProperties();
    }
    done(AnalysisStage::ElementStiffness);
    structure.NumberDofs(flags.m_bLoadsComplete, messages);
    flags.m_bSolved = true;
    done(AnalysisStage::Numbering);
    if (!flags.m_bLoadsComplete) {
        return AnalysisOutcome::NotRun;
    }
    structure.AssembleStiffness(flags.m_bSolved);
    done(AnalysisStage::Assembly);
    structure.Solve(flags.m_bLoadsComplete, messages);
    done(AnalysisStage::Solution);
    if (!flags.m_bLoadsComplete) {
        // Nothing of a refused solution, nor of an earlier one, may be shown as its result.
        doc.m_structure.DropResults();
        return AnalysisOutcome::Failed;
    }
    doc.m_structure.ResultsFound();
    return AnalysisOutcome::Solved;
}

bool AnalyseProblem(CTrabexDoc& doc, CMessageSink& messages) {
    if (SolveProblem(doc, messages) != AnalysisOutcome::Solved) {
        return false;
    }
    // Both distributions are sampled before either result is tested, so a failure of the moments
    // does not skip the shears.
    const bool moments = doc.SampleBendingMoments();
    const bool shears = doc.SampleShearForces();
    if (!moments || !shears) {
        messages.Show(kResultsNotFinite);
        doc.RefuseResults();
        return false;
    }
    return true;
}
