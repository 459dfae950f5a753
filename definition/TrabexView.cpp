#include "TrabexView.h"

#include "JointGridDlg.h"
#include "LoadsDlg.h"
#include "PropertiesDlg.h"
#include "SupportDlg.h"
#include "document/StructureExtent.h"
#include "document/TrabexDoc.h"
#include "platform/DC.h"
#include "platform/MessageSink.h"
#include "platform/ViewHost.h"
#include "res/resource.h"

#include <string>

namespace {

constexpr int kMargin = 40;     // the drawing area lies this far inside the client area
constexpr int kRightStrip = 44; // and clicks are not taken this close to its right edge
constexpr int kClickMark = 6;   // half the width of the mark a click leaves
constexpr int kClickStrike = 4; // the stroke through a mark runs this far each way
constexpr COLORREF kClickRed = RGB(255, 0, 0);
constexpr COLORREF kNoJointOrange = RGB(255, 140, 0);

} // namespace

std::span<const CCmdEntry> CTrabexView::GetMessageMap() const {
    static const CCmdEntry map[] = {
        CCmdEntry::Command(ID_FILE_NEW, &CTrabexView::OnFileNew),
        CCmdEntry::Command(ID_FILE_PRINT, &CTrabexView::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_DIRECT, &CTrabexView::OnFilePrint),
        CCmdEntry::Command(ID_FILE_PRINT_PREVIEW, &CTrabexView::OnFilePrintPreview),
        CCmdEntry::Command(ID_POINTS_DONE, &CTrabexView::OnPointsDone),
        CCmdEntry::Command(ID_JointsMenu, &CTrabexView::OnJointsMenu),
        CCmdEntry::Command(ID_PROPERTIES, &CTrabexView::OnProperties),
        CCmdEntry::Command(ID_DEFINE_LOAD, &CTrabexView::OnDefineLoad),
        CCmdEntry::Command(ID_LOADSCOMPLETE, &CTrabexView::OnLoadsComplete),
        CCmdEntry::Command(ID_SUPPORT, &CTrabexView::OnSupport),
        CCmdEntry::Command(ID_DRAWSUPPORT, &CTrabexView::OnDrawSupport),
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

CRect CTrabexView::DrawingArea() const {
    const CRect client = GetClientRect();
    return CRect{client.left + kMargin, client.top + kMargin, client.right - kMargin,
                 client.bottom - kMargin};
}

CRect CTrabexView::ClickArea() const {
    CRect area = DrawingArea();
    area.right -= kRightStrip;
    return area;
}

// A click only records its point and marks it on the window; joints and beams come from the
// structure pass, so a click never brings up the structure pass's message. Once the joints are
// built no click makes a new one, so from then on the user is told where each click goes: onto
// a joint, or nowhere, with a mark of its own so that the orphan end is seen at once rather than
// when a solve refuses it.
void CTrabexView::OnLButtonDown(unsigned nFlags, CPoint point) {
    CTrabexDoc* pDoc = GetDocument();
    const CRect area = ClickArea();
    const bool bInside = point.x >= area.left && point.x < area.right && point.y >= area.top &&
                         point.y < area.bottom;
    if (pDoc == nullptr || GetHost() == nullptr || pDoc->Flags().m_bGeometryLocked || !bInside) {
        return;
    }
    const bool bJointsBuilt = !pDoc->Flags().m_bJointsPending;
    const int nJoint = bJointsBuilt ? FindJointNear(point) : 0;
    const bool bMakesNoJoint = bJointsBuilt && nJoint == 0;
    std::size_t nPoints = 0;
    GetHost()->DrawOnWindow([&](CDC& dc) {
        DrawClickMark(dc, point, bMakesNoJoint);
        nPoints = pDoc->AddPoint(point);
        dc.TextOut(area.right - 75, 14, "There are " + std::to_string(nPoints) + " Points");
    });
    if (bJointsBuilt) {
        TellWhereTheClickGoes(nPoints, nJoint);
    }
    CView::OnLButtonDown(nFlags, point);
}

// A hollow circle; one that will make no joint is orange and struck through, so that it differs
// from the others in shape as well as in colour.
void CTrabexView::DrawClickMark(CDC& dc, CPoint point, bool bMakesNoJoint) {
    const CSymbolScope symbol(dc, point);
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 3, bMakesNoJoint ? kNoJointOrange : kClickRed});
    CSelectObject<CBrush> hollow(dc, CBrush::Hollow());
    dc.Ellipse(point.x - kClickMark, point.y - kClickMark, point.x + kClickMark,
               point.y + kClickMark);
    if (bMakesNoJoint) {
        // Thinner than the ring, so that the ring stays open on both sides of it.
        CSelectObject<CPen> strike(dc, CPen{PS_SOLID, 2, kNoJointOrange});
        dc.MoveTo(point.x - kClickStrike, point.y - kClickStrike);
        dc.LineTo(point.x + kClickStrike, point.y + kClickStrike);
    }
}

void CTrabexView::TellWhereTheClickGoes(std::size_t nPoint, int nJoint) {
    const std::string point = "Point " + std::to_string(nPoint);
    if (nJoint != 0) {
        GetHost()->ShowStatusText(point + " lies on joint " + std::to_string(nJoint) + ".");
        return;
    }
    GetHost()->ShowStatusText(point + " will not become a joint: the joints are already built. "
                                      "Click on a joint, or start again with File New.");
}

// The view answers these only while it is active, so "active" is already given here.
void CTrabexView::OnUpdatePointsDone(CCmdUI& ui) {
    ui.Enable(true);
}

void CTrabexView::OnUpdateProperties(CCmdUI& ui) {
    ui.Enable(true);
}

void CTrabexView::OnUpdateJointsMenu(CCmdUI& ui) {
    ui.Enable(GetDocument()->Flags().m_bPointsComplete);
}

void CTrabexView::OnUpdateJointsVerifiedStage(CCmdUI& ui) {
    ui.Enable(GetDocument()->Flags().m_bJointsVerified);
}

void CTrabexView::OnFileNew() {
    Messages().Show("NOTE: You can not load previous data from the file after this\n"
                    "procedure!! Define new Problem Or load another Job specification.");
    GetDocument()->NewProblem();
    m_bCreateBeams = true;
    Invalidate(true);
}

// The pass draws straight onto the window, over what it shows; the next repaint replaces it.
void CTrabexView::OnPointsDone() {
    if (GetHost() != nullptr) {
        GetHost()->DrawOnWindow([this](CDC& dc) { ShowStructure(dc); });
    }
}

// The first repaint comes while the dialog is open, so the joint labels stand behind it.
void CTrabexView::OnJointsMenu() {
    GetDocument()->ShowJointLabels();
    Invalidate(true);
    RunJointGridDialog();
    Invalidate(true);
}

void CTrabexView::OnProperties() {
    RunPropertiesDialog();
}

void CTrabexView::OnDefineLoad() {
    const std::optional<CConfirmedLoads> confirmed = RunLoadsDialog();
    if (confirmed) {
        GetDocument()->ApplyLoads(*confirmed);
    }
}

void CTrabexView::OnLoadsComplete() {
    CTrabexDoc& doc = *GetDocument();
    doc.CompleteLoads();
    Invalidate(true);
    if (doc.Flags().m_bSupportsNotDrawn) {
        Messages().Show("PLEASE DEFINE SUPPORTS BEFORE PROGRESSING FURTHER!");
    }
}

// The numbering of the unknowns is built afresh by the next analysis, whatever the dialog
// returned. The new supports appear at the next repaint; while the dialog is open the beam ends
// carry their numbers, laid over the picture so that closing the dialog needs no repaint.
void CTrabexView::OnSupport() {
    CTrabexDoc& doc = *GetDocument();
    if (doc.GetStructure().GetBeams().empty()) {
        return;
    }
    std::optional<CConfirmedSupports> confirmed;
    {
        const CScopedOverlay endNumbers(GetHost(), [this](CDC& dc) { DrawEndNumbers(dc); });
        confirmed = RunSupportDialog();
    }
    if (confirmed) {
        doc.ApplySupports(*confirmed);
    }
    doc.ForgetNumbering();
}

void CTrabexView::OnDrawSupport() {
    GetDocument()->MarkSupportsDrawn();
    Invalidate(true);
}

// The joint grid dialog: its Update and OK verify the joints, its OK hides the labels again.
void CTrabexView::RunJointGridDialog() {
    CJointGridDlg dlg(*GetDocument(), DrawingArea());
    dlg.DoModal(GetDialogRunner());
}

// The properties dialog stores the property groups itself.
void CTrabexView::RunPropertiesDialog() {
    CPropertiesDlg dlg(*GetDocument());
    dlg.DoModal(GetDialogRunner());
}

// The loads dialog starts with a fresh load set; its OK gives the beam number, the beam length
// and the set. When the user chose not to add the loads that Query Beam showed once more, only
// the length is taken.
std::optional<CConfirmedLoads> CTrabexView::RunLoadsDialog() {
    CLoadsDlg dlg(*GetDocument());
    if (dlg.DoModal(GetDialogRunner()) != IDOK) {
        return std::nullopt;
    }
    if (!dlg.m_bAddLoadSet) {
        GetDocument()->SetBeamLength(dlg.m_nBeam, dlg.m_dLength);
        return std::nullopt;
    }
    return CConfirmedLoads{dlg.m_nBeam, dlg.m_dLength, dlg.GetLoadSet()};
}

// The supports dialog; its OK gives the beam, its end conditions, and a joint with its loads.
std::optional<CConfirmedSupports> CTrabexView::RunSupportDialog() {
    CSupportDlg dlg(*GetDocument());
    if (dlg.DoModal(GetDialogRunner()) != IDOK) {
        return std::nullopt;
    }
    return CConfirmedSupports{dlg.m_nBeam,   dlg.m_strEnd1,   dlg.m_strEnd2,   dlg.m_nJoint,
                              dlg.m_dCouple, dlg.m_dVertLoad, dlg.m_dHorizLoad};
}

std::optional<CRect> CTrabexView::GetDrawingExtent() const {
    if (GetDocument() == nullptr) {
        return std::nullopt;
    }
    return StructureExtent(GetDocument()->GetStructure());
}
