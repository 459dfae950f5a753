#pragma once

#include "CalculationReport.h"
#include "ReportContent.h"
#include "platform/Types.h"

class CDC;
class CTrabexDoc;

// Draws one figure of the solved problem into `box` of a report's page: the frame with its
// member numbers and supports (and its joint labels where the figure is about the joints), the
// diagram the figure shows, and the values the solution view writes over it, kept clear of each
// other by one placer. The figure is as large as the box allows, up to a scale at which a small
// frame still reads as a frame. A diagram takes its samples afresh, as a repaint does; false
// when they are not all finite numbers (nothing more is drawn then).
bool DrawReportFigure(CDC& dc, const CReportPage& page, const CRect& box, FigureKind kind,
                      CTrabexDoc& document);
