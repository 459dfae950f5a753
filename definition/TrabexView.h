#pragma once

#include "document/ConfirmedInput.h"
#include "platform/DocumentView.h"
#include "platform/Types.h"

#include <cstddef>
#include <optional>

class CBeam;
class CDC;
class CTrabexDoc;

// The problem-definition view: the frame is clicked in here, two clicks per beam, and the
// definition stages are run from its commands. Every repaint runs the structure pass, which
// turns the clicked points into joints and beams, and draws the frame with its loads and
// supports over a metre grid, 10 pixels to the metre.
class CTrabexView : public CDocumentView<CTrabexDoc> {
public:
    // Mouse input and painting.
    void OnLButtonDown(unsigned nFlags, CPoint point) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnDraw(CDC& dc) override;
    void OnPrint(CDC& dc, CPrintInfo& info) override;
    std::optional<CRect> GetDrawingExtent() const override;

    // The view's commands.
    void OnFileNew();
    void OnPointsDone();
    void OnJointsMenu();
    void OnProperties();
    void OnDefineLoad();
    void OnLoadsComplete();
    void OnSupport();
    void OnDrawSupport();

    void OnUpdatePointsDone(CCmdUI& ui);
    void OnUpdateProperties(CCmdUI& ui);
    void OnUpdateJointsMenu(CCmdUI& ui);
    void OnUpdateJointsVerifiedStage(CCmdUI& ui);

    // The structure pass and its steps.
    void ShowStructure(CDC& dc);
    void MergeClickedPoints();
    void SnapPointsToJoints();
    // False, with the user told why, when the points make beams no problem may hold.
    bool CreateBeams();

    // The picture.
    void DrawBackground(CDC& dc);
    void DrawBeam(int x1, int y1, int x2, int y2, int nBeam, CDC& dc);
    void DrawJointLabels(CDC& dc);

    // The load, support and joint-load symbols.
    void DrawMemberLoads(CDC& dc);
    void DrawUniformLoad(CDC& dc, double xA, double yA, double xB, double yB, double dValue);
    void DrawPointLoad(CDC& dc, double xP1, double yP1, double xP2, double yP2, double xP3,
                       double yP3, double xP4, double yP4, double xP5, double yP5, double dValue);
    void DrawInclinedPointLoad(CDC& dc, int x1, int y1, int x2, int y2, double dPos, double dValue,
                               double dSin, double dCos);
    void DrawInclinedUniformLoad(CDC& dc, int x1, int y1, int x2, int y2, double dFrom, double dTo,
                                 double dValue, double dSin, double dCos);
    void DrawSupports(CDC& dc);
    // A small "1" and "2" beside the two ends of every beam, laid over the window while the
    // supports dialog is open, where the end conditions are typed by end number.
    void DrawEndNumbers(CDC& dc);

    // The drawing area: the client rectangle less 40 pixels on every side.
    CRect DrawingArea() const;
    // Where a click counts: the drawing area less a further 44 pixels on the right; the left and
    // top edges belong to it, the right and bottom edges do not.
    CRect ClickArea() const;

    // The number of the joint a click at this point ends on once the joints are built: the
    // first joint within the snapping distance, as the snapping after verification finds it;
    // 0 when there is none.
    int FindJointNear(CPoint point) const;

    // Beams still have to be created from the clicked points.
    bool m_bCreateBeams = true;

protected:
    std::span<const CCmdEntry> GetMessageMap() const override;

    // The four input dialogs, each constructed and run modally at the one place below; what its
    // OK leaves behind is returned, and the commands store it. Until the dialogs exist each one
    // behaves as if closed with Cancel.
    virtual void RunJointGridDialog();
    virtual void RunPropertiesDialog();
    virtual std::optional<CConfirmedLoads> RunLoadsDialog();
    virtual std::optional<CConfirmedSupports> RunSupportDialog();

private:
    void DrawClickMark(CDC& dc, CPoint point, bool bMakesNoJoint);
    void TellWhereTheClickGoes(std::size_t nPoint, int nJoint);
    void DrawGrid(CDC& dc, const CRect& area);
    void DrawBeamsFromPoints(CDC& dc);
    void DrawJointMarks(CDC& dc);
    void DrawBeamLengths(CDC& dc);
    void DrawHorizontalMemberLoads(CDC& dc, const CBeam& beam, const CPureLoads& set);
    void DrawVerticalMemberLoads(CDC& dc, const CBeam& beam, const CPureLoads& set);
    void DrawInclinedMemberLoads(CDC& dc, const CBeam& beam, const CPureLoads& set);
    void DrawGlobalUniformLoad(CDC& dc, const CBeam& beam, const CPureLoads& set);
    void DrawGlobalPointLoad(CDC& dc, const CBeam& beam, const CPureLoads& set);
    void DrawEndSupports(CDC& dc);
    void DrawJointLoads(CDC& dc);
};
