/*
 * Draws the chosen symbols first, then writes their values through one shared placer, so each
 * value placed earlier claims its room first.
 */
#include "ResultOverlays.h"

#include "LabelPlacer.h"
#include "PlacedLabels.h"
#include "ReactionArrows.h"

void DrawResultOverlays(CDC& dc, const CStructure& structure, const OverlayChoice& choice,
                        CLabelPlacer& placer) {
    std::vector<PendingLabel> reactions;
    if (choice.reactions) {
        reactions = DrawReactionArrows(dc, structure, placer);
    }
    std::vector<PendingLabel> shape;
    if (choice.deflected) {
        shape = DrawDeflectedShape(dc, structure, placer, choice.deflectedNoteAt);
    }
    // Splits off the first deflected value; an empty shape gives two empty ranges.
    const auto largest = shape.begin() + (shape.empty() ? 0 : 1);
    WriteLabels(dc, placer, {shape.begin(), largest}, kDeflectedShapeColour);
    WriteLabels(dc, placer, reactions, kReactionColour);
    WriteLabels(dc, placer, {largest, shape.end()}, kDeflectedShapeColour);
    // Diagram values go last and keep clear of everything placed before.
    if (choice.values) {
        DrawDiagramValues(dc, structure, *choice.values, placer);
    }
}
