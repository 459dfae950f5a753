#pragma once

#include "platform/Dialog.h"
#include "platform/NTGraph.h"

#include <cstddef>
#include <string>

class CBeam;
class CJoint;
class CPrinterDC;
class CStructure;
class CTrabexDoc;

// "Bending Moments and Displacement Results": the moment and shear at a point of a beam, the
// beam's safety factors and the displacements of a joint, with the beam's two distributions
// plotted. It reads what the last repaint of the solution view left in the structure (the
// sample lists and the displacement vector) and computes nothing new about the frame.
class CResultsDlg : public CDialog {
public:
    explicit CResultsDlg(CTrabexDoc& document);

    void OnQuery();
    void OnPrResults();

    CNTGraph m_graphBM;
    CNTGraph m_graphSF;
    double m_dDispX = 0;
    double m_dDispY = 0;
    double m_dBeamLength = 0;
    double m_dShearForce = 0;
    // A safety factor is NaN when the beam carries no moment (or no shear) to divide by: its
    // field then reads "n/a".
    double m_dShearSafety = 0;
    int m_nQueryBeam = 0;
    double m_dBendingMoment = 0;
    double m_dPosition = 0;
    int m_nQueryJoint = 0;
    double m_dRotation = 0;
    double m_dMomentSafety = 0;
    bool m_bDistributionsViewed = false;

    static constexpr const char* kNotApplicable = "n/a";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const CCmdEntry> GetMessageMap() const override;

private:
    void ClearResults();
    void ShowNoResults();
    void QueryBeam();
    void QueryJoint();
    void PlotDistributions();
    bool QuerySamplesPresent() const;
    const CBeam* QueriedBeam() const;
    const CJoint* QueriedJoint() const;

    void PrintSummary(CPrinterDC& printer) const;

    const CStructure& m_structure;
};
