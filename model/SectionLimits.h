#pragma once

// The range of section values any steel section can have, in the units the property groups
// hold them; a value outside it is a typing slip (a unit or a power of ten), and solving with
// it would only give absurd numbers. Every value must also lie above 0.
inline constexpr double kMaxPlasticModulus = 1000000; // cm³
inline constexpr double kMaxSecondMoment = 1000000;   // cm⁴
inline constexpr double kMaxYieldStress = 2.5;        // kN/mm²
inline constexpr double kMaxYoungsModulus = 400;      // kN/mm²
// One square metre of steel, 7.85 t to each metre of member: more than the heaviest rolled
// section (about 0.17 m²) or any built-up girder of a plane frame has.
inline constexpr double kMaxArea = 10000; // cm²
