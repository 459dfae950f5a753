/*
 * Scales by repeated steps of ×1.5 up or ×0.75 down.
 */
#include "DiagramFactor.h"

#include <cmath>

double DiagramFactor(double largest) {
    double m = largest;
    if (!std::isfinite(m) || m < 1e-9) {
        return 1.0;
    }
    double f = 1.0;
    // Example: 2 goes to 3, 4.5, then 6.75, giving a factor of 3.375.
    while (m < 5.5) {
        m *= 1.5;
        f *= 1.5;
    }
    while (m > 9) {
        m *= 0.75;
        f *= 0.75;
    }
    return f;
}
