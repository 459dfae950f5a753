/*
 * A graph control for tests that keeps the latest labels, line colour, width and range and the
 * points plotted for each element. Every call also appends its own name to m_calls, so a test can
 * check the order of operations as well as the final picture.
 */
#include "RecordingGraph.h"

void CRecordingGraph::ClearGraph() {
    m_calls.emplace_back("ClearGraph");
    // Only the points are dropped. Labels, colour, width and range survive a clear.
    m_points.clear();
}

void CRecordingGraph::SetXLabel(const std::string& caption) {
    m_calls.emplace_back("SetXLabel");
    m_strXLabel = caption;
}

void CRecordingGraph::SetYLabel(const std::string& caption) {
    m_calls.emplace_back("SetYLabel");
    m_strYLabel = caption;
}

void CRecordingGraph::SetElementLineColor(COLORREF color) {
    m_calls.emplace_back("SetElementLineColor");
    m_lineColor = color;
}

void CRecordingGraph::SetElementWidth(int nWidth) {
    m_calls.emplace_back("SetElementWidth");
    m_nLineWidth = nWidth;
}

void CRecordingGraph::SetRange(double xMin, double xMax, double yMin, double yMax) {
    m_calls.emplace_back("SetRange");
    m_range = Range{xMin, xMax, yMin, yMax};
}

void CRecordingGraph::PlotXY(double x, double y, short nElement) {
    m_calls.emplace_back("PlotXY");
    // operator[] creates an element's list with its first point.
    m_points[nElement].push_back(Point{x, y});
}

std::vector<CRecordingGraph::Point> CRecordingGraph::Points(short nElement) const {
    auto it = m_points.find(nElement);
    // Returns a copy. An element never plotted gives an empty list.
    return it != m_points.end() ? it->second : std::vector<Point>{};
}
