#pragma once
/// @file
/// Trigonometry in degrees, exact at multiples of 90 so that straight motion stays straight.
/// Built-in motion uses it; so must anything that predicts that motion.

namespace tandrel {

/// Cosine of an angle in degrees: exactly 0, 1 or -1 at multiples of 90.
double degCos(double degrees);
/// Sine of an angle in degrees: exactly 0, 1 or -1 at multiples of 90.
double degSin(double degrees);

}  // namespace tandrel
