#pragma once

#include "Types.h"

#include <string>

class CGraphHost;

// The graph control of a dialog, bound to its window by DDX_Control. Until it is bound it
// draws nothing: every operation is dropped.
class CNTGraph {
public:
    void Attach(CGraphHost* pGraph) { m_pGraph = pGraph; }
    bool IsAttached() const { return m_pGraph != nullptr; }

    void ClearGraph();
    void SetXLabel(const std::string& caption);
    void SetYLabel(const std::string& caption);
    void SetElementLineColor(COLORREF color);
    void SetElementWidth(int nWidth);
    void SetRange(double xMin, double xMax, double yMin, double yMax);
    void PlotXY(double x, double y, short nElement);

private:
    CGraphHost* m_pGraph = nullptr;
};
