#pragma once

// The units results are shown in, against those the analysis works in (m, rad, kN, kNm). An
// output converts with these factors and no other, so that what it shows is the analysis's
// number times the factor, to the last bit.
inline constexpr double kMillimetresPerMetre = 1000;
inline constexpr double kMilliradiansPerRadian = 1000;
// The results dialog draws its distributions along the beam in centimetres.
inline constexpr double kCentimetresPerMetre = 100;
