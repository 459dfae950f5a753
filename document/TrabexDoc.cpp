/*
 * Carries out each user operation on the problem. Operations that edit the model do it inside the
 * holder's ChangeModel, which drops the results when the edit ends; operations that only record
 * progress set stage flags or the drawing origin directly. Beam and joint numbers are looked up
 * from 1, and an operation refuses a number outside its list or a value that is not finite before
 * it enters ChangeModel. Several operations first compare the model with what is asked and skip
 * ChangeModel when nothing would change, so the results survive. Numbering, sampling and
 * summarising reach the structure through ForAnalysis and leave the model as it is.
 */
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

// False as soon as one value is NaN or infinite.
bool AllFinite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double v) { return std::isfinite(v); });
}

// Reads each field named in kLoadFields through its member pointer.
bool AllFinite(const CPureLoads& loads) {
    return std::ranges::all_of(
        kLoadFields, [&loads](double CPureLoads::*field) { return std::isfinite(loads.*field); });
}

// With three items, 1 gives the first and 3 the last; 0, 4 or a negative number gives null. The
// pointer is into the list and holds only while the list is not resized.
template <class List> auto* FindNumbered(List& list, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= list.size()
               ? &list[static_cast<std::size_t>(n - 1)]
               : nullptr;
}

// Beam nBeam changed as `change` says; false, and nothing changed, when there is no such beam.
template <class Change> bool ChangeBeam(CStructureHolder& structure, int nBeam, Change change) {
    // Looked up in the const model first, so that a missing beam never enters ChangeModel, which
    // would drop the results although nothing changed.
    if (FindNumbered(structure.Get().GetBeams(), nBeam) == nullptr) {
        return false;
    }
    // Looked up again because only the lambda gets the structure it may change.
    structure.ChangeModel([&](CStructure& s) { change(*FindNumbered(s.GetBeams(), nBeam)); });
    return true;
}

// OrderEnds would leave the beam as it is: its ends in order and its drawing points on them.
bool EndsOrdered(const CBeam& beam) {
    return beam.EndsInOrder() && beam.GetDraw1() == beam.GetEnd1() &&
           beam.GetDraw2() == beam.GetEnd2();
}

// Why beams made from clicked points could not be kept, as the end of a sentence.
std::string FindBeamsFault(const std::vector<CBeam>& beams) {
    // Lengths are checked for every beam before sampling, so the first beam in list order that is
    // too long is the one named.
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

void CTrabexDoc::NewProblem() {
    // The Same/Different choice survives; every other flag goes back to its StageFlags default.
    const bool sameMaterial = m_flags.m_bSameMaterial;
    m_flags = StageFlags{};
    m_flags.m_bSameMaterial = sameMaterial;
    // Cleared inside ChangeModel, so the old results and the results number go with the lists.
    m_structure.ChangeModel([](CStructure& s) {
        s.GetProperties().clear();
        s.GetJoints().clear();
        s.GetPoints().clear();
        s.GetBeams().clear();
    });
    // Called after the reset, so the listener sees the empty problem.
    if (m_newProblemListener) {
        m_newProblemListener();
    }
}

void CTrabexDoc::SetNewProblemListener(std::function<void()> listener) {
    m_newProblemListener = std::move(listener);
}

// Only swaps and plain assignments, so the document cannot end half replaced. A new problem must
// never be analysed with the previous numbering, nor shown with the previous results.
void CTrabexDoc::TakeOver(CTrabexDoc& fresh) noexcept {
    // Both holders change, so both drop their results and go back to number 0; the swaps leave
    // this problem's old lists in `fresh`.
    m_structure.ChangeModel([&fresh](CStructure& s) {
        fresh.m_structure.ChangeModel([&s](CStructure& source) {
            s.GetBeams().swap(source.GetBeams());
            s.GetJoints().swap(source.GetJoints());
            s.GetProperties().swap(source.GetProperties());
            s.GetPoints().swap(source.GetPoints());
        });
    });
    // The flags are copied as `fresh` read them; the point lock is cleared because no file holds
    // it and the definition view sets it again.
    m_ptOrigin = fresh.m_ptOrigin;
    m_flags = fresh.m_flags;
    m_flags.m_bGeometryLocked = false;
}

void CTrabexDoc::ReplaceStructure(CStructure structure) {
    m_structure.ChangeModel([&structure](CStructure& s) { s = std::move(structure); });
}

std::size_t CTrabexDoc::AddPoint(CPoint point) {
    m_structure.ChangeModel([point](CStructure& s) { s.GetPoints().push_back(point); });
    // The count is also the number of the point just added, e.g. 3 after the third click.
    return GetStructure().GetPoints().size();
}

void CTrabexDoc::MarkPointsComplete() {
    m_flags.m_bPointsComplete = true;
}

void CTrabexDoc::MovePoints(const std::vector<CPoint>& positions) {
    const std::vector<CPoint>& points = GetStructure().GetPoints();
    // A list of another size is ignored, and an unchanged list skips ChangeModel so the results
    // stay.
    if (positions.size() != points.size() || positions == points) {
        return;
    }
    m_structure.ChangeModel([&positions](CStructure& s) { s.GetPoints() = positions; });
}

void CTrabexDoc::BuildJoints() {
    // Once the flag is false, later calls leave the joints and the results as they are.
    if (m_flags.m_bJointsPending) {
        m_structure.ChangeModel([this](CStructure& s) { s.BuildJoints(m_flags.m_bJointsPending); });
    }
}

// Points read from a file may lie far apart: no beam is made unless every one is as short as a
// problem file may hold, and all of them can be sampled, so that what is made can be solved,
// stored and opened again.
std::string CTrabexDoc::CreateBeams() {
    std::string fault;
    m_structure.ChangeModel([&fault](CStructure& s) {
        const std::vector<CPoint>& points = s.GetPoints();
        std::vector<CBeam>& beams = s.GetBeams();
        beams.reserve(beams.size() + points.size() / 2);
        // Points pair as 0-1, 2-3 and so on; with five points, beams 1 and 2 are made and point 4
        // is left over. Writing k + 1 < size keeps the loop from running on an empty list.
        for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
            // Point pair k = 4, 5 makes beam 3.
            CBeam& beam = beams.emplace_back(static_cast<int>(k / 2 + 1), points[k], points[k + 1]);
            beam.ComputeLength();
        }
        // On any fault the whole beam list is emptied, so no partial set of beams stays.
        fault = FindBeamsFault(beams);
        if (!fault.empty()) {
            beams.clear();
        }
    });
    return fault;
}

// Ordering is idempotent: only a beam that actually changes makes the results stale.
void CTrabexDoc::OrderBeamEnds() {
    // Checked on the const model, so a list already in order keeps its results.
    if (std::ranges::all_of(GetStructure().GetBeams(), EndsOrdered)) {
        return;
    }
    m_structure.ChangeModel([](CStructure& s) {
        for (CBeam& beam : s.GetBeams()) {
            beam.OrderEnds();
        }
    });
}

void CTrabexDoc::SetGeometryLock(const std::string& word) {
    // Only the exact word "set" locks; "Set" or " set" unlocks.
    m_flags.m_bGeometryLocked = word == "set";
}

void CTrabexDoc::SetDrawingOrigin(CPoint origin) {
    m_ptOrigin = origin;
}

void CTrabexDoc::ShowJointLabels() {
    m_flags.m_bShowJointLabels = true;
}

// Every beam end and clicked point that sat on a joint goes with it, so that the frame keeps
// together; positions are looked up among the old ones only, so a joint moved onto another's
// old place carries nothing twice.
void CTrabexDoc::MoveJoints(const std::vector<CPoint>& positions) {
    // Set before the early return, so closing the grid with no joint moved still counts as
    // verifying.
    m_flags.m_bJointsVerified = true;
    const std::vector<CJoint>& joints = GetStructure().GetJoints();
    // Keyed by old positions only; a joint left where it was adds no entry.
    std::unordered_map<std::uint64_t, CPoint, PositionKeyHash> moves;
    // Only as many entries as both lists have are used; extra positions or extra joints are
    // ignored.
    for (std::size_t i = 0; i < std::min(positions.size(), joints.size()); ++i) {
        const CPoint from = joints[i].GetPos();
        if (from != positions[i]) {
            // If two joints share an old position, emplace keeps the move of the first.
            moves.emplace(PositionKey(from), positions[i]);
        }
    }
    if (moves.empty()) {
        return;
    }
    // E.g. a joint moved from (100, 370) to (100, 360): an end at (100, 370) goes to (100, 360),
    // while a point already at (100, 360) is not an old joint place and stays.
    const auto moved = [&moves](CPoint at) {
        const auto it = moves.find(PositionKey(at));
        return it != moves.end() ? it->second : at;
    };
    m_structure.ChangeModel([&](CStructure& s) {
        std::vector<CJoint>& movedJoints = s.GetJoints();
        for (std::size_t i = 0; i < std::min(positions.size(), movedJoints.size()); ++i) {
            movedJoints[i].SetPos(positions[i].x, positions[i].y);
        }
        for (CBeam& beam : s.GetBeams()) {
            const CPoint end1 = moved(beam.GetEnd1());
            const CPoint end2 = moved(beam.GetEnd2());
            // MoveEnds runs only for a beam with an end on a moved joint.
            if (end1 != beam.GetEnd1() || end2 != beam.GetEnd2()) {
                beam.MoveEnds(end1, end2);
            }
        }
        for (CPoint& point : s.GetPoints()) {
            point = moved(point);
        }
    });
}

void CTrabexDoc::ConfirmJoints() {
    m_flags.m_bJointsVerified = true;
    // Labels are hidden once the grid is accepted.
    m_flags.m_bShowJointLabels = false;
}

void CTrabexDoc::UnverifyJoints() {
    m_flags.m_bJointsVerified = false;
}

const CBeamProperties* CTrabexDoc::FindPropertyGroup(int nProperty) const {
    const std::vector<CBeamProperties>& groups = GetStructure().GetProperties();
    // The first group with the number wins if several share it.
    const auto it = std::ranges::find_if(groups, [nProperty](const CBeamProperties& group) {
        return group.m_nProperty == nProperty;
    });
    return it != groups.end() ? &*it : nullptr;
}

void CTrabexDoc::DefinePropertyGroup(const CBeamProperties& group) {
    m_structure.ChangeModel([&group](CStructure& s) {
        std::vector<CBeamProperties>& groups = s.GetProperties();
        const auto it = std::ranges::find_if(groups, [&group](const CBeamProperties& g) {
            return g.m_nProperty == group.m_nProperty;
        });
        if (it == groups.end()) {
            groups.push_back(group);
        } else {
            *it = group;
        }
    });
    // Set only after the change has gone through without an exception.
    m_flags.m_bPropertiesDefined = true;
}

void CTrabexDoc::SetSameMaterial(bool bSame) {
    m_flags.m_bSameMaterial = bSame;
}

bool CTrabexDoc::AssignProperty(int nBeam, int nProperty) {
    return ChangeBeam(m_structure, nBeam,
                      [nProperty](CBeam& beam) { beam.SetProperty(nProperty); });
}

void CTrabexDoc::AssignPropertyToAll(int nProperty) {
    m_structure.ChangeModel([nProperty](CStructure& s) {
        for (CBeam& beam : s.GetBeams()) {
            beam.SetProperty(nProperty);
        }
    });
}

bool CTrabexDoc::SetBeamLength(int nBeam, double dLength) {
    // The && refuses a non-finite length before the lookup, so ChangeBeam never runs for it.
    return std::isfinite(dLength) &&
           ChangeBeam(m_structure, nBeam, [dLength](CBeam& beam) { beam.SetLength(dLength); });
}

bool CTrabexDoc::ApplyLoads(const CConfirmedLoads& confirmed) {
    // Every value is checked before ChangeBeam, so a refused set changes nothing and keeps the
    // results.
    if (!std::isfinite(confirmed.dLength) || !AllFinite(confirmed.loads)) {
        return false;
    }
    // The set is appended after the beam's earlier sets, while the length replaces the old one.
    const auto load = [&confirmed](CBeam& beam) {
        beam.GetLoads().push_back(confirmed.loads);
        beam.SetLength(confirmed.dLength);
    };
    if (!ChangeBeam(m_structure, confirmed.nBeam, load)) {
        return false;
    }
    // The problem counts as loaded only once a set has been applied.
    m_flags.m_bLoadsDefined = true;
    return true;
}

bool CTrabexDoc::UnloadBeam(int nBeam) {
    return ChangeBeam(m_structure, nBeam, [](CBeam& beam) { beam.GetLoads().clear(); });
}

bool CTrabexDoc::ApplySupports(const CConfirmedSupports& confirmed) {
    const CStructure& structure = GetStructure();
    // Joint 0 means no joint load; any other number must name a joint. Every check comes before
    // ChangeModel, so a refusal keeps the results.
    if (FindNumbered(structure.GetBeams(), confirmed.nBeam) == nullptr ||
        (confirmed.nJoint != 0 &&
         FindNumbered(structure.GetJoints(), confirmed.nJoint) == nullptr) ||
        !AllFinite({confirmed.dCouple, confirmed.dVertLoad, confirmed.dHorizLoad})) {
        return false;
    }
    m_structure.ChangeModel([&confirmed](CStructure& s) {
        CBeam& beam = *FindNumbered(s.GetBeams(), confirmed.nBeam);
        beam.SetEnd1Cond(confirmed.strEnd1);
        beam.SetEnd2Cond(confirmed.strEnd2);
        // For joint 0 FindNumbered gives null, so only the beam's end conditions change.
        if (CJoint* joint = FindNumbered(s.GetJoints(), confirmed.nJoint)) {
            joint->SetCouple(confirmed.dCouple);
            joint->SetVertLoad(confirmed.dVertLoad);
            joint->SetHorizLoad(confirmed.dHorizLoad);
        }
    });
    m_flags.m_bSupportsDefined = true;
    return true;
}

void CTrabexDoc::MarkSupportsDrawn() {
    m_flags.m_bSupportsNotDrawn = false;
}

void CTrabexDoc::ForgetNumbering() {
    // ForAnalysis leaves the model and its results in place; only the numbering is reset.
    m_structure.ForAnalysis().ResetNumbering();
}

void CTrabexDoc::CompleteLoads() {
    // Both diagram flags are cleared, so each distribution must be viewed again after new loads.
    m_flags.m_bLoadsComplete = true;
    m_flags.m_bBMDShown = false;
    m_flags.m_bSFDShown = false;
}

bool CTrabexDoc::SampleBendingMoments() {
    // Through ForAnalysis, so the samples are written into the beams without dropping the
    // solution.
    return m_structure.ForAnalysis().SampleBendingMoments();
}

bool CTrabexDoc::SampleShearForces() {
    return m_structure.ForAnalysis().SampleShearForces();
}

std::vector<CBeamSamples> CTrabexDoc::SummariseSamples(CStructure::Extremes extremes) {
    return m_structure.ForAnalysis().SummariseSamples(extremes);
}

void CTrabexDoc::MarkBendingMomentsShown() {
    m_flags.m_bBMDShown = true;
}

void CTrabexDoc::MarkShearForcesShown() {
    m_flags.m_bSFDShown = true;
}

void CTrabexDoc::SetResultsListener(std::function<void()> listener) {
    m_structure.SetResultsListener(std::move(listener));
}

void CTrabexDoc::RefuseResults() {
    // Clearing the flag stops the analysis until CompleteLoads runs again; DropResults sets the
    // results number back to 0.
    m_flags.m_bLoadsComplete = false;
    m_structure.DropResults();
}

// The structure's lists, the drawing origin, then the stage flags in their file order.
void CTrabexDoc::Serialize(CArchive& ar) {
    // Loading goes through the holder's ChangeModel, so the results are dropped. The point lock is
    // not in kStageFlags, so it is neither written nor read and keeps its value when a file is
    // loaded.
    m_structure.Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_ptOrigin;
        for (bool StageFlags::*flag : kStageFlags) {
            ar << m_flags.*flag;
        }
    } else {
        ar >> m_ptOrigin;
        for (bool StageFlags::*flag : kStageFlags) {
            ar >> m_flags.*flag;
        }
    }
}
