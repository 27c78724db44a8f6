#pragma once
// Trigonometry in degrees, exact at multiples of 90 so that straight motion stays straight.
// Built-in motion uses it; so must anything that predicts that motion.

namespace tandrel {

double degCos(double degrees);
double degSin(double degrees);

}  // namespace tandrel
