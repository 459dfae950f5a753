#pragma once

#include "PureLoads.h"
#include "math/Matrix.h"
#include "platform/Types.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CArchive;
class CBeamProperties;

// A straight member between two clicked points, with its end conditions, property group,
// member loads, and what the analysis computes for it.
//
// Copying a beam copies only the model members; the copy's analysis members are those of a new
// beam. Assigning copies the same members and leaves the target's analysis members as they were.
// Moving carries everything, so a growing list of solved beams keeps their results.
class CBeam {
public:
    CBeam();
    CBeam(int nBeam, CPoint end1, CPoint end2);
    CBeam(const CBeam& other);
    CBeam& operator=(const CBeam& other);
    CBeam(CBeam&& other) noexcept = default;
    CBeam& operator=(CBeam&& other) noexcept = default;
    ~CBeam() = default;

    int GetBeam() const { return m_nBeam; }
    int GetProperty() const { return m_nProperty; }
    void SetProperty(int n) { m_nProperty = n; }
    double GetLength() const { return m_dLength; }
    void SetLength(double metres) { m_dLength = metres; }
    void ComputeLength();

    CPoint GetEnd1() const { return m_ptEnd1; }
    CPoint GetEnd2() const { return m_ptEnd2; }
    std::string GetEnd1Cond() const { return m_strEnd1; }
    std::string GetEnd2Cond() const { return m_strEnd2; }
    void SetEnd1Cond(const std::string& c) { m_strEnd1 = c; }
    void SetEnd2Cond(const std::string& c) { m_strEnd2 = c; }
    double GetDx() const { return m_dDx; }
    double GetDy() const { return m_dDy; }

    bool IsVertical() const;
    // Refreshes the stored projections (GetDx, GetDy) from the ends, then answers as
    // IsInclinedAsDrawn does.
    bool IsInclined();
    // Both projections of the member more than a few pixels long: IsInclined's answer, for a
    // beam that may not change.
    bool IsInclinedAsDrawn() const;
    bool IsLoaded() const;
    double Cos() const;
    double Sin() const;
    // End 1 is the upper end of a column and the left end of any other beam.
    bool EndsInOrder() const;
    // Turns the beam round unless its ends are in order, and puts the drawing points on them.
    void OrderEnds();
    // The ends move to these points; the drawing points and the length follow them.
    void MoveEnds(CPoint end1, CPoint end2);

    void ResetDrawPoints();
    // Zero end forces and no samples, as in a beam that was never solved.
    void DropResults();
    CPoint& GetDraw1() { return m_ptDraw1; }
    CPoint& GetDraw2() { return m_ptDraw2; }
    CPoint GetDraw1() const { return m_ptDraw1; }
    CPoint GetDraw2() const { return m_ptDraw2; }
    std::vector<CPureLoads>& GetLoads() { return m_loads; }
    const std::vector<CPureLoads>& GetLoads() const { return m_loads; }

    // Copies the section values of the last group with the beam's number; without one the
    // values stay as they were.
    void FetchProperties(const std::vector<CBeamProperties>& groups);
    // Copies the section values of the group already found for the beam.
    void TakeProperties(const CBeamProperties& group);
    double GetArea() const { return m_dArea; }
    double GetPlasticModulus() const { return m_dPlasticModulus; }
    double GetYieldStress() const { return m_dYieldStress; }
    double GetSecondMoment() const { return m_dSecondMoment; }
    double GetYoungsModulus() const { return m_dYoungsModulus; }

    // Stiffness coefficients in kN/m, kN and kNm from E in kN/mm², A in cm², I in cm⁴, L in m.
    double StiffEA_L() const;
    double Stiff12EI_L3() const;
    double Stiff6EI_L2() const;
    double Stiff4EI_L() const;
    double Stiff2EI_L() const;

    // Analysis results.
    math::matrix& GetSimpleReactions() { return m_matSimpleReactions; }
    const math::matrix& GetSimpleReactions() const { return m_matSimpleReactions; }
    math::matrix& GetLocalStiffness() { return m_matLocalStiffness; }
    const math::matrix& GetLocalStiffness() const { return m_matLocalStiffness; }
    math::matrix& GetNodalLoads() { return m_matNodalLoads; }
    const math::matrix& GetNodalLoads() const { return m_matNodalLoads; }
    math::matrix& GetEndForces() { return m_matEndForces; }
    const math::matrix& GetEndForces() const { return m_matEndForces; }

    // The transformation from the structure's unknowns to the member-axis end displacements is
    // kept as a 6×6 block: column c of the block belongs to unknown GetDofIndices()[c], or to no
    // unknown when that index is -1. The full 6 × nDof matrix is built on request.
    math::matrix& GetTransformBlock() { return m_matTransformBlock; }
    const math::matrix& GetTransformBlock() const { return m_matTransformBlock; }
    std::array<int, 6>& GetDofIndices() { return m_dofIndices; }
    const std::array<int, 6>& GetDofIndices() const { return m_dofIndices; }
    math::matrix GetTransform(unsigned nDof) const;

    std::vector<double>& GetFreeBM() { return m_vecFreeBM; }
    std::vector<double>& GetLineBM() { return m_vecLineBM; }
    std::vector<double>& GetBM() { return m_vecBM; }
    std::vector<double>& GetBMSorted() { return m_vecBMSorted; }
    std::vector<double>& GetSF() { return m_vecSF; }
    std::vector<double>& GetSFSorted() { return m_vecSFSorted; }
    const std::vector<double>& GetFreeBM() const { return m_vecFreeBM; }
    const std::vector<double>& GetLineBM() const { return m_vecLineBM; }
    const std::vector<double>& GetBM() const { return m_vecBM; }
    const std::vector<double>& GetBMSorted() const { return m_vecBMSorted; }
    const std::vector<double>& GetSF() const { return m_vecSF; }
    const std::vector<double>& GetSFSorted() const { return m_vecSFSorted; }
    void SetFreeBM(std::vector<double> v) { m_vecFreeBM = std::move(v); }
    void SetLineBM(std::vector<double> v) { m_vecLineBM = std::move(v); }
    void SetBM(std::vector<double> v) { m_vecBM = std::move(v); }
    void SetBMSorted(std::vector<double> v) { m_vecBMSorted = std::move(v); }
    void SetSF(std::vector<double> v) { m_vecSF = std::move(v); }
    void SetSFSorted(std::vector<double> v) { m_vecSFSorted = std::move(v); }
    // The least and greatest sample of a list the last sampling worked out without keeping it,
    // as the two ends of its sorted list would be (anything that is not a number last); none
    // when the list was kept or never made.
    struct SampleBounds {
        double least = 0;
        double greatest = 0;
    };
    const std::optional<SampleBounds>& GetUnkeptBM() const { return m_unkeptBM; }
    const std::optional<SampleBounds>& GetUnkeptSF() const { return m_unkeptSF; }
    void SetUnkeptBM(std::optional<SampleBounds> bounds) { m_unkeptBM = bounds; }
    void SetUnkeptSF(std::optional<SampleBounds> bounds) { m_unkeptSF = bounds; }

    void Serialize(CArchive& ar);

private:
    void CopyModel(const CBeam& other);
    void MirrorLoadPositions(CPureLoads& set) const;

    // Members in record order; CopyModel lists the ones a copy carries. A new beam's matrices
    // are zero, so a beam that was never solved yields zeros.
    math::matrix m_matSimpleReactions{2, 1};
    int m_nProperty = 0;
    int m_nBeam = 0;
    math::matrix m_matTransformBlock{6, 6};
    std::array<int, 6> m_dofIndices{-1, -1, -1, -1, -1, -1};
    math::matrix m_matLocalStiffness{6, 6};
    math::matrix m_matNodalLoads{6, 1};
    math::matrix m_matEndForces{6, 1};
    std::vector<double> m_vecSFSorted;
    std::vector<double> m_vecBM;
    std::vector<double> m_vecBMSorted;
    std::vector<double> m_vecSF;
    double m_dArea = 0;
    double m_dPlasticModulus = 0;
    double m_dYieldStress = 0;
    double m_dSecondMoment = 0;
    double m_dYoungsModulus = 0;

    CPoint m_ptEnd1;
    CPoint m_ptEnd2;
    std::string m_strEnd1 = "N";
    std::string m_strEnd2 = "N";
    double m_dDy = 0; // pixels, |y1 - y2|
    double m_dDx = 0; // pixels, |x1 - x2|
    double m_dLength = 0;
    std::vector<double> m_vecFreeBM;
    std::vector<double> m_vecLineBM;
    CPoint m_ptDraw2;
    std::vector<CPureLoads> m_loads;
    CPoint m_ptDraw1;
    std::optional<SampleBounds> m_unkeptBM;
    std::optional<SampleBounds> m_unkeptSF;
};
