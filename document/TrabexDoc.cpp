#include "TrabexDoc.h"

#include "analysis/JointIndex.h"
#include "analysis/SamplingLimits.h"
#include "model/Archive.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <utility>

namespace {

bool AllFinite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

bool AllFinite(const CPureLoads& loads) {
    return std::ranges::all_of(
        kLoadFields, [&loads](double CPureLoads::*field) { return std::isfinite(loads.*field); });
}

template <class List> auto* FindNumbered(List& list, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= list.size()
               ? &list[static_cast<std::size_t>(n - 1)]
               : nullptr;
}

// Why beams made from clicked points could not be kept, as the end of a sentence.
std::string FindBeamsFault(const std::vector<CBeam>& beams) {
    for (const CBeam& beam : beams) {
        if (!LengthWithinLimit(beam.GetLength())) {
            return "beam " + std::to_string(beam.GetBeam()) + " would be " +
                   FormatNumber(beam.GetLength()) + " m long, and a beam may be at most " +
                   FormatShortest(kMaxBeamLength) + " m long.";
        }
    }
    return FindSamplingFault(beams);
}

} // namespace

CTrabexDoc::CTrabexDoc() {
    for (const StageFlag& stage : kStageFlags) {
        this->*stage.flag = stage.initial;
    }
}

void CTrabexDoc::ModelChanged() {
    DropResults();
}

void CTrabexDoc::DropResults() {
    m_structure.DropResults();
    SetResultsRevision(0);
}

void CTrabexDoc::ResultsFound() {
    if (m_nResultsRevision == 0) {
        SetResultsRevision(++m_nLastResultsRevision);
    }
}

void CTrabexDoc::SetResultsRevision(std::uint64_t revision) noexcept {
    if (revision == m_nResultsRevision) {
        return;
    }
    m_nResultsRevision = revision;
    if (m_resultsListener) {
        m_resultsListener();
    }
}

void CTrabexDoc::SetResultsListener(std::function<void()> listener) {
    m_resultsListener = std::move(listener);
}

CBeam* CTrabexDoc::FindBeam(int nBeam) {
    return FindNumbered(m_structure.GetBeams(), nBeam);
}

void CTrabexDoc::ResetStageFlags() {
    for (const StageFlag& stage : kStageFlags) {
        if (stage.flag != &CTrabexDoc::m_bSameMaterial) {
            this->*stage.flag = stage.initial;
        }
    }
}

void CTrabexDoc::NewProblem() {
    ResetStageFlags();
    m_structure.GetProperties().clear();
    m_structure.GetJoints().clear();
    m_structure.GetPoints().clear();
    m_structure.GetBeams().clear();
    DropResults();
    SetGeometryLock("reset");
    if (m_newProblemListener) {
        m_newProblemListener();
    }
}

void CTrabexDoc::SetNewProblemListener(std::function<void()> listener) {
    m_newProblemListener = std::move(listener);
}

// Only swaps and plain assignments, so the document cannot end half replaced. The beams taken
// over were never solved; a new problem must never be analysed with the previous numbering, and
// nothing shows the previous problem's results as its own.
void CTrabexDoc::TakeOver(CTrabexDoc& fresh) noexcept {
    CStructure& source = fresh.m_structure;
    m_structure.GetBeams().swap(source.GetBeams());
    m_structure.GetJoints().swap(source.GetJoints());
    m_structure.GetProperties().swap(source.GetProperties());
    m_structure.GetPoints().swap(source.GetPoints());
    m_structure.ResetNumbering();
    m_ptOrigin = fresh.m_ptOrigin;
    m_bGeometryLocked = false;
    for (const StageFlag& stage : kStageFlags) {
        this->*stage.flag = fresh.*stage.flag;
    }
    SetResultsRevision(0);
}

void CTrabexDoc::ReplaceStructure(CStructure structure) {
    m_structure = std::move(structure);
    ModelChanged();
}

std::size_t CTrabexDoc::AddPoint(CPoint point) {
    m_structure.GetPoints().push_back(point);
    ModelChanged();
    return m_structure.GetPoints().size();
}

void CTrabexDoc::MarkPointsComplete() {
    m_bPointsComplete = true;
}

void CTrabexDoc::MovePoints(const std::vector<CPoint>& positions) {
    std::vector<CPoint>& points = m_structure.GetPoints();
    if (positions.size() != points.size() || positions == points) {
        return;
    }
    points = positions;
    ModelChanged();
}

void CTrabexDoc::BuildJoints() {
    if (m_bJointsPending) {
        m_structure.BuildJoints(m_bJointsPending);
        ModelChanged();
    }
}

// Points read from a file may lie far apart: no beam is made unless every one is as short as a
// problem file may hold, and all of them can be sampled, so that what is made can be solved,
// stored and opened again.
std::string CTrabexDoc::CreateBeams() {
    const std::vector<CPoint>& points = m_structure.GetPoints();
    std::vector<CBeam>& beams = m_structure.GetBeams();
    beams.reserve(beams.size() + points.size() / 2);
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        CBeam& beam = beams.emplace_back(static_cast<int>(k / 2 + 1), points[k], points[k + 1]);
        beam.ComputeLength();
    }
    std::string fault = FindBeamsFault(beams);
    if (!fault.empty()) {
        beams.clear();
    }
    ModelChanged();
    return fault;
}

// Ordering is idempotent: only a beam whose ends actually turn round makes its results stale.
void CTrabexDoc::OrderBeamEnds() {
    bool turned = false;
    for (CBeam& beam : m_structure.GetBeams()) {
        const CPoint end1 = beam.GetEnd1();
        beam.OrderEnds();
        turned = turned || beam.GetEnd1() != end1;
    }
    if (turned) {
        ModelChanged();
    }
}

void CTrabexDoc::SetGeometryLock(const std::string& word) {
    m_bGeometryLocked = word == "set";
}

void CTrabexDoc::SetDrawingOrigin(CPoint origin) {
    m_ptOrigin = origin;
}

void CTrabexDoc::ShowJointLabels() {
    m_bShowJointLabels = true;
}

// Every beam end and clicked point that sat on a joint goes with it, so that the frame keeps
// together; positions are looked up among the old ones only, so a joint moved onto another's
// old place carries nothing twice.
void CTrabexDoc::MoveJoints(const std::vector<CPoint>& positions) {
    std::vector<CJoint>& joints = m_structure.GetJoints();
    std::unordered_map<std::uint64_t, CPoint, PositionKeyHash> moves;
    for (std::size_t i = 0; i < std::min(positions.size(), joints.size()); ++i) {
        const CPoint from = joints[i].GetPos();
        if (from != positions[i]) {
            moves.emplace(PositionKey(from), positions[i]);
            joints[i].SetPos(positions[i].x, positions[i].y);
        }
    }
    m_bJointsVerified = true;
    if (moves.empty()) {
        return;
    }
    const auto moved = [&moves](CPoint at) {
        const auto it = moves.find(PositionKey(at));
        return it != moves.end() ? it->second : at;
    };
    for (CBeam& beam : m_structure.GetBeams()) {
        const CPoint end1 = moved(beam.GetEnd1());
        const CPoint end2 = moved(beam.GetEnd2());
        if (end1 != beam.GetEnd1() || end2 != beam.GetEnd2()) {
            beam.MoveEnds(end1, end2);
        }
    }
    for (CPoint& point : m_structure.GetPoints()) {
        point = moved(point);
    }
    ModelChanged();
}

void CTrabexDoc::ConfirmJoints() {
    m_bJointsVerified = true;
    m_bShowJointLabels = false;
}

void CTrabexDoc::UnverifyJoints() {
    m_bJointsVerified = false;
}

const CBeamProperties* CTrabexDoc::FindPropertyGroup(int nProperty) const {
    const std::vector<CBeamProperties>& groups = m_structure.GetProperties();
    const auto it = std::ranges::find_if(groups, [nProperty](const CBeamProperties& group) {
        return group.m_nProperty == nProperty;
    });
    return it != groups.end() ? &*it : nullptr;
}

void CTrabexDoc::DefinePropertyGroup(const CBeamProperties& group) {
    std::vector<CBeamProperties>& groups = m_structure.GetProperties();
    const auto it = std::ranges::find_if(
        groups, [&group](const CBeamProperties& g) { return g.m_nProperty == group.m_nProperty; });
    if (it == groups.end()) {
        groups.push_back(group);
    } else {
        *it = group;
    }
    m_bPropertiesDefined = true;
    ModelChanged();
}

void CTrabexDoc::SetSameMaterial(bool bSame) {
    m_bSameMaterial = bSame;
}

bool CTrabexDoc::AssignProperty(int nBeam, int nProperty) {
    CBeam* beam = FindBeam(nBeam);
    if (beam == nullptr) {
        return false;
    }
    beam->SetProperty(nProperty);
    ModelChanged();
    return true;
}

void CTrabexDoc::AssignPropertyToAll(int nProperty) {
    for (CBeam& beam : m_structure.GetBeams()) {
        beam.SetProperty(nProperty);
    }
    ModelChanged();
}

bool CTrabexDoc::SetBeamLength(int nBeam, double dLength) {
    CBeam* beam = FindBeam(nBeam);
    if (beam == nullptr || !std::isfinite(dLength)) {
        return false;
    }
    beam->SetLength(dLength);
    ModelChanged();
    return true;
}

bool CTrabexDoc::ApplyLoads(const CConfirmedLoads& confirmed) {
    CBeam* beam = FindBeam(confirmed.nBeam);
    if (beam == nullptr || !std::isfinite(confirmed.dLength) || !AllFinite(confirmed.loads)) {
        return false;
    }
    beam->GetLoads().push_back(confirmed.loads);
    beam->SetLength(confirmed.dLength);
    m_bLoadsDefined = true;
    ModelChanged();
    return true;
}

bool CTrabexDoc::UnloadBeam(int nBeam) {
    CBeam* beam = FindBeam(nBeam);
    if (beam == nullptr) {
        return false;
    }
    beam->GetLoads().clear();
    ModelChanged();
    return true;
}

bool CTrabexDoc::ApplySupports(const CConfirmedSupports& confirmed) {
    CBeam* beam = FindBeam(confirmed.nBeam);
    CJoint* joint = FindNumbered(m_structure.GetJoints(), confirmed.nJoint);
    if (beam == nullptr || (confirmed.nJoint != 0 && joint == nullptr) ||
        !AllFinite({confirmed.dCouple, confirmed.dVertLoad, confirmed.dHorizLoad})) {
        return false;
    }
    beam->SetEnd1Cond(confirmed.strEnd1);
    beam->SetEnd2Cond(confirmed.strEnd2);
    if (joint != nullptr) {
        joint->SetCouple(confirmed.dCouple);
        joint->SetVertLoad(confirmed.dVertLoad);
        joint->SetHorizLoad(confirmed.dHorizLoad);
    }
    m_bSupportsDefined = true;
    ModelChanged();
    return true;
}

void CTrabexDoc::MarkSupportsDrawn() {
    m_bSupportsNotDrawn = false;
}

void CTrabexDoc::ForgetNumbering() {
    m_structure.ResetNumbering();
}

void CTrabexDoc::CompleteLoads() {
    m_bLoadsComplete = true;
    m_bBMDShown = false;
    m_bSFDShown = false;
}

bool CTrabexDoc::SampleBendingMoments() {
    return m_structure.SampleBendingMoments();
}

bool CTrabexDoc::SampleShearForces() {
    return m_structure.SampleShearForces();
}

std::vector<CBeamSamples> CTrabexDoc::SummariseSamples(CStructure::Extremes extremes) {
    return m_structure.SummariseSamples(extremes);
}

void CTrabexDoc::MarkBendingMomentsShown() {
    m_bBMDShown = true;
}

void CTrabexDoc::MarkShearForcesShown() {
    m_bSFDShown = true;
}

void CTrabexDoc::RefuseResults() {
    m_bLoadsComplete = false;
    DropResults();
}

// The structure's lists, the drawing origin, then the stage flags in their file order.
void CTrabexDoc::Serialize(CArchive& ar) {
    m_structure.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_ptOrigin;
        for (const StageFlag& stage : kStageFlags) {
            ar << this->*stage.flag;
        }
    } else {
        ar >> m_ptOrigin;
        for (const StageFlag& stage : kStageFlags) {
            ar >> this->*stage.flag;
        }
    }
}
