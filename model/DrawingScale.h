#pragma once

// The frame is drawn at 10 pixels to the metre: a clicked position is a position in the frame,
// and a drawn length is the member's length.
inline constexpr int kPixelsPerMetre = 10;
// The double nearest 0.1, as a product rather than a division, so that every length is the
// same to the last digit wherever it is worked out.
inline constexpr double kMetresPerPixel = 1.0 / kPixelsPerMetre;
