#include "QtViewHost.h"

#include "QtDC.h"
#include "QtDialogHost.h"
#include "platform/MessageService.h"
#include "platform/ScrollView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

#include <exception>

CQtViewHost::CQtViewHost(CView& view, CMessageService& messages, PrintHandler print,
                         QWidget* parent)
    : QWidget(parent), m_view(view), m_messages(messages), m_print(std::move(print)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (dynamic_cast<CScrollView*>(&view) != nullptr) {
        m_pScroll = new QScrollArea(parent);
        m_pScroll->setWidget(this);
        m_pScroll->setWidgetResizable(false);
        m_pScroll->setBackgroundRole(QPalette::Base);
    }
}

QWidget* CQtViewHost::Outer() {
    return m_pScroll != nullptr ? static_cast<QWidget*>(m_pScroll) : this;
}

CRect CQtViewHost::GetClientRect() const {
    const QSize size = m_pScroll != nullptr ? m_pScroll->viewport()->size() : this->size();
    return CRect{0, 0, size.width(), size.height()};
}

void CQtViewHost::Invalidate(bool bErase) {
    m_bDirty = true;
    m_bErase = m_bErase || bErase;
    FollowScrollSize();
    update();
}

void CQtViewHost::FollowScrollSize() {
    const CSize total = m_view.GetTotalSize();
    if (m_pScroll != nullptr && total.cx > 0 && total.cy > 0 &&
        size() != QSize(total.cx, total.cy)) {
        setFixedSize(total.cx, total.cy);
    }
}

// Drawing straight onto the window goes over the picture the window shows; the next repaint
// replaces it. It never repaints the view itself: a repaint runs the view's own work and may
// raise its messages, which a click must not do. A window whose picture is out of date (just
// resized, say) gets a blank one to draw on, and the repaint already due follows.
void CQtViewHost::DrawOnWindow(const std::function<void(CDC&)>& draw) {
    if (m_backing.size() != size()) {
        m_backing = QPixmap(size().expandedTo(QSize(1, 1)));
        m_backing.fill(Qt::white);
        m_bDirty = true;
        m_bErase = true;
    }
    {
        QPainter painter(&m_backing);
        CQtDC dc(painter);
        draw(dc);
    }
    update();
}

// The overlay is painted on the window, never into the backing pixmap, so that taking it away
// only needs the pixmap copied back.
void CQtViewHost::SetOverlay(std::function<void(CDC&)> draw) {
    m_overlay = std::move(draw);
    update();
}

void CQtViewHost::ShowStatusText(const std::string& text) {
    if (m_showStatus) {
        m_showStatus(text);
    }
}

void CQtViewHost::PrintView(CView& view, bool bPreview) {
    if (m_print) {
        m_print(view, bPreview);
    }
}

int CQtViewHost::RunModalDialog(CDialog& dialog) {
    CQtDialogHost host(dialog, m_messages, this);
    return host.Run();
}

void CQtViewHost::paintEvent(QPaintEvent* /*event*/) {
    if (m_bDirty || m_backing.size() != size()) {
        Render();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backing);
    if (m_overlay) {
        CQtDC dc(painter);
        m_overlay(dc);
    }
}

void CQtViewHost::resizeEvent(QResizeEvent* event) {
    m_bDirty = true;
    m_bErase = true;
    QWidget::resizeEvent(event);
}

void CQtViewHost::mousePressEvent(QMouseEvent* event) {
    m_messages.UserActed();
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        m_view.OnLButtonDown(0, CPoint{p.x(), p.y()});
    }
}

void CQtViewHost::keyPressEvent(QKeyEvent* event) {
    m_messages.UserActed();
    QWidget::keyPressEvent(event);
}

// The erase and the paint each get a fresh context, as two separate paint messages would.
void CQtViewHost::Render() {
    if (m_backing.size() != size()) {
        m_backing = QPixmap(size().expandedTo(QSize(1, 1)));
        m_backing.fill(Qt::white);
        m_bErase = true;
    }
    ++m_nRenders;
    m_messages.BeginRender();
    try {
        if (m_bErase) {
            QPainter painter(&m_backing);
            CQtDC dc(painter);
            m_view.OnEraseBkgnd(dc);
        }
        QPainter painter(&m_backing);
        CQtDC dc(painter);
        m_view.OnDraw(dc);
    } catch (const std::exception& error) {
        m_messages.Show(error.what());
    }
    m_messages.EndRender();
    m_bDirty = false;
    m_bErase = false;
    ScheduleFlush();
    if (m_afterRender) {
        QTimer::singleShot(0, this, m_afterRender);
    }
}

// A box must not open inside a paint event: show what the rendering raised right after it.
void CQtViewHost::ScheduleFlush() {
    if (m_messages.HasPending()) {
        QTimer::singleShot(0, this, [this] { m_messages.Flush(); });
    }
}
