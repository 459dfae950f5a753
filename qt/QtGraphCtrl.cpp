/*
 * Draws a dialog's graph with Qt Charts. Each element number gets, on first use, a line series and
 * two area series that shade between the line and an all-zero copy of the axis. PlotXY queues each
 * point in the element's pending lists, splitting it into above and below parts and adding axis
 * crossings. It then schedules one Flush on the event loop, which moves all pending points into
 * their series at once. The axes and the pen are shared, so elements made later pick up the
 * current colour and width.
 */
#include "QtGraphCtrl.h"

#include "QtText.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

const QColor CQtGraphCtrl::kPositiveFill(255, 170, 130, 150);
const QColor CQtGraphCtrl::kNegativeFill(120, 170, 235, 150);

namespace {

// A tick step of 1, 2 or 5 times a power of ten that gives at most about eight intervals.
double TickStep(double span) {
    // For a span of 37, rough is 4.625 and power is 1. Factors 1 and 2 fall short, so the step is
    // 5, giving about 7.4 intervals. A rough value between 5 and 10 times the power, such as 7,
    // returns 10 times it.
    const double rough = span / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

void SetTicks(QValueAxis& axis) {
    const double span = axis.max() - axis.min();
    // A zero, negative or infinite span would give TickStep no usable logarithm, so such an axis
    // keeps its tick settings.
    if (!(span > 0) || !std::isfinite(span)) {
        return;
    }
    axis.setTickType(QValueAxis::TicksDynamic);
    // Anchored at zero, the ticks fall on whole multiples of the step, so zero itself is a tick
    // whenever it is in range.
    axis.setTickAnchor(0);
    axis.setTickInterval(TickStep(span));
}

QValueAxis* MakeAxis(QChart& chart, Qt::Alignment alignment) {
    auto* axis = new QValueAxis(&chart);
    axis->setLabelFormat("%g");
    QFont font = axis->titleFont();
    font.setPointSizeF(8.5);
    font.setBold(false);
    axis->setTitleFont(font);
    QFont labels = axis->labelsFont();
    labels.setPointSizeF(8);
    axis->setLabelsFont(labels);
    // Starts at 0 to 1 so that the axis has a nonempty range until SetRange gives a valid one.
    axis->setRange(0, 1);
    chart.addAxis(axis, alignment);
    return axis;
}

} // namespace

CQtGraphCtrl::CQtGraphCtrl(QChartView& view) : m_chart(new QChart) {
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->setBackgroundRoundness(0);
    m_axisX = MakeAxis(*m_chart, Qt::AlignBottom);
    m_axisY = MakeAxis(*m_chart, Qt::AlignLeft);
    // The view owns its charts but lets go of the one it was made with: that one is ours.
    const std::unique_ptr<QChart> madeWith(view.chart());
    view.setChart(m_chart);
    view.setRenderHint(QPainter::Antialiasing);
}

QAreaSeries* CQtGraphCtrl::AddShade(QLineSeries* boundary, QLineSeries* axis,
                                    const QColor& colour) {
    // The area between the boundary and the all-zero axis series is filled without an outline.
    // Attaching both axes keeps it in step with the line's scaling.
    auto* shade = new QAreaSeries(boundary, axis);
    shade->setPen(Qt::NoPen);
    shade->setBrush(colour);
    m_chart->addSeries(shade);
    shade->attachAxis(m_axisX);
    shade->attachAxis(m_axisY);
    return shade;
}

CQtGraphCtrl::Element& CQtGraphCtrl::ElementOf(short nElement) {
    auto it = m_elements.find(nElement);
    if (it != m_elements.end()) {
        return it->second;
    }
    Element element;
    // Made on the first plot for this number. The series are children of the chart, so the map
    // keeps only their pointers.
    element.above = new QLineSeries(m_chart);
    element.below = new QLineSeries(m_chart);
    element.axis = new QLineSeries(m_chart);
    AddShade(element.above, element.axis, kPositiveFill);
    AddShade(element.below, element.axis, kNegativeFill);
    // The line goes in last, so that it is drawn over the shading.
    element.line = new QLineSeries(m_chart);
    element.line->setName(QString("element %1").arg(nElement));
    m_chart->addSeries(element.line);
    element.line->attachAxis(m_axisX);
    element.line->attachAxis(m_axisY);
    Element& added = m_elements[nElement] = element;
    // The new line takes the current colour and width, since ApplyPen sets the pen on every
    // element's line.
    ApplyPen();
    return added;
}

void CQtGraphCtrl::ApplyPen() {
    QPen pen(m_lineColour, m_nLineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    for (auto& [n, element] : m_elements) {
        element.line->setPen(pen);
    }
}

void CQtGraphCtrl::ClearGraph() {
    for (auto& [n, element] : m_elements) {
        for (QLineSeries* series : {element.line, element.above, element.below, element.axis}) {
            series->clear();
        }
        for (QList<QPointF>* points :
             {&element.newLine, &element.newAbove, &element.newBelow, &element.newAxis}) {
            points->clear();
        }
        // Without a last point, the first point after clearing is never given a crossing against a
        // point no longer shown.
        element.bHasLast = false;
    }
}

void CQtGraphCtrl::Flush() {
    m_bFlushPending = false;
    for (auto& [n, element] : m_elements) {
        const std::pair<QLineSeries*, QList<QPointF>*> parts[] = {
            {element.line, &element.newLine},
            {element.above, &element.newAbove},
            {element.below, &element.newBelow},
            {element.axis, &element.newAxis},
        };
        for (const auto& [series, points] : parts) {
            // One replacement redraws the series once; appending a list adds point by point.
            if (!points->isEmpty()) {
                series->replace(series->points() + *points);
                points->clear();
            }
        }
    }
}

void CQtGraphCtrl::SetXLabel(const std::string& caption) {
    m_axisX->setTitleText(ToQ(caption));
}

void CQtGraphCtrl::SetYLabel(const std::string& caption) {
    m_axisY->setTitleText(ToQ(caption));
}

void CQtGraphCtrl::SetElementLineColor(COLORREF color) {
    m_lineColour = QColor(GetRValue(color), GetGValue(color), GetBValue(color));
    ApplyPen();
}

void CQtGraphCtrl::SetElementWidth(int nWidth) {
    // A width of 0 or less becomes 1.
    m_nLineWidth = nWidth > 0 ? nWidth : 1;
    ApplyPen();
}

// A window that is no window (empty, reversed or not finite) keeps the one shown.
void CQtGraphCtrl::SetRange(double xMin, double xMax, double yMin, double yMax) {
    auto valid = [](double low, double high) {
        return std::isfinite(low) && std::isfinite(high) && low < high;
    };
    // Each axis is checked alone: SetRange(0, 10, 5, 5) moves the x axis and keeps the y one.
    if (valid(xMin, xMax)) {
        m_axisX->setRange(xMin, xMax);
        SetTicks(*m_axisX);
    }
    if (valid(yMin, yMax)) {
        m_axisY->setRange(yMin, yMax);
        SetTicks(*m_axisY);
    }
}

void CQtGraphCtrl::PlotXY(double x, double y, short nElement) {
    Element& element = ElementOf(nElement);
    const QPointF point(x, y);
    element.newLine.append(point);
    AddShadePoint(element, point);
    // Points plotted in one pass of the event loop share one timer. With the chart as the context,
    // the call is dropped if the chart is gone first.
    if (!m_bFlushPending) {
        m_bFlushPending = true;
        QTimer::singleShot(0, m_chart, [this] { Flush(); });
    }
}

// Where the line crosses the axis, both shades get the crossing point, so that each ends
// exactly there.
void CQtGraphCtrl::AddShadePoint(Element& element, QPointF point) {
    // Non-finite points still reach the line, but not the shades.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) {
        return;
    }
    if (element.bHasLast && (element.last.y() < 0) != (point.y() < 0) && element.last.y() != 0 &&
        point.y() != 0) {
        // From last (0, 2) to point (2, -2): t = 2 / 4 = 0.5 and x = 1, so (1, 0) goes into all
        // three lists. When either y is exactly 0, that point already lies on the axis and nothing
        // is added.
        const double t = element.last.y() / (element.last.y() - point.y());
        const double x = element.last.x() + t * (point.x() - element.last.x());
        element.newAbove.append(QPointF(x, 0));
        element.newBelow.append(QPointF(x, 0));
        element.newAxis.append(QPointF(x, 0));
    }
    element.newAbove.append(QPointF(point.x(), std::max(point.y(), 0.0)));
    element.newBelow.append(QPointF(point.x(), std::min(point.y(), 0.0)));
    // The axis copy gets a point at every x the shades get, so each area closes against the axis
    // under the same points.
    element.newAxis.append(QPointF(point.x(), 0));
    element.last = point;
    element.bHasLast = true;
}
