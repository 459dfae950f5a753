/*
 * Orders the beam ends only for a verified structure with an even, non-zero number of points.
 */
#include "DrawingOrder.h"

#include "TrabexDoc.h"

void OrderBeamEnds(CTrabexDoc& doc) {
    const std::size_t points = doc.GetStructure().GetPoints().size();
    if (points == 0 || points % 2 != 0 || !doc.Flags().m_bJointsVerified) {
        return;
    }
    doc.OrderBeamEnds();
}
