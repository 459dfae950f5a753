// The structure pass: clicked points become joints and beams, and the frame is drawn.

#include "PointMerge.h"
#include "TrabexView.h"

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
    if (GetDocument()->Flags().m_bLoadsComplete &&
        !GetDocument()->GetStructure().GetBeams().empty()) {
        DrawMemberLoads(dc);
    }
    DrawSupports(dc);
}

// Runs on every repaint and on "Joints Complete". Joints are built once per problem; beams are
// created once the joint coordinates have been verified, and from then on the point input is
// locked.
void CTrabexView::ShowStructure(CDC& dc) {
    CTrabexDoc& doc = *GetDocument();
    const CStructure& structure = doc.GetStructure();
    const std::size_t nPoints = structure.GetPoints().size();
    if (nPoints == 0 || nPoints % 2 != 0) {
        Messages().Show("Structure beam element points need to be defined with two number of mouse "
                        "clicks: \none for each end of a beam element!!!!\nPLEASE READ THE MANUAL "
                        "LOCATED ON THE HELP DROP DOWN MENU");
        return;
    }
    doc.MarkPointsComplete();
    MergeClickedPoints();
    doc.BuildJoints();
    if (doc.Flags().m_bShowJointLabels) {
        DrawJointLabels(dc);
    }
    dc.TextOut(635, 45, "Number Of Joints = " + std::to_string(structure.GetJoints().size()));
    if (!doc.Flags().m_bJointsVerified) {
        DrawJointMarks(dc);
        return;
    }
    if (structure.GetBeams().empty()) {
        SnapPointsToJoints();
        if (!CreateBeams()) {
            // Back to the joints, so that the next repaint does not tell it again.
            doc.UnverifyJoints();
            DrawJointMarks(dc);
            return;
        }
    }
    DrawBeamsFromPoints(dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 149, 250));
    DrawJointLabels(dc);
    DrawBeamLengths(dc);
    doc.OrderBeamEnds();
    m_bCreateBeams = false;
    doc.SetGeometryLock("set");
}

void CTrabexView::MergeClickedPoints() {
    std::vector<CPoint> points = GetDocument()->GetStructure().GetPoints();
    MergePointsWithin(points, kSnap);
    GetDocument()->MovePoints(points);
}

// Carries joint positions corrected in the joint grid over to the clicked points.
void CTrabexView::SnapPointsToJoints() {
    const CStructure& structure = GetDocument()->GetStructure();
    std::vector<CPoint> points = structure.GetPoints();
    std::vector<CPoint> joints;
    joints.reserve(structure.GetJoints().size());
    for (const CJoint& joint : structure.GetJoints()) {
        joints.push_back(joint.GetPos());
    }
    SnapPointsOnto(points, joints, kSnap);
    GetDocument()->MovePoints(points);
}

int CTrabexView::FindJointNear(CPoint point) const {
    for (const CJoint& joint : GetDocument()->GetStructure().GetJoints()) {
        if (WithinSnap(point, joint.GetPos())) {
            return joint.GetJoint();
        }
    }
    return 0;
}

// Beams are made once; what cannot make a frame is told, and no beam is made.
bool CTrabexView::CreateBeams() {
    if (!m_bCreateBeams) {
        return true;
    }
    const std::string fault = GetDocument()->CreateBeams();
    if (fault.empty()) {
        return true;
    }
    Messages().Show("These points cannot make a frame: " + fault);
    return false;
}
