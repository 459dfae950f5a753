#pragma once

#include "platform/GraphHost.h"

#include <QColor>
#include <QList>
#include <QPointF>

#include <map>

class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

// A dialog's graph control over a QChartView: each element is a line series through its points
// in the order plotted; what the line encloses with the horizontal axis is shaded, warm above
// the axis and cool below it, so that the signs read at a glance.
class CQtGraphCtrl : public CGraphHost {
public:
    explicit CQtGraphCtrl(QChartView& view);

    void ClearGraph() override;
    void SetXLabel(const std::string& caption) override;
    void SetYLabel(const std::string& caption) override;
    void SetElementLineColor(COLORREF color) override;
    void SetElementWidth(int nWidth) override;
    void SetRange(double xMin, double xMax, double yMin, double yMax) override;
    void PlotXY(double x, double y, short nElement) override;

    // Hands the points plotted since the last time to the series. Points arrive one by one,
    // and a chart redraws its series on every change, so they go in together, as soon as
    // the event loop runs.
    void Flush();

    static const QColor kPositiveFill;
    static const QColor kNegativeFill;

private:
    // The shading is each sign's part of the outline, clipped at the axis, over a copy of the
    // axis below it.
    struct Element {
        QLineSeries* line = nullptr;
        QLineSeries* above = nullptr;
        QLineSeries* below = nullptr;
        QLineSeries* axis = nullptr;
        QList<QPointF> newLine;
        QList<QPointF> newAbove;
        QList<QPointF> newBelow;
        QList<QPointF> newAxis;
        QPointF last;
        bool bHasLast = false;
    };

    Element& ElementOf(short nElement);
    QAreaSeries* AddShade(QLineSeries* boundary, QLineSeries* axis, const QColor& colour);
    void ApplyPen();
    static void AddShadePoint(Element& element, QPointF point);

    QChart* m_chart;
    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
    QColor m_lineColour{Qt::black};
    int m_nLineWidth = 1;
    std::map<short, Element> m_elements;
    bool m_bFlushPending = false;
};
