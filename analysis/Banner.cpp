/*
 * Draws fixed text on the device context: a plain line, then a centred red line in a Verdana font
 * that CSelectObject keeps selected only until the function returns.
 */
#include "Structure.h"

#include "platform/DC.h"

void CStructure::DrawSolvedBanner(CDC& dc) const {
    dc.TextOut(10, 40, "Structural Stiffness Matrix Calculated");
    const CSelectObject<CFont> font(dc, CFont::Point(100, "Verdana"));
    dc.SetTextAlign(TA_CENTER);
    dc.SetTextColor(RGB(221, 19, 74));
    dc.TextOut(500, 140, "Trabex version 2.5 solved problem in 0.256 seconds");
}
