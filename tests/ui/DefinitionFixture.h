#pragma once

#include "definition/TrabexView.h"
#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <optional>
#include <string>
#include <vector>

// The definition view on a 1000 x 700 window with a recording host and message sink. Its input
// dialogs answer what the test scripted, and remember what the document looked like when they
// were opened.
class CScriptedView : public CTrabexView {
public:
    std::optional<CConfirmedLoads> m_loadsAnswer;
    std::optional<CConfirmedSupports> m_supportsAnswer;
    int m_nJointGridRuns = 0;
    int m_nPropertiesRuns = 0;
    int m_nLoadsRuns = 0;
    int m_nSupportRuns = 0;
    bool m_bLabelsShownWhileGridOpen = false;
    std::vector<bool> m_invalidationsBeforeGrid;
    // What the joint grid's OK does to the document, when the test wants it.
    bool m_bGridConfirms = false;

protected:
    void RunJointGridDialog() override {
        ++m_nJointGridRuns;
        m_bLabelsShownWhileGridOpen = GetDocument()->Flags().m_bShowJointLabels;
        if (auto* host = dynamic_cast<CRecordingViewHost*>(GetHost())) {
            m_invalidationsBeforeGrid = host->Invalidations();
        }
        if (m_bGridConfirms) {
            EditFlags(*GetDocument()).m_bJointsVerified = true;
            EditFlags(*GetDocument()).m_bShowJointLabels = false;
        }
    }
    void RunPropertiesDialog() override { ++m_nPropertiesRuns; }
    std::optional<CConfirmedLoads> RunLoadsDialog() override {
        ++m_nLoadsRuns;
        return m_loadsAnswer;
    }
    std::optional<CConfirmedSupports> RunSupportDialog() override {
        ++m_nSupportRuns;
        return m_supportsAnswer;
    }
};

inline const char* const kPointsMessage =
    "Structure beam element points need to be defined with two number of mouse clicks: \n"
    "one for each end of a beam element!!!!\n"
    "PLEASE READ THE MANUAL LOCATED ON THE HELP DROP DOWN MENU";

struct DefinitionFixture {
    CTrabexDoc doc;
    CRecordingViewHost host{CRect{0, 0, 1000, 700}};
    CRecordingMessageSink messages;
    CScriptedView view;

    DefinitionFixture() { view.Attach(&host, &doc, &messages); }

    void Click(int x, int y) { view.OnLButtonDown(0, CPoint{x, y}); }
    void Clicks(const std::vector<CPoint>& points) {
        for (const CPoint& p : points) {
            Click(p.x, p.y);
        }
    }
    // A repaint as the window does it: the erase and the paint on fresh contexts.
    CRecordingDC Repaint() {
        CRecordingDC erase;
        view.OnEraseBkgnd(erase);
        CRecordingDC paint;
        view.OnDraw(paint);
        return paint;
    }
    // The joints verified as the joint grid dialog's OK leaves them, then one repaint.
    CRecordingDC VerifyAndRepaint() {
        EditFlags(doc).m_bJointsVerified = true;
        EditFlags(doc).m_bShowJointLabels = false;
        return Repaint();
    }
};

// Operations of one kind drawn after the first text `marker` (or all of them when empty).
inline std::vector<const DrawOp*> OpsAfter(const CRecordingDC& dc, DrawKind kind,
                                           const std::string& marker = {}) {
    std::vector<const DrawOp*> found;
    bool bAfter = marker.empty();
    for (const DrawOp& op : dc.Ops()) {
        if (!bAfter) {
            bAfter = op.kind == DrawKind::Text && op.text == marker;
            continue;
        }
        if (op.kind == kind) {
            found.push_back(&op);
        }
    }
    return found;
}
