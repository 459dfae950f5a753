#pragma once

#include "Types.h"

#include <string>

// A graph control: lines through plotted points, over two value axes with captions. Points go
// to numbered elements (lines); the line colour and width apply to the lines plotted after
// they are set.
class CGraphHost {
public:
    virtual ~CGraphHost() = default;

    // Removes every plotted point; captions, ranges, colour and width stay.
    virtual void ClearGraph() = 0;
    virtual void SetXLabel(const std::string& caption) = 0;
    virtual void SetYLabel(const std::string& caption) = 0;
    virtual void SetElementLineColor(COLORREF color) = 0;
    virtual void SetElementWidth(int nWidth) = 0;
    // The visible window of the axes, whatever the points hold.
    virtual void SetRange(double xMin, double xMax, double yMin, double yMax) = 0;
    // Appends a point to the element's line: points are joined in the order they come.
    virtual void PlotXY(double x, double y, short nElement) = 0;
};
