#include "QtViewHost.h"

#include "QtDC.h"
#include "QtDialogHost.h"
#include "platform/MessageService.h"
#include "platform/ScrollView.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const CViewTransform kIdentity;
constexpr double kWheelNotch = 120; // angle delta of one notch of a wheel
constexpr int kScrollStep = 20;

CPoint Floor(QPointF p) {
    return CPoint{static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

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
    UpdateScrollBars();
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
    if (!BackingFits()) {
        NewBacking();
        m_bDirty = true;
        m_bErase = true;
    }
    {
        QPainter painter(&m_backing);
        CQtDC dc(painter, false, Transform());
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
    if (m_bDirty || !BackingFits()) {
        Render();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backing);
    if (m_overlay) {
        CQtDC dc(painter, false, Transform());
        m_overlay(dc);
    }
}

void CQtViewHost::resizeEvent(QResizeEvent* event) {
    m_bDirty = true;
    m_bErase = true;
    UpdateScrollBars();
    QWidget::resizeEvent(event);
}

// A drag of the picture is no act on the problem: the messages a repaint raises are not shown
// again for it.
void CQtViewHost::mousePressEvent(QMouseEvent* event) {
    const bool bDrag =
        event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_bSpaceHeld);
    if (bDrag && m_pTransform != nullptr) {
        m_bPanning = true;
        m_panFrom = event->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    m_messages.UserActed();
    if (event->button() == Qt::LeftButton) {
        m_view.OnLButtonDown(0, Transform().ToProblem(Floor(event->position())));
    }
}

void CQtViewHost::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bPanning || m_pTransform == nullptr) {
        return;
    }
    const QPointF delta = event->position() - m_panFrom;
    m_panFrom = event->position();
    m_pTransform->PanBy(delta.x(), delta.y());
    TransformChanged();
}

void CQtViewHost::mouseReleaseEvent(QMouseEvent* /*event*/) {
    if (m_bPanning) {
        m_bPanning = false;
        unsetCursor();
    }
}

void CQtViewHost::wheelEvent(QWheelEvent* event) {
    if (m_pTransform == nullptr || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    ZoomBy(std::pow(CViewTransform::kStep, event->angleDelta().y() / kWheelNotch),
           event->position());
}

void CQtViewHost::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && m_pTransform != nullptr) {
        m_bSpaceHeld = true;
        return;
    }
    m_messages.UserActed();
    QWidget::keyPressEvent(event);
}

void CQtViewHost::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_bSpaceHeld = false;
    }
    QWidget::keyReleaseEvent(event);
}

void CQtViewHost::ShareTransform(CViewTransform& transform, std::function<void()> changed) {
    m_pTransform = &transform;
    m_transformChanged = std::move(changed);
    setFocusPolicy(Qt::StrongFocus);
    m_pHorizontal = new QScrollBar(Qt::Horizontal, this);
    m_pVertical = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_pHorizontal, m_pVertical}) {
        bar->hide();
        bar->setSingleStep(kScrollStep);
        bar->setCursor(Qt::ArrowCursor);
        connect(bar, &QScrollBar::valueChanged, this,
                [this, bar](int value) { ScrollTo(bar->orientation(), value); });
    }
    UpdateScrollBars();
}

const CViewTransform& CQtViewHost::Transform() const {
    return m_pTransform != nullptr ? *m_pTransform : kIdentity;
}

void CQtViewHost::Zoom(ZoomStep step) {
    if (m_pTransform == nullptr) {
        return;
    }
    if (step == ZoomStep::In || step == ZoomStep::Out) {
        const double factor =
            step == ZoomStep::In ? CViewTransform::kStep : 1 / CViewTransform::kStep;
        ZoomBy(factor, ZoomCentre());
        return;
    }
    const std::optional<CRect> extent = m_view.GetDrawingExtent();
    if (extent) {
        m_pTransform->Fit(*extent, CSize{width(), height()}, kFitMargin);
    } else {
        m_pTransform->Reset();
    }
    TransformChanged();
}

QPointF CQtViewHost::ZoomCentre() const {
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    return rect().contains(mouse) ? QPointF(mouse) : QPointF(width() / 2.0, height() / 2.0);
}

void CQtViewHost::ZoomBy(double factor, QPointF centre) {
    m_pTransform->ZoomAbout(factor, centre.x(), centre.y());
    TransformChanged();
}

void CQtViewHost::TransformChanged() {
    m_bDirty = true;
    m_bErase = true;
    UpdateScrollBars();
    update();
    if (m_transformChanged) {
        m_transformChanged();
    }
}

// The scroll bars span the window's own area at zoom 1 and the structure, as far as the zoom
// takes them, and always the place the picture was dragged to. They lie over the picture's
// edges rather than beside it: the view keeps its whole window, so its grid and click area do
// not change when they come and go.
void CQtViewHost::UpdateScrollBars() {
    if (m_pTransform == nullptr) {
        return;
    }
    CRect world{0, 0, width(), height()};
    if (const std::optional<CRect> extent = m_view.GetDrawingExtent()) {
        world.left = std::min(world.left, extent->left - kFitMargin);
        world.top = std::min(world.top, extent->top - kFitMargin);
        world.right = std::max(world.right, extent->right + kFitMargin);
        world.bottom = std::max(world.bottom, extent->bottom + kFitMargin);
    }
    const double zoom = m_pTransform->Zoom();
    auto place = [zoom](QScrollBar* bar, int low, int high, int window, double offset) {
        const QSignalBlocker quiet(bar);
        const int value = static_cast<int>(std::lround(-offset));
        const int minimum = std::min(value, static_cast<int>(std::floor(low * zoom)));
        const int maximum = std::max(value, static_cast<int>(std::ceil(high * zoom)) - window);
        bar->setRange(minimum, std::max(minimum, maximum));
        bar->setPageStep(std::max(1, window));
        bar->setValue(value);
        bar->setVisible(maximum > minimum);
    };
    place(m_pHorizontal, world.left, world.right, width(), m_pTransform->OffsetX());
    place(m_pVertical, world.top, world.bottom, height(), m_pTransform->OffsetY());
    const int across = m_pVertical->isVisible() ? m_pVertical->sizeHint().width() : 0;
    const int down = m_pHorizontal->isVisible() ? m_pHorizontal->sizeHint().height() : 0;
    m_pHorizontal->setGeometry(0, height() - down, width() - across, down);
    m_pVertical->setGeometry(width() - across, 0, across, height() - down);
}

void CQtViewHost::ScrollTo(Qt::Orientation orientation, int value) {
    if (orientation == Qt::Horizontal) {
        m_pTransform->SetOffset(-value, m_pTransform->OffsetY());
    } else {
        m_pTransform->SetOffset(m_pTransform->OffsetX(), -value);
    }
    TransformChanged();
}

bool CQtViewHost::BackingFits() const {
    return m_backing.deviceIndependentSize().toSize() == size() &&
           m_backing.devicePixelRatio() == devicePixelRatioF();
}

// The pixmap has as many pixels as the screen shows in the window; the views still draw in the
// window's own units.
void CQtViewHost::NewBacking() {
    const double ratio = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    m_backing = QPixmap(QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                              static_cast<int>(std::ceil(logical.height() * ratio))));
    m_backing.setDevicePixelRatio(ratio);
    m_backing.fill(Qt::white);
}

// The erase and the paint each get a fresh context, as two separate paint messages would.
void CQtViewHost::Render() {
    if (!BackingFits()) {
        NewBacking();
        m_bErase = true;
    }
    ++m_nRenders;
    m_messages.BeginRender();
    try {
        if (m_bErase) {
            // Zoomed out or dragged aside, the view's own background no longer covers the
            // window.
            if (!Transform().IsIdentity()) {
                m_backing.fill(Qt::white);
            }
            QPainter painter(&m_backing);
            CQtDC dc(painter, false, Transform());
            m_view.OnEraseBkgnd(dc);
        }
        QPainter painter(&m_backing);
        CQtDC dc(painter, false, Transform());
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
