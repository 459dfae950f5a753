#pragma once

// The factor every diagram of the solution view is scaled by: the largest absolute ordinate
// times it lies between 5.5 and 9, reached by steps of x1.5 up and x0.75 down. Nothing to scale
// (all zero) or nothing sensible to scale (not finite) gives 1: drawn as it stands.
double DiagramFactor(double largest);
