/*
 * Writes each pending value where the placer's PlaceAlong finds room, in list order, so each
 * placed value is remembered before the next is tried; the context's colour and mode are then
 * restored.
 */
#include "PlacedLabels.h"

#include "platform/DC.h"

void WriteLabels(CDC& dc, CLabelPlacer& placer, const std::vector<PendingLabel>& labels,
                 COLORREF colour) {
    const COLORREF text = dc.SetTextColor(colour);
    const int mode = dc.SetBkMode(TRANSPARENT);
    for (const PendingLabel& label : labels) {
        const CSize extent = dc.GetTextExtent(label.text);
        if (const auto at =
                placer.PlaceAlong(label.anchor, extent, label.dx, label.dy, label.furtherTries)) {
            dc.TextOut(at->x, at->y, label.text);
        }
    }
    dc.SetBkMode(mode);
    dc.SetTextColor(text);
}
