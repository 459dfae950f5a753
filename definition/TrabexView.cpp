#include "TrabexView.h"

#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/MessageSink.h"
#include "res/resource.h"

std::span<const CCmdEntry> CTrabexView::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_FILE_NEW, &CTrabexView::OnFileNew),
        CCmdEntry::Command(ID_FILE_PRINT, &CTrabexView::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_DIRECT, &CTrabexView::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_PREVIEW, &CTrabexView::OnFilePrintPreview),
        CCmdEntry::Update(ID_POINTS_DONE, &CTrabexView::OnUpdatePointsDone),
        CCmdEntry::Update(ID_PROPERTIES, &CTrabexView::OnUpdateProperties),
        CCmdEntry::Update(ID_JointsMenu, &CTrabexView::OnUpdateJointsMenu),
        CCmdEntry::Update(ID_DEFINE_LOAD, &CTrabexView::OnUpdateJointsVerifiedStage),
        CCmdEntry::Update(ID_LOADSCOMPLETE, &CTrabexView::OnUpdateJointsVerifiedStage),
        CCmdEntry::Update(ID_SUPPORT, &CTrabexView::OnUpdateJointsVerifiedStage),
        CCmdEntry::Update(ID_DRAWSUPPORT, &CTrabexView::OnUpdateJointsVerifiedStage),
    };
    return map;
}

// The view answers these only while it is active, so "active" is already given here.
void CTrabexView::OnUpdatePointsDone(CCmdUI& ui) {
    ui.Enable(true);
}

void CTrabexView::OnUpdateProperties(CCmdUI& ui) {
    ui.Enable(true);
}

void CTrabexView::OnUpdateJointsMenu(CCmdUI& ui) {
    ui.Enable(GetDocument()->m_bPointsComplete);
}

void CTrabexView::OnUpdateJointsVerifiedStage(CCmdUI& ui) {
    ui.Enable(GetDocument()->m_bJointsVerified);
}

void CTrabexView::OnFileNew() {
    if (GetMessages() != nullptr) {
        GetMessages()->Show("NOTE: You can not load previous data from the file after this\n"
                            "procedure!! Define new Problem Or load another Job specification.");
    }
    CTrabexDoc& doc = *GetDocument();
    doc.ResetStageFlags();
    m_bCreateBeams = true;

    CStructure& structure = doc.m_structure;
    structure.GetProperties().clear();
    structure.GetDofJoints().clear();
    structure.GetJoints().clear();
    structure.GetPoints().clear();
    structure.GetBeams().clear();

    doc.SetGeometryLock("reset");
    Invalidate(true);
}

bool CTrabexView::OnEraseBkgnd(CDC& dc) {
    DrawBackground(dc);
    return true;
}

void CTrabexView::OnDraw(CDC& dc) {
    DrawBackground(dc);
    DrawBeams(dc);
}

// The titles and the origin; the metre grid joins them later.
void CTrabexView::DrawBackground(CDC& dc) {
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, RGB(255, 255, 255));
    const CRect area{client.left + 40, client.top + 40, client.right - 40, client.bottom - 40};
    const int centreX = (area.left + area.right) / 2;
    const int centreY = (area.top + area.bottom) / 2;
    {
        CSelectObject<CFont> font(dc, CFont::Point(90, "Verdana"));
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.SetTextColor(RGB(0, 0, 230));
        dc.TextOut(centreX, 12, "Structural Steel Analysis & Design Frame-Works:");
        dc.TextOut(centreX, area.bottom + 14, "Width in metres");
        CFont upward = CFont::Sized(14, "Verdana", 900);
        CSelectObject<CFont> up(dc, upward);
        dc.TextOut(0, centreY, "Height in metres");
    }
    GetDocument()->m_ptOrigin = CPoint{area.left, area.bottom};
}

// The page shows the screen picture, 1000 logical units across its smaller side.
void CTrabexView::OnPrint(CDC& dc, CPrintInfo& info) {
    dc.SetIsotropicMapping(CSize{1000, 1000}, CSize{info.m_rectDraw.right, info.m_rectDraw.bottom});
    CView::OnPrint(dc, info);
}

// Until the full picture of the frame is drawn here, a loaded problem shows its members as
// plain lines between their clicked points.
void CTrabexView::DrawBeams(CDC& dc) {
    const auto& points = GetDocument()->m_structure.GetPoints();
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        dc.MoveTo(points[k].x, points[k].y);
        dc.LineTo(points[k + 1].x, points[k + 1].y);
    }
}
