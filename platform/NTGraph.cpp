/*
 * Forwards each graph operation to the host set by Attach, unchanged. While no host is attached
 * (or after Attach(nullptr)), every operation does nothing, so callers may draw before the dialog
 * binds its control.
 */
#include "NTGraph.h"

#include "GraphHost.h"

void CNTGraph::ClearGraph() {
    if (m_pGraph != nullptr) {
        m_pGraph->ClearGraph();
    }
}

void CNTGraph::SetXLabel(const std::string& caption) {
    if (m_pGraph != nullptr) {
        m_pGraph->SetXLabel(caption);
    }
}

void CNTGraph::SetYLabel(const std::string& caption) {
    if (m_pGraph != nullptr) {
        m_pGraph->SetYLabel(caption);
    }
}

void CNTGraph::SetElementLineColor(COLORREF color) {
    if (m_pGraph != nullptr) {
        m_pGraph->SetElementLineColor(color);
    }
}

void CNTGraph::SetElementWidth(int nWidth) {
    if (m_pGraph != nullptr) {
        m_pGraph->SetElementWidth(nWidth);
    }
}

void CNTGraph::SetRange(double xMin, double xMax, double yMin, double yMax) {
    if (m_pGraph != nullptr) {
        m_pGraph->SetRange(xMin, xMax, yMin, yMax);
    }
}

void CNTGraph::PlotXY(double x, double y, short nElement) {
    if (m_pGraph != nullptr) {
        m_pGraph->PlotXY(x, y, nElement);
    }
}
