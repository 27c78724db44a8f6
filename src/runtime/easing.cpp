#include "tandrel/runtime/easing.h"

#include <cmath>
#include <numbers>

namespace tandrel {
namespace {

enum class Family { Linear, Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Elastic, Back, Bounce };
enum class Variant { In, Out, InOut, OutIn };

struct Curve {
    Family family;
    Variant variant;
};

// Curves 1..36 are nine families of four variants each, in this order.
constexpr Family kFourVariantFamilies[] = {Family::Quad,  Family::Cubic,   Family::Quart,
                                           Family::Quint, Family::Sine,    Family::Expo,
                                           Family::Circ,  Family::Elastic, Family::Back};

constexpr Curve curveFor(int number) {
    if (number >= 1 && number <= 36) {
        return {kFourVariantFamilies[(number - 1) / 4], static_cast<Variant>((number - 1) % 4)};
    }
    // Bounce has no out-in, and its out curve comes first.
    if (number == 37) return {Family::Bounce, Variant::Out};
    if (number == 38) return {Family::Bounce, Variant::In};
    if (number == 39) return {Family::Bounce, Variant::InOut};
    return {Family::Linear, Variant::In};
}

// Back overshoot of about 10% of the change. Each in-out half covers only half the change,
// so it needs the stronger constant to overshoot by the same 10%.
constexpr double kBackS = 1.70158;
constexpr double kBackInOutS = kBackS * 1.525;

// Out-bounce on unit time: four parabolas, each hop smaller than the last.
double bounceOut(double x) {
    constexpr double k = 7.5625;
    if (x < 1 / 2.75) return k * x * x;
    if (x < 2 / 2.75) {
        x -= 1.5 / 2.75;
        return k * x * x + 0.75;
    }
    if (x < 2.5 / 2.75) {
        x -= 2.25 / 2.75;
        return k * x * x + 0.9375;
    }
    x -= 2.625 / 2.75;
    return k * x * x + 0.984375;
}

// ---- Families that are a fixed shape on unit time and unit change ----

double unitIn(Family family, double x, double backS) {
    switch (family) {
        case Family::Quad:
            return x * x;
        case Family::Cubic:
            return x * x * x;
        case Family::Quart:
            return x * x * x * x;
        case Family::Quint:
            return x * x * x * x * x;
        case Family::Sine:
            return 1 - std::cos(x * std::numbers::pi / 2);
        case Family::Circ:
            return 1 - std::sqrt(1 - x * x);
        case Family::Back:
            return x * x * ((backS + 1) * x - backS);
        case Family::Bounce:
            return 1 - bounceOut(1 - x);
        default:
            return x;  // linear; expo and elastic never get here
    }
}

double unitOut(Family family, double x, double backS) {
    const double w = x - 1;
    switch (family) {
        case Family::Quad:
            return -x * (x - 2);
        case Family::Cubic:
            return w * w * w + 1;
        case Family::Quart:
            return 1 - w * w * w * w;
        case Family::Quint:
            return w * w * w * w * w + 1;
        case Family::Sine:
            return std::sin(x * std::numbers::pi / 2);
        case Family::Circ:
            return std::sqrt(1 - w * w);
        case Family::Back:
            return w * w * ((backS + 1) * w + backS) + 1;
        case Family::Bounce:
            return bounceOut(x);
        default:
            return x;
    }
}

double unitCurve(Family family, Variant variant, double u) {
    if (variant == Variant::In) return unitIn(family, u, kBackS);
    if (variant == Variant::Out) return unitOut(family, u, kBackS);
    // In-out: the in curve on the first half, the out curve on the second, each on half
    // the change. The second half starts at exactly t = d/2.
    const double v = 2 * u;
    if (v < 1) return unitIn(family, v, kBackInOutS) / 2;
    return (1 + unitOut(family, v - 1, kBackInOutS)) / 2;
}

// ---- Exponential ----

// 2^(10(u-1)) never quite reaches 0 and 1 - 2^(-10u) never quite reaches 1: the in curve
// shifts down by 0.001c and the out curve stretches by 1.001 to land near the ends, and
// guards pin the exact ends. The in curve has no guard at t = d, so curve 21 stops 0.001c
// short of b + c.
double expo(Variant variant, double t, double b, double c, double d) {
    const double u = t / d;
    if (variant == Variant::In) {
        if (t == 0) return b;
        return c * std::exp2(10 * (u - 1)) + b - 0.001 * c;
    }
    if (variant == Variant::Out) {
        if (t == d) return b + c;
        return 1.001 * c * (1 - std::exp2(-10 * u)) + b;
    }
    if (t == 0) return b;
    if (t == d) return b + c;
    const double v = 2 * t / d;
    if (v < 1) return c / 2 * std::exp2(10 * (v - 1)) + b - 0.0005 * c;
    return c / 2 * 1.0005 * (2 - std::exp2(-10 * (v - 1))) + b;
}

// ---- Elastic ----

// The amplitude starts from the start value b, not from c: with b = 0 (every caller
// today) it falls back to a = c and the usual shape; a larger b rings with a larger swing.
double elastic(Variant variant, double t, double b, double c, double d) {
    const bool inOut = variant == Variant::InOut;
    const double u = t / d;
    const double v = 2 * t / d;
    if (t == 0) return b;
    if (inOut ? v == 2 : t == d) return b + c;

    const double p = inOut ? 0.3 * 1.5 * d : 0.3 * d;
    double a = b;
    double s = 0;
    if (a == 0 || a < std::abs(c)) {
        a = c;
        s = p / 4;
    } else {
        s = p / kTwoPi * std::asin(c / a);
    }
    const auto wave = [&](double time) { return std::sin((time - s) * kTwoPi / p); };

    if (variant == Variant::In) {
        const double w = u - 1;
        return -(a * std::exp2(10 * w) * wave(w * d)) + b;
    }
    if (variant == Variant::Out) return a * std::exp2(-10 * u) * wave(u * d) + c + b;
    const double w = v - 1;
    if (v < 1) return -0.5 * a * std::exp2(10 * w) * wave(w * d) + b;
    return 0.5 * a * std::exp2(-10 * w) * wave(w * d) + c + b;
}

double evaluate(Family family, Variant variant, double t, double b, double c, double d) {
    if (variant == Variant::OutIn) {
        // Two complete curves of half the change, each with its own guards and its own
        // start value (which the elastic amplitude depends on).
        if (t < d / 2) return evaluate(family, Variant::Out, 2 * t, b, c / 2, d);
        return evaluate(family, Variant::In, 2 * t - d, b + c / 2, c / 2, d);
    }
    if (family == Family::Expo) return expo(variant, t, b, c, d);
    if (family == Family::Elastic) return elastic(variant, t, b, c, d);
    if (family == Family::Linear) return c * (t / d) + b;
    return c * unitCurve(family, variant, t / d) + b;
}

}  // namespace

double ease(int curve, double t, double b, double c, double d) {
    const Curve selected = curveFor(curve);
    return evaluate(selected.family, selected.variant, t, b, c, d);
}

}  // namespace tandrel
