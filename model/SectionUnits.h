#pragma once

// Where the sections' units meet the frame's: stresses and moduli are in kN/mm², areas in cm²,
// second moments in cm⁴, while the frame is worked in kN and m. Both factors are exact in a
// double.

// 1 kN/mm² times 1 cm² in kN (1 cm² is 100 mm²).
inline constexpr double kStressAreaInKilonewtons = 100.0;
// 1 kNm² in kN/mm² times cm⁴ (1 m² is 10⁶ mm², 1 cm⁴ is 10⁴ mm⁴).
inline constexpr double kModulusInertiaPerKilonewtonSquareMetre = 100.0;
