#pragma once

#include "platform/ViewHost.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>

class CMessageService;
class CView;
class QScrollArea;

// The window of one view. What the view last painted is kept in a backing pixmap: the view's
// OnEraseBkgnd and OnDraw run only when the view was invalidated, resized or shown anew, and an
// expose (a box closed over it, the window uncovered) only copies the pixmap back, with the
// overlay, if any, drawn over it.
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Render();
    void FollowScrollSize();
    void ScheduleFlush();

    CView& m_view;
    CMessageService& m_messages;
    PrintHandler m_print;
    std::function<void()> m_afterRender;
    StatusHandler m_showStatus;
    std::function<void(CDC&)> m_overlay;
    QScrollArea* m_pScroll = nullptr;
    QPixmap m_backing;
    bool m_bDirty = true;
    bool m_bErase = true;
    int m_nRenders = 0;
};
