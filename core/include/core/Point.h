#pragma once

#include <cstdint>

// Points and vectors in world units, y growing upward.

// A point of the integer form: signed 32-bit coordinates.
struct IntPoint {
    std::int32_t x;
    std::int32_t y;
};

// A difference of integer points, held exactly: the difference of two 32-bit
// coordinates needs 33 bits, so it lives in 64.
struct IntVector {
    std::int64_t x;
    std::int64_t y;

    constexpr IntVector(std::int64_t x_, std::int64_t y_) : x(x_), y(y_) {}
    constexpr IntVector(IntPoint p) : x(p.x), y(p.y) {}  // NOLINT(google-explicit-constructor)
};

constexpr IntVector operator-(IntPoint a, IntPoint b) {
    return {std::int64_t{a.x} - b.x, std::int64_t{a.y} - b.y};
}

// A point or vector of the real form.
struct RealPoint {
    double x;
    double y;
};
