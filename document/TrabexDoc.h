#pragma once

#include "ConfirmedInput.h"
#include "StageFlags.h"
#include "StructureHolder.h"
#include "analysis/Structure.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CArchive;
class CMessageSink;
enum class AnalysisOutcome;
enum class AnalysisStage;

// The one document of the program: the problem and how far the user has got in defining it.
//
// The problem changes only through the operations below, one for each thing the user does. Each
// operation that changes the model (points, joints, beams, property groups, member loads,
// supports, joint loads, or the whole problem) drops every beam's samples and the whole
// solution, so that a result of an earlier model can never be shown, printed or queried: the
// results dialog and the printed summary then ask for the distributions to be viewed again. The
// structure is held so that this cannot be forgotten (see CStructureHolder). An operation that
// finds the model already as asked changes nothing and keeps the results.
//
// The stage flags and the drawing origin are read through Flags() and DrawingOrigin(); they too
// change only through the operations.
class CTrabexDoc {
public:
    const CStructure& GetStructure() const { return m_structure.Get(); }
    const StageFlags& Flags() const { return m_flags; }
    // Where the definition view puts the metre grid's origin (the joint grid's 0, 0).
    CPoint DrawingOrigin() const { return m_ptOrigin; }

    // Starting afresh and taking a whole problem over.
    // Back to an empty problem at its first stage; the loads dialog's Same/Different choice stays.
    // The new problem belongs to no file yet: the listener hears of it.
    void NewProblem();
    void SetNewProblemListener(std::function<void()> listener);
    // Everything of `fresh` (a document just read and checked) in place of this problem, without
    // a step that can fail, so that the document can never end half replaced.
    void TakeOver(CTrabexDoc& fresh) noexcept;
    // A problem built in code in place of this one; the stage flags stay as they are.
    void ReplaceStructure(CStructure structure);

    // Clicking the frame and the structure pass that turns points into joints and beams.
    // Returns the number of clicked points.
    std::size_t AddPoint(CPoint point);
    void MarkPointsComplete();
    // The clicked points take these positions (the same number of them, in order).
    void MovePoints(const std::vector<CPoint>& positions);
    // Joints from the clicked points, once per problem.
    void BuildJoints();
    // Beam k + 1 from point 2k to point 2k + 1. Nothing is made, and why is returned as the end
    // of a sentence, unless every beam is one a problem file may hold and sample.
    std::string CreateBeams();
    // End 1 the upper end of a column, the left end of any other beam.
    void OrderBeamEnds();
    // "set" locks the point input; any other word unlocks it.
    void SetGeometryLock(const std::string& word);
    void SetDrawingOrigin(CPoint origin);

    // The joint grid.
    void ShowJointLabels();
    // The joints take these positions (one for each joint, in list order); they count as verified.
    void MoveJoints(const std::vector<CPoint>& positions);
    // The grid closed with OK.
    void ConfirmJoints();
    // The verified joints made no frame: back to verifying them.
    void UnverifyJoints();

    // Property groups, member loads, supports and joint loads. The operations that take a beam
    // or joint number refuse one outside the problem, and numbers that are not finite, and then
    // change nothing and return false.
    // The first group with the group's number takes its values; a new number adds a group.
    void DefinePropertyGroup(const CBeamProperties& group);
    // The first group with this number, or none.
    const CBeamProperties* FindPropertyGroup(int nProperty) const;
    void SetSameMaterial(bool bSame);
    // Beam nBeam, or every beam, is made of group nProperty.
    bool AssignProperty(int nBeam, int nProperty);
    void AssignPropertyToAll(int nProperty);
    bool SetBeamLength(int nBeam, double dLength);
    // The set goes after the beam's others, and the problem has loads from now on.
    bool ApplyLoads(const CConfirmedLoads& confirmed);
    bool UnloadBeam(int nBeam);
    // The supports count as defined from now on.
    bool ApplySupports(const CConfirmedSupports& confirmed);
    void MarkSupportsDrawn();
    // The next analysis numbers the unknowns afresh; the results stay those of the model.
    void ForgetNumbering();
    // Loads complete: the analysis may run, and both distributions are to be viewed anew.
    void CompleteLoads();

    // The analysis and its results. The samples are kept in the beams for the results dialog
    // and the printed summary; each returns false when a sample is not a finite number.
    bool SampleBendingMoments();
    bool SampleShearForces();
    std::vector<CBeamSamples>
    SummariseSamples(CStructure::Extremes extremes = CStructure::Extremes::Kept);
    void MarkBendingMomentsShown();
    void MarkShearForcesShown();
    // The results cannot be represented: they are dropped and the analysis stops until the loads
    // are completed again.
    void RefuseResults();

    // Which results the document holds, for a window that shows them: 0 while it holds none (a
    // new problem, one taken over from a file, a changed model, refused results), and from a
    // solution on a number that no earlier results of this document had. Solving the same model
    // again keeps the number: its results are the same.
    std::uint64_t ResultsRevision() const { return m_structure.ResultsRevision(); }
    // Heard each time ResultsRevision changes, from inside the operation that changed it (a
    // repaint's solution among them); it must not throw.
    void SetResultsListener(std::function<void()> listener);

    void Serialize(CArchive& ar);

private:
    // Test fixtures only; see testsupport/EditStructure.h.
    friend struct CTestProblemAccess;
    friend AnalysisOutcome SolveProblem(CTrabexDoc& doc, CMessageSink& messages,
                                        const std::function<void(AnalysisStage)>& stageDone);

    CStructureHolder m_structure;
    StageFlags m_flags;
    CPoint m_ptOrigin;
    std::function<void()> m_newProblemListener;
};
