#pragma once

#include "platform/ViewHost.h"
#include "platform/ViewTransform.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>

class CMessageService;
class CView;
class QScrollArea;
class QScrollBar;

// The window of one view. What the view last painted is kept in a backing pixmap: the view's
// OnEraseBkgnd and OnDraw run only when the view was invalidated, resized or shown anew, and an
// expose (a box closed over it, the window uncovered) only copies the pixmap back, with the
// overlay, if any, drawn over it. The pixmap has the screen's device pixel ratio, so that lines
// and text are as sharp as the screen can show them.
//
// A window given a zoom to share (ShareTransform) shows the problem through it: the wheel and
// Ctrl +/- zoom about the mouse, the middle button (or the left one with the space bar held)
// drags the picture, scroll bars appear when part of the picture lies outside the window, and a
// click reaches the view in the problem's coordinates.
class CQtViewHost : public QWidget, public CViewHost {
public:
    using PrintHandler = std::function<void(CView&, bool bPreview)>;
    using StatusHandler = std::function<void(const std::string&)>;

    CQtViewHost(CView& view, CMessageService& messages, PrintHandler print, QWidget* parent);

    // What goes into the frame: a scroll area around this window for scrolling views.
    QWidget* Outer();

    CRect GetClientRect() const override;
    void Invalidate(bool bErase) override;
    void DrawOnWindow(const std::function<void(CDC&)>& draw) override;
    void SetOverlay(std::function<void(CDC&)> draw) override;
    void ShowStatusText(const std::string& text) override;
    void PrintView(CView& view, bool bPreview) override;
    // The dialog's form, modal over the frame; messages go through the frame's service.
    int RunModalDialog(CDialog& dialog) override;
    void Zoom(ZoomStep step) override;

    // The zoom this window shows the view through, shared with the other zooming windows, and
    // what to do after this window changed it.
    void ShareTransform(CViewTransform& transform, std::function<void()> changed);
    const CViewTransform& Transform() const;
    // Room left round the structure by Zoom to Fit, in window pixels.
    // It leaves room for the symbols and values drawn beside the joints.
    static constexpr int kFitMargin = 80;

    // Called soon after every rendering: a repaint may change the document's stage flags.
    void SetAfterRender(std::function<void()> afterRender) {
        m_afterRender = std::move(afterRender);
    }

    // Where the view's status-bar notes go: the frame's status bar.
    void SetStatusHandler(StatusHandler showStatus) { m_showStatus = std::move(showStatus); }

    int RenderCount() const { return m_nRenders; }
    const QPixmap& Backing() const { return m_backing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool BackingFits() const;
    void NewBacking();
    void Render();
    // Where the mouse is over the window, or its centre when it is elsewhere.
    QPointF ZoomCentre() const;
    void ZoomBy(double factor, QPointF centre);
    // Repaints the view through the changed transform and tells the frame.
    void TransformChanged();
    void UpdateScrollBars();
    void ScrollTo(Qt::Orientation orientation, int value);
    void FollowScrollSize();
    void ScheduleFlush();

    CView& m_view;
    CMessageService& m_messages;
    PrintHandler m_print;
    std::function<void()> m_afterRender;
    StatusHandler m_showStatus;
    std::function<void(CDC&)> m_overlay;
    QScrollArea* m_pScroll = nullptr;
    CViewTransform* m_pTransform = nullptr;
    std::function<void()> m_transformChanged;
    QScrollBar* m_pHorizontal = nullptr;
    QScrollBar* m_pVertical = nullptr;
    bool m_bSpaceHeld = false;
    bool m_bPanning = false;
    QPointF m_panFrom;
    QPixmap m_backing;
    bool m_bDirty = true;
    bool m_bErase = true;
    int m_nRenders = 0;
};
