#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How many device pixels a pixel of the layer's is: PixelsPerInch / 96, an
// exact rational (96 is 1, 144 is 1.5, 192 is 2). Every result is the exact
// product rounded to the nearest integer, a half going up, so that a whole
// picture moves by the same rounding; none overflows.
struct TScale {
    int PixelsPerInch = Base;  // 1 … 96 · 64

    static constexpr int Base = 96;
    static constexpr std::int64_t Far = std::int64_t{1} << 62;

    // V · s rounded; beyond ±2^62 the result is clamped there (far past any
    // bitmap, and still past the line-drawing limit).
    constexpr std::int64_t Apply(std::int64_t V) const {
        // V = Q · 96 + R with 0 ≤ R < 96, so V · s = Q · ppi + R · ppi / 96.
        std::int64_t Q = V / Base;
        std::int64_t R = V % Base;
        if (R < 0) {
            R += Base;
            --Q;
        }
        const std::int64_t Limit = Far / PixelsPerInch;
        if (Q > Limit) return Far;
        if (Q < -Limit) return -Far;
        const std::int64_t Result =
            Q * PixelsPerInch + (2 * R * PixelsPerInch + Base) / (std::int64_t{2} * Base);
        return std::clamp(Result, -Far, Far);
    }
    constexpr int Apply(int V) const {
        return static_cast<int>(
            std::clamp<std::int64_t>(Apply(std::int64_t{V}), INT32_MIN, INT32_MAX));
    }
    // The device pixels a pen of Width draws: max(1, round(Width · s)).
    constexpr int PenWidth(int Width) const { return std::max(Apply(Width), 1); }
    // The layer's pixels for V device pixels, rounded as Apply does; undoes
    // Apply whenever s ≥ 1.
    constexpr int Unapply(int V) const {
        const std::int64_t N = 2 * std::int64_t{V} * Base + PixelsPerInch;
        const std::int64_t D = 2 * std::int64_t{PixelsPerInch};
        return static_cast<int>(N / D - (N % D < 0 ? 1 : 0));
    }

    friend constexpr bool operator==(TScale, TScale) = default;
};

// A decimal number as Number / Divisor, exactly: digits with at most one
// point, up to 12 digits; nothing for anything else.
struct TDecimal {
    std::int64_t Number = 0;
    std::int64_t Divisor = 1;
};
constexpr std::optional<TDecimal> ParseDecimal(std::string_view Text) {
    TDecimal D;
    bool Point = false;
    bool Digit = false;
    int Digits = 0;
    for (const char C : Text) {
        if (C == '.' && !Point) {
            Point = true;
        } else if (C >= '0' && C <= '9' && ++Digits <= 12) {
            D.Number = D.Number * 10 + (C - '0');
            if (Point) D.Divisor *= 10;
            Digit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!Digit) return std::nullopt;
    return D;
}

// The scale of a decimal number of Unit per inch: "1.5" with Unit 96 (a
// factor) or "144" with Unit 1 (dots per inch) is 144 pixels per inch,
// rounded half up; nothing for anything but digits with at most one point,
// or for a scale out of TScale's range.
constexpr std::optional<TScale> ParseScale(std::string_view Text, int Unit) {
    const std::optional<TDecimal> D = ParseDecimal(Text);
    if (!D) return std::nullopt;
    const std::int64_t Ppi = (2 * D->Number * Unit + D->Divisor) / (2 * D->Divisor);
    if (Ppi < 1 || Ppi > std::int64_t{TScale::Base} * 64) return std::nullopt;
    return TScale{static_cast<int>(Ppi)};
}

// The scale a user forces (CLIPDEMO_SCALE): a factor from 0.5 to 8, both
// included, compared exactly; nothing for any other text.
constexpr std::optional<TScale> ParseForcedScale(std::string_view Text) {
    const std::optional<TDecimal> D = ParseDecimal(Text);
    if (!D || 2 * D->Number < D->Divisor || D->Number > 8 * D->Divisor) return std::nullopt;
    return ParseScale(Text, TScale::Base);
}

// The one line (without its newline) that tells why a forced scale's Text
// is not used; the text is quoted with its control bytes escaped and cut
// short past 40 bytes.
std::string ForcedScaleRefusal(std::string_view Name, std::string_view Text);

// The one line (without its newline) that tells that a window of W × H
// device pixels, asked for at scale S, is larger than the work area of
// AreaW × AreaH that should hold it.
std::string WindowTooLarge(TScale S, int W, int H, int AreaW, int AreaH);
