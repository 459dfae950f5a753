// The structure pass: clicked points become joints and beams, and the frame is drawn.

#include "PointMerge.h"
#include "TrabexView.h"

#include "analysis/SamplingLimits.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Points closer than this in x and in y (boundaries included) belong to one joint.
constexpr int kSnap = 10;

bool WithinSnap(CPoint a, CPoint b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x;
    const std::int64_t dy = std::int64_t{a.y} - b.y;
    return dx <= kSnap && -dx <= kSnap && dy <= kSnap && -dy <= kSnap;
}

// Why beams made from clicked points could not be kept, as the end of a sentence.
std::string FindBeamsFault(const std::vector<CBeam>& beams) {
    for (const CBeam& beam : beams) {
        if (!LengthWithinLimit(beam.GetLength())) {
            return "beam " + std::to_string(beam.GetBeam()) + " would be " +
                   FormatNumber(beam.GetLength()) +
                   " m long, and a beam may be at most 1000 m long.";
        }
    }
    return FindSamplingFault(beams);
}

} // namespace

bool CTrabexView::OnEraseBkgnd(CDC& dc) {
    dc.FillSolidRect(GetClientRect(), RGB(255, 255, 255));
    DrawBackground(dc);
    return true;
}

// A printer gets no erase of its own, so every repaint starts with the background.
void CTrabexView::OnDraw(CDC& dc) {
    OnEraseBkgnd(dc);
    if (GetDocument() == nullptr) {
        return;
    }
    ShowStructure(dc);
    if (GetDocument()->m_bLoadsComplete && !GetDocument()->m_structure.GetBeams().empty()) {
        DrawMemberLoads(dc);
    }
    DrawSupports(dc);
}

// Runs on every repaint and on "Joints Complete". Joints are built once per problem; beams are
// created once the joint coordinates have been verified, and from then on the point input is
// locked.
void CTrabexView::ShowStructure(CDC& dc) {
    CTrabexDoc& doc = *GetDocument();
    CStructure& structure = doc.m_structure;
    const std::size_t nPoints = structure.GetPoints().size();
    if (nPoints == 0 || nPoints % 2 != 0) {
        Messages().Show("Structure beam element points need to be defined with two number of mouse "
                        "clicks: \none for each end of a beam element!!!!\nPLEASE READ THE MANUAL "
                        "LOCATED ON THE HELP DROP DOWN MENU");
        return;
    }
    doc.m_bPointsComplete = true;
    MergeClickedPoints();
    if (doc.m_bJointsPending) {
        structure.BuildJoints(doc.m_bJointsPending);
    }
    if (doc.m_bShowJointLabels) {
        DrawJointLabels(dc);
    }
    dc.TextOut(635, 45, "Number Of Joints = " + std::to_string(structure.GetJoints().size()));
    if (!doc.m_bJointsVerified) {
        DrawJointMarks(dc);
        return;
    }
    if (structure.GetBeams().empty()) {
        SnapPointsToJoints();
        if (!CreateBeams()) {
            // Back to the joints, so that the next repaint does not tell it again.
            doc.m_bJointsVerified = false;
            DrawJointMarks(dc);
            return;
        }
    }
    DrawBeamsFromPoints(dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 149, 250));
    DrawJointLabels(dc);
    DrawBeamLengths(dc);
    for (CBeam& beam : structure.GetBeams()) {
        beam.OrderEnds();
    }
    m_bCreateBeams = false;
    doc.SetGeometryLock("set");
}

void CTrabexView::MergeClickedPoints() {
    MergePointsWithin(GetDocument()->m_structure.GetPoints(), kSnap);
}

// Carries joint positions corrected in the joint grid over to the clicked points.
void CTrabexView::SnapPointsToJoints() {
    CStructure& structure = GetDocument()->m_structure;
    for (const CJoint& joint : structure.GetJoints()) {
        const CPoint at = joint.GetPos();
        for (CPoint& point : structure.GetPoints()) {
            if (WithinSnap(point, at)) {
                point = at;
            }
        }
    }
}

// Beam k + 1 runs from point 2k to point 2k + 1. Points read from a file may lie far apart:
// no beam is made unless every one is as short as a problem file may hold, and all of them can
// be sampled, so that what is made can be solved, stored and opened again.
bool CTrabexView::CreateBeams() {
    if (!m_bCreateBeams) {
        return true;
    }
    CStructure& structure = GetDocument()->m_structure;
    const std::vector<CPoint>& points = structure.GetPoints();
    std::vector<CBeam>& beams = structure.GetBeams();
    beams.reserve(beams.size() + points.size() / 2);
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        CBeam& beam = beams.emplace_back(static_cast<int>(k / 2 + 1), points[k], points[k + 1]);
        beam.ComputeLength();
    }
    const std::string fault = FindBeamsFault(beams);
    if (fault.empty()) {
        return true;
    }
    beams.clear();
    Messages().Show("These points cannot make a frame: " + fault);
    return false;
}
