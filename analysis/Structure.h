#pragma once

#include "BeamSamples.h"
#include "math/Matrix.h"
#include "model/Beam.h"
#include "model/BeamProperties.h"
#include "model/Joint.h"
#include "platform/Types.h"

#include <cstddef>
#include <memory>
#include <vector>

class CArchive;
class CJointIndex;
class CMessageSink;
class CSparseSolver;

// What the analysis says when a displacement, an end force or a sample of the solution is not a
// finite number: the problem is refused like any other the analysis cannot solve.
inline constexpr const char* kResultsNotFinite =
    "The results of this problem are too large to be represented: a load or a section value is "
    "out of all proportion. Check the loads and the property groups, then complete the loads "
    "again.";

// The samples of each diagram kept over all beams: six lists of eight-byte numbers, about 48 MB
// at most, which holds every sample of a frame of 10 km of beams.
inline constexpr std::size_t kKeptSamples = 1000000;

// The whole plane frame and the state of its analysis. The stages read and clear the owning
// document's flags; the caller hands them in.
class CStructure {
public:
    CStructure() = default;
    CStructure(const CStructure& other) = default;
    // Copies only the five lists; the target's numbering and matrices stay as they were.
    CStructure& operator=(const CStructure& other);
    // Moving carries everything: lists, numbering, results and the factorisation.
    CStructure(CStructure&& other) noexcept = default;
    CStructure& operator=(CStructure&& other) noexcept = default;

    std::vector<CPoint>& GetPoints() { return m_vecPoints; }
    std::vector<CJoint>& GetJoints() { return m_vecJoints; }
    std::vector<CBeam>& GetBeams() { return m_vecBeams; }
    std::vector<CBeamProperties>& GetProperties() { return m_vecProperties; }
    std::vector<CJoint>& GetDofJoints() { return m_vecDofJoints; }
    const std::vector<CPoint>& GetPoints() const { return m_vecPoints; }
    const std::vector<CJoint>& GetJoints() const { return m_vecJoints; }
    const std::vector<CBeam>& GetBeams() const { return m_vecBeams; }
    const std::vector<CBeamProperties>& GetProperties() const { return m_vecProperties; }
    const std::vector<CJoint>& GetDofJoints() const { return m_vecDofJoints; }
    math::matrix& GetDisplacements() { return m_matDisplacements; }
    const math::matrix& GetDisplacements() const { return m_matDisplacements; }
    int GetNormalJointCount() const { return m_nNormalJoints; }
    int GetDofCount() const { return m_nDof; }
    // The total load vector F and the joint load vector P of the last solution.
    const math::matrix& GetLoads() const { return m_matLoads; }
    const math::matrix& GetJointLoads() const { return m_matJointLoads; }
    // The global stiffness matrix K as a dense m_nDof × m_nDof matrix, built on request from the
    // assembled terms (the solution itself never forms it).
    math::matrix GetStiffness() const;

    // Joints from the clicked points, numbered by first appearance; clears jointsPending.
    void BuildJoints(bool& jointsPending);
    // Copies every beam's section values from its property group.
    void AssignProperties();
    // Every beam's section values and its 6×6 stiffness in member axes, in one pass.
    void ComputeElementStiffness();

    // Forgets the numbering of the unknowns, so that the next analysis builds it afresh.
    void ResetNumbering();
    // Forgets the numbering, the displacements, and every beam's end forces and samples: what
    // the model gave before it changed.
    void DropResults();

    // The analysis proper, in the order a solution-view repaint runs it. A failure is reported
    // through messages and clears loadsComplete.
    void NumberDofs(bool& loadsComplete, CMessageSink& messages);
    void AssembleStiffness(bool solved);
    void ComputeMemberLoads(CBeam& beam) const;
    static math::matrix ShapeIntegrals(double xh, double xl, double length);
    void Solve(bool& loadsComplete, CMessageSink& messages);

    // Samples every beam at 0.01 m stations (lists, combined list and sorted lists), and the
    // factor that brings the largest ordinate of the diagram between 5.5 and 9.
    static void ComputeBendingMoments(CBeam& beam);
    static void ComputeShearForces(CBeam& beam);
    // The printed values of one beam's samples, computed station by station without keeping the
    // lists: the same numbers as the lists would give, in a fraction of the memory. Without
    // the extremes only the printed stations are worked out, and the series' extremes are
    // unknown.
    enum class Extremes { Kept, Skipped };
    static CBeamSamples SummariseSamplesOf(CBeam& beam, Extremes extremes = Extremes::Kept);
    std::vector<CBeamSamples> SummariseSamples(Extremes extremes = Extremes::Kept);
    // Every beam's samples and sorted samples, which the diagrams are drawn from; true when
    // every sample is a finite number, and only then are they worth drawing. Lists are kept
    // for the beams in order while their samples fit in keptSamples; the beams past it keep
    // only the ends of their sorted lists, and their samples are worked out again when read
    // (CSampleList), so that a long frame does not hold every sample at once.
    bool SampleBendingMoments(std::size_t keptSamples = kKeptSamples);
    bool SampleShearForces(std::size_t keptSamples = kKeptSamples);
    // The samples of a beam as the sampling makes them, worked out afresh from its results.
    static std::vector<double> MomentSamplesOf(const CBeam& beam);
    static std::vector<double> ShearSamplesOf(const CBeam& beam);
    double BendingMomentScale() const;
    double ShearForceScale() const;

    void Serialize(CArchive& ar);

    // One beam's contribution to the global stiffness: summed over duplicates on use. Read
    // through row(), col() and value(), as a sparse-matrix builder reads its triplets.
    struct StiffnessTerm {
        int r = 0;
        int c = 0;
        double v = 0;
        int row() const { return r; }
        int col() const { return c; }
        double value() const { return v; }
    };
    // The assembled stiffness, term by term, as the solution reads it.
    const std::vector<StiffnessTerm>& GetStiffnessTerms() const { return m_stiffnessTerms; }

private:
    bool CheckBeams(CMessageSink& messages);
    // The beam's Bᵀ k B, entry by entry, in the columns of its unknowns.
    void AddStiffnessTerms(const CBeam& beam);
    // Every joint's support from the beams that end at it: afresh, or over what it has.
    void DeriveSupports();
    void ApplyDecidingBeams();
    void NumberJoints();
    void BuildJointLoads();
    void BuildLoadVector();
    void SolveDisplacements();
    void ComputeEndForces();
    bool ResultsAreFinite() const;

    int m_nDof = 0;
    math::matrix m_matLoads{6, 6};
    math::matrix m_matJointLoads{6, 6};
    math::matrix m_matDisplacements{6, 6};
    int m_nNormalJoints = 0;
    std::vector<CBeamProperties> m_vecProperties;
    std::vector<CPoint> m_vecPoints;
    std::vector<CJoint> m_vecDofJoints;
    std::vector<CJoint> m_vecJoints;
    std::vector<CBeam> m_vecBeams;
    std::vector<StiffnessTerm> m_stiffnessTerms;
    // Scratch of the sparse factorisation, kept between repaints; a copy starts without one.
    struct SolverSlot {
        SolverSlot() = default;
        SolverSlot(const SolverSlot&) {}
        SolverSlot& operator=(const SolverSlot&) { return *this; }
        SolverSlot(SolverSlot&&) noexcept = default;
        SolverSlot& operator=(SolverSlot&&) noexcept = default;
        std::shared_ptr<CSparseSolver> solver;
    };
    SolverSlot m_solver;
};
