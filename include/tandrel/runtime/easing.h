#pragma once
/// @file
/// The game's numbered easing curves. The number is the interface: control fields and
/// creation settings store bare curve numbers, so the numbering never changes.

namespace tandrel {

/// A full turn in radians.
inline constexpr double kTwoPi = 6.283185307179586;

/// Value of curve `curve` after t of d frames, going from b to b + c (d > 0). The curves:
/// 0 linear; 1-4 quadratic; 5-8 cubic; 9-12 quartic; 13-16 quintic; 17-20 sine; 21-24
/// exponential; 25-28 circular; 29-32 elastic; 33-36 back; 37-39 bounce out, in, in-out.
/// Within 1..36 each family runs in, out, in-out, out-in. Any other number is linear.
/// Pure: no state, no clamping of t.
double ease(int curve, double t, double b, double c, double d);

}  // namespace tandrel
