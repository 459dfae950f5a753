#pragma once

#include "platform/GraphHost.h"

#include <map>
#include <string>
#include <vector>

// A graph control for tests: what the graph would show (captions, ranges, the line's colour and
// width, each element's points) and the names of the operations in the order they came.
class CRecordingGraph : public CGraphHost {
public:
    struct Point {
        double x = 0;
        double y = 0;
        friend bool operator==(const Point&, const Point&) = default;
    };
    struct Range {
        double xMin = 0;
        double xMax = 0;
        double yMin = 0;
        double yMax = 0;
        friend bool operator==(const Range&, const Range&) = default;
    };

    void ClearGraph() override;
    void SetXLabel(const std::string& caption) override;
    void SetYLabel(const std::string& caption) override;
    void SetElementLineColor(COLORREF color) override;
    void SetElementWidth(int nWidth) override;
    void SetRange(double xMin, double xMax, double yMin, double yMax) override;
    void PlotXY(double x, double y, short nElement) override;

    const std::string& XLabel() const { return m_strXLabel; }
    const std::string& YLabel() const { return m_strYLabel; }
    COLORREF LineColor() const { return m_lineColor; }
    int LineWidth() const { return m_nLineWidth; }
    const Range& GetRange() const { return m_range; }
    // The points of one element, in the order plotted since the last clear.
    std::vector<Point> Points(short nElement = 0) const;
    bool IsEmpty() const { return m_points.empty(); }
    // The operations by name, one entry per call.
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    std::string m_strXLabel;
    std::string m_strYLabel;
    COLORREF m_lineColor = RGB(0, 0, 0);
    int m_nLineWidth = 1;
    Range m_range;
    std::map<short, std::vector<Point>> m_points;
    std::vector<std::string> m_calls;
};
