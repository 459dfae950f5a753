#include "ResultsDlg.h"

#include "analysis/JointDisplacements.h"
#include "analysis/SampleLists.h"
#include "analysis/Stations.h"
#include "document/TrabexDoc.h"
#include "model/SectionUnits.h"
#include "output/NumberFormat.h"
#include "output/Units.h"
#include "platform/DataExchange.h"
#include "res/resource.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr CDialogItem kItems[] = {
    {IDC_BEAMNO, EDialogItem::Edit},       {IDC_LENGTH, EDialogItem::Edit},
    {IDC_NO_JOINT, EDialogItem::Edit},     {IDC_QUERY, EDialogItem::Button},
    {IDC_PR_RESULTS, EDialogItem::Button}, {IDOK, EDialogItem::DefaultButton},
    {IDCANCEL, EDialogItem::Button},       {IDC_BMLENGTH, EDialogItem::Edit},
    {IDC_BMOM, EDialogItem::Edit},         {IDC_SFDISTR, EDialogItem::Edit},
    {IDC_SF, EDialogItem::Edit},           {IDC_SHEARSF, EDialogItem::Edit},
    {IDC_ROTATION, EDialogItem::Edit},     {IDC_EDITXmm, EDialogItem::Edit},
    {IDC_EDITYmm, EDialogItem::Edit},      {IDC_BMNTGRAPH, EDialogItem::Graph},
    {IDC_SFNTGRAPH, EDialogItem::Graph},
};
constexpr CDialogTemplate kTemplate{IDD_BMDISP, "Bending Moments and Displacement Results", kItems};

constexpr COLORREF kGraphLineColour = RGB(255, 50, 0);
constexpr int kGraphLineWidth = 2;
// Below this a beam carries no moment or shear worth dividing by.
constexpr double kLeastDemand = 1e-9;

// A value as its field shows it: at the results' three decimals.
double Shown(double value) {
    return FieldValue(value, kResultDecimals);
}

bool HasSamples(const CBeam& beam) {
    return MomentBounds(beam).has_value() && ShearBounds(beam).has_value();
}

bool PositionOnBeam(double position, const CBeam& beam) {
    return position >= 0 && beam.GetLength() >= position;
}

// The greater of |least| and |greatest| of the samples; NaN when either is no finite number.
double LargestMagnitude(const std::optional<CBeam::SampleBounds>& bounds) {
    if (!bounds || !std::isfinite(bounds->least) || !std::isfinite(bounds->greatest)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::max(std::fabs(bounds->least), std::fabs(bounds->greatest));
}

// Capacity over the largest demand; NaN (shown "n/a") when there is no demand to divide by.
double SafetyFactor(double capacity, double demand) {
    if (!std::isfinite(demand) || demand < kLeastDemand) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double factor = capacity / demand;
    return std::isfinite(factor) ? Shown(factor) : std::numeric_limits<double>::quiet_NaN();
}

struct GraphPoint {
    double x = 0;
    double y = 0;
};

// The closed outline of a distribution against the beam axis, in centimetres: down from the
// axis at end 1, along the samples, back to the axis one step past the last one and home.
std::vector<GraphPoint> Outline(const std::vector<double>& samples) {
    std::vector<GraphPoint> points{{0, 0}};
    points.reserve(samples.size() + 3);
    CStationWalk walk;
    for (const double value : samples) {
        points.push_back({kCentimetresPerMetre * walk.Position(), value});
        walk.Next();
    }
    points.push_back({kCentimetresPerMetre * walk.Position(), 0});
    points.push_back({0, 0});
    return points;
}

void Plot(CNTGraph& graph, const std::vector<GraphPoint>& points) {
    for (const GraphPoint& point : points) {
        graph.PlotXY(point.x, point.y, 0);
    }
}

// A safety factor's field: "n/a" stands for a factor that has no value, both ways.
void DDX_SafetyFactor(CDataExchange* pDX, unsigned nIDC, double& value) {
    if (pDX->Failed()) {
        return;
    }
    CDialog& dlg = *pDX->m_pDlgWnd;
    if (!pDX->m_bSaveAndValidate && !std::isfinite(value)) {
        pDX->PrepareEditCtrl(nIDC);
        dlg.SetDlgItemText(nIDC, CResultsDlg::kNotApplicable);
        return;
    }
    if (pDX->m_bSaveAndValidate && dlg.GetDlgItemText(nIDC) == CResultsDlg::kNotApplicable) {
        pDX->PrepareEditCtrl(nIDC);
        value = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    DDX_Text(pDX, nIDC, value);
}

} // namespace

CResultsDlg::CResultsDlg(CTrabexDoc& document)
    : CDialog(kTemplate), m_structure(document.GetStructure()) {}

std::span<const CCmdEntry> CResultsDlg::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(IDC_QUERY, &CResultsDlg::OnQuery),
        CCmdEntry::Command(IDC_PR_RESULTS, &CResultsDlg::OnPrResults),
    };
    return map;
}

void CResultsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_BMNTGRAPH, m_graphBM);
    DDX_Control(pDX, IDC_SFNTGRAPH, m_graphSF);
    DDX_Text(pDX, IDC_EDITXmm, m_dDispX);
    DDX_Text(pDX, IDC_EDITYmm, m_dDispY);
    DDX_Text(pDX, IDC_BEAMNO, m_nQueryBeam);
    DDX_Text(pDX, IDC_BMOM, m_dBendingMoment);
    DDX_Text(pDX, IDC_LENGTH, m_dPosition);
    DDX_Text(pDX, IDC_NO_JOINT, m_nQueryJoint);
    DDX_Text(pDX, IDC_ROTATION, m_dRotation);
    DDX_SafetyFactor(pDX, IDC_SF, m_dMomentSafety);
    DDX_Text(pDX, IDC_BMLENGTH, m_dBeamLength);
    DDX_Text(pDX, IDC_SFDISTR, m_dShearForce);
    DDX_SafetyFactor(pDX, IDC_SHEARSF, m_dShearSafety);
}

const CBeam* CResultsDlg::QueriedBeam() const {
    const std::vector<CBeam>& beams = m_structure.GetBeams();
    if (m_nQueryBeam <= 0 || static_cast<std::size_t>(m_nQueryBeam) > beams.size()) {
        return nullptr;
    }
    return &beams[static_cast<std::size_t>(m_nQueryBeam) - 1];
}

const CJoint* CResultsDlg::QueriedJoint() const {
    const std::vector<CJoint>& joints = m_structure.GetJoints();
    if (m_nQueryJoint < 1 || static_cast<std::size_t>(m_nQueryJoint) > joints.size()) {
        return nullptr;
    }
    return &joints[static_cast<std::size_t>(m_nQueryJoint) - 1];
}

// A field the user left unreadable has had its message and holds the focus, its text kept for
// correcting. The query stops there: going on would answer for the beam, position or joint of
// an earlier query while the fields show the new ones.
void CResultsDlg::OnQuery() {
    m_graphBM.ClearGraph();
    m_graphSF.ClearGraph();
    const bool bRead = UpdateData(true);
    ClearResults();
    if (!bRead) {
        ShowNoResults();
        return;
    }
    m_bDistributionsViewed = QuerySamplesPresent();
    if (!m_bDistributionsViewed) {
        MessageBox(
            "Please View all the Distributions on the \nView menu before querying results!!");
        return;
    }
    QueryBeam();
    QueryJoint();
    PlotDistributions();
    UpdateData(false);
}

void CResultsDlg::ClearResults() {
    m_dDispX = 0;
    m_dDispY = 0;
    m_dRotation = 0;
    m_dBendingMoment = 0;
    m_dShearForce = 0;
    m_dMomentSafety = 0;
    m_dShearSafety = 0;
}

// After a refused field every result field reads 0, as when the dialog opened, and the graphs
// stay empty: numbers left from the previous query would stand beside query fields they do not
// belong to. Only the result fields are written, so the refused text stays to be corrected.
void CResultsDlg::ShowNoResults() {
    m_dBeamLength = 0;
    CDataExchange dx(*this, false);
    for (const auto& [nID, value] :
         {std::pair{IDC_EDITXmm, &m_dDispX}, std::pair{IDC_EDITYmm, &m_dDispY},
          std::pair{IDC_BMOM, &m_dBendingMoment}, std::pair{IDC_ROTATION, &m_dRotation},
          std::pair{IDC_SF, &m_dMomentSafety}, std::pair{IDC_BMLENGTH, &m_dBeamLength},
          std::pair{IDC_SFDISTR, &m_dShearForce}, std::pair{IDC_SHEARSF, &m_dShearSafety}}) {
        DDX_Text(&dx, nID, *value);
    }
}

// The distributions have been displayed when the first beam holds samples. Every sample the
// query is about to read must be there too: the queried beam's lists, up to the station asked
// for. Samples that a later change of the frame left short count as never displayed.
bool CResultsDlg::QuerySamplesPresent() const {
    const std::vector<CBeam>& beams = m_structure.GetBeams();
    if (beams.empty() || !HasSamples(beams.front())) {
        return false;
    }
    const CBeam* beam = QueriedBeam();
    if (beam == nullptr) {
        return true;
    }
    if (!HasSamples(*beam)) {
        return false;
    }
    if (!PositionOnBeam(m_dPosition, *beam)) {
        return true;
    }
    const std::size_t moments = CSampleList::Moments(*beam).Values().size();
    const std::size_t shears = CSampleList::Shears(*beam).Values().size();
    const std::size_t index = StationIndex(m_dPosition, moments);
    return index < moments && index < shears;
}

void CResultsDlg::QueryBeam() {
    const CBeam* beam = QueriedBeam();
    if (beam == nullptr) {
        return;
    }
    m_dBeamLength = Shown(beam->GetLength());
    if (PositionOnBeam(m_dPosition, *beam)) {
        const CSampleList moments = CSampleList::Moments(*beam);
        const CSampleList shears = CSampleList::Shears(*beam);
        const std::size_t index = StationIndex(m_dPosition, moments.Values().size());
        if (index < moments.Values().size() && index < shears.Values().size()) {
            m_dBendingMoment = Shown(moments.Values()[index]);
            m_dShearForce = Shown(shears.Values()[index]);
        }
    }
    // Yield stress in kN/mm² times plastic modulus in cm³ is kNm.
    m_dMomentSafety = SafetyFactor(beam->GetYieldStress() * beam->GetPlasticModulus(),
                                   LargestMagnitude(MomentBounds(*beam)));
    m_dShearSafety =
        SafetyFactor(kStressAreaInKilonewtons * beam->GetYieldStress() * beam->GetArea(),
                     LargestMagnitude(ShearBounds(*beam)));
}

// Displacements in millimetres and the rotation in thousandths of a radian, read as the
// printed summary reads them. A fixed joint keeps zeros; a pinned one has only its rotation. A
// displacement vector too short for the joint is reported, and the joint keeps zeros.
void CResultsDlg::QueryJoint() {
    if (QueriedBeam() == nullptr) {
        MessageBox("Please Choose a beam number before querying results!!");
        return;
    }
    const CJoint* joint = QueriedJoint();
    if (joint == nullptr) {
        return;
    }
    try {
        const JointDisplacement d = DisplacementOf(m_structure, *joint, RowOutside::Throws);
        m_dDispX = Shown(d.x * kMillimetresPerMetre);
        m_dDispY = Shown(d.y * kMillimetresPerMetre);
        m_dRotation = Shown(d.rotation * kMilliradiansPerRadian);
    } catch (const std::exception& error) {
        MessageBox(std::string(error.what()) + "1 Global Displacement matrix exception!");
    }
}

void CResultsDlg::PlotDistributions() {
    const CBeam* beam = QueriedBeam();
    if (beam == nullptr) {
        return;
    }
    const double length = beam->GetLength();
    const double largestMoment = LargestMagnitude(MomentBounds(*beam));
    const double largestShear = LargestMagnitude(ShearBounds(*beam));
    m_graphBM.SetElementLineColor(kGraphLineColour);
    m_graphSF.SetElementLineColor(kGraphLineColour);
    m_graphBM.SetXLabel("Beam Length (cm)");
    m_graphSF.SetXLabel("Beam Length (cm)");
    m_graphBM.SetYLabel("Bending Moment (KNM)");
    m_graphSF.SetYLabel("Shear Force (KN)");
    // A metre to spare past the end.
    const double axisEnd = kCentimetresPerMetre * length + kCentimetresPerMetre;
    m_graphBM.SetRange(0, axisEnd, -largestMoment - 3, largestMoment + 3);
    m_graphSF.SetRange(0, axisEnd, -largestShear - 1, largestShear + 1);
    const std::vector<GraphPoint> moments = Outline(CSampleList::Moments(*beam).Values());
    const std::vector<GraphPoint> shears = Outline(CSampleList::Shears(*beam).Values());
    m_graphBM.SetElementWidth(kGraphLineWidth);
    m_graphSF.SetElementWidth(kGraphLineWidth);
    Plot(m_graphBM, moments);
    Plot(m_graphSF, shears);
}
