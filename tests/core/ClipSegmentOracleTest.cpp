#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "ClipForm.h"
#include "ExactClip.h"
#include "Fraction.h"
#include "core/Point.h"
#include "core/TClipResult.h"

// Many generated segments through both forms and both directions, each
// against the exact answer. The seed is fixed so that a failure reproduces;
// CORE_ORACLE_SEED=<n> tries another.

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kSegmentsPerKind = 20000;

std::uint64_t Seed() {
    const char* text = std::getenv("CORE_ORACLE_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 0) : 20240611;
}

struct Segment {
    IntPoint P1;
    IntPoint P2;
};

std::string Text(IntPoint p) {
    return '(' + std::to_string(p.x) + ", " + std::to_string(p.y) + ')';
}

// Draws from a fully specified engine, so every standard library gives the
// same segments for a seed.
class Draw {
  public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}

    std::int32_t Between(std::int64_t lo, std::int64_t hi) {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(engine_() % span));
    }
    std::int32_t Any() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(engine_())); }
    bool OneIn(unsigned n) { return engine_() % n == 0; }
    template <class T, std::size_t N>
    T From(const T (&choices)[N]) {
        return choices[engine_() % N];
    }

    IntPoint Near() { return {Between(-20, 20), Between(-20, 20)}; }
    IntPoint Corner() { return {From({0, 8}), From({0, 4})}; }
    IntPoint OnEdge() {
        return OneIn(2) ? IntPoint{From({0, 8}), Between(0, 4)}
                        : IntPoint{Between(0, 8), From({0, 4})};
    }
    // A coordinate of either sign at a random scale up to 2^31.
    std::int32_t Scaled() {
        const int bits = Between(0, 31);
        return Between(-(std::int64_t{1} << bits), (std::int64_t{1} << bits) - 1);
    }
    std::int32_t Extreme() {
        switch (engine_() % 3) {
            case 0:
                return kMin + Between(0, 16);
            case 1:
                return kMax - Between(0, 16);
            default:
                return Between(-20, 20);
        }
    }

  private:
    std::mt19937_64 engine_;
};

struct Kind {
    const char* name;
    Segment (*draw)(Draw&);
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

const Kind kKinds[] = {
    {"NearTheWindow",
     [](Draw& d) {
         return Segment{d.Near(), d.Near()};
     }},
    {"Anywhere",
     [](Draw& d) {
         return Segment{{d.Any(), d.Any()}, {d.Any(), d.Any()}};
     }},
    {"EndsOnEdgesAndCorners",
     [](Draw& d) {
         const auto end = [&d] {
             switch (d.Between(0, 2)) {
                 case 0:
                     return d.Corner();
                 case 1:
                     return d.OnEdge();
                 default:
                     return d.Near();
             }
         };
         return Segment{end(), end()};
     }},
    {"ParallelToAnEdge",  // outside, on it, inside
     [](Draw& d) {
         const auto along = [&d] { return d.OneIn(4) ? d.Any() : d.Between(-20, 20); };
         if (d.OneIn(2)) {
             const std::int32_t y = d.From({-1, 0, 2, 4, 5, kMin, kMax});
             return Segment{{along(), y}, {along(), y}};
         }
         const std::int32_t x = d.From({-1, 0, 4, 8, 9, kMin, kMax});
         return Segment{{x, along()}, {x, along()}};
     }},
    {"ZeroLength",
     [](Draw& d) {
         const IntPoint p = d.OneIn(8) ? IntPoint{d.Any(), d.Any()}
                                       : IntPoint{d.Between(-2, 10), d.Between(-2, 6)};
         return Segment{p, p};
     }},
    {"OneEndFarOutside",
     [](Draw& d) {
         const IntPoint far{d.Scaled(), d.Scaled()};
         return d.OneIn(2) ? Segment{far, d.Near()} : Segment{d.Near(), far};
     }},
    {"NearTheInt32Limits",
     [](Draw& d) {
         return Segment{{d.Extreme(), d.Extreme()}, {d.Extreme(), d.Extreme()}};
     }},
    // Long segments whose line passes a corner C at the least distance the
    // lattice allows, or through it: (C − P1) × D is −g, 0 or g, g = gcd(D).
    // P1 lies about D/2 before C, so the corner is passed mid-segment.
    {"CloseByACorner",
     [](Draw& d) {
         for (;;) {
             const IntPoint c = d.Corner();
             const std::int64_t dx = d.Scaled(), dy = d.Scaled();
             if (dx == 0 && dy == 0) continue;
             // a·dx + b·dy = g by the extended Euclidean algorithm.
             std::int64_t a = 1, b = 0, g = dx, a1 = 0, b1 = 1, g1 = dy;
             while (g1 != 0) {
                 const std::int64_t q = g / g1;
                 a = std::exchange(a1, a - q * a1);
                 b = std::exchange(b1, b - q * b1);
                 g = std::exchange(g1, g - q * g1);
             }
             const std::int64_t side = d.Between(-1, 1);
             // u × D = side·g for u = side·(b, −a); shifting u along D keeps that.
             const auto real = [](std::int64_t v) { return static_cast<double>(v); };
             const double along = 0.5 - real(side) * (real(b) * real(dx) - real(a) * real(dy)) /
                                            (real(dx) * real(dx) + real(dy) * real(dy));
             const auto k = static_cast<std::int64_t>(std::llround(along));
             const std::int64_t x1 = c.x - (side * b + k * dx);
             const std::int64_t y1 = c.y - (-side * a + k * dy);
             const std::int64_t x2 = x1 + dx, y2 = y1 + dy;
             const auto fits = [](std::int64_t v) { return v >= kMin && v <= kMax; };
             if (fits(x1) && fits(y1) && fits(x2) && fits(y2)) {
                 return Segment{{static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1)},
                                {static_cast<std::int32_t>(x2), static_cast<std::int32_t>(y2)}};
             }
         }
     }},
};

struct Verdict {
    std::string failure;  // empty when the result is right
    bool touchByRounding = false;
};

// The parameter as the clipper must give it: every t = −Wn/Dn of integer end
// points is an exact quotient rounded to the extended format and then to
// double, and rounding keeps order, so the largest (or smallest) of them
// rounds to the largest (or smallest) of the rounded ones.
double Expected(Fraction exact) {
    return exact.num == 0 ? 0.0 : RoundedTwice(exact);
}

// What a clipper working in doubles must answer for a segment, given the exact
// answer: accepted exactly when the segment meets the window, with tE and tL
// within one ulp, and in fact the twice-rounded exact values. One exception is forced by the
// doubles themselves: tE and tL come from different edges and are compared after rounding, so an
// empty intersection narrower than that rounding (a segment missing a corner by about 2^−31 of a
// unit) may be accepted as a touch, tE = tL.
Verdict Judge(const TClipResult& got, const ExactClip& exact) {
    if (exact.Meets()) {
        if (!got.accepted) return {"rejected, but the segment meets the window"};
        // The texts only for a wrong result: they would cost more than the check.
        const bool tEWithin = WithinOneUlp(got.tE, exact.lower);
        const bool tLWithin = WithinOneUlp(got.tL, exact.upper);
        if (tEWithin && tLWithin && got.tE == Expected(exact.lower) &&
            got.tL == Expected(exact.upper)) {
            return {};
        }
        std::ostringstream why;
        if (const auto r = WithinOneUlp(got.tE, exact.lower); !r) why << "tE: " << r.message();
        if (const auto r = WithinOneUlp(got.tL, exact.upper); !r) why << " tL: " << r.message();
        why << std::hexfloat;
        if (got.tE != Expected(exact.lower)) {
            why << " tE " << got.tE << " is not " << exact.lower << " rounded twice, "
                << Expected(exact.lower);
        }
        if (got.tL != Expected(exact.upper)) {
            why << " tL " << got.tL << " is not " << exact.upper << " rounded twice, "
                << Expected(exact.upper);
        }
        return {why.str()};
    }
    if (!got.accepted) return {};
    if (!exact.missesSlab && got.tE == got.tL && WithinOneUlp(got.tE, exact.lower) &&
        WithinOneUlp(got.tL, exact.upper)) {
        return {.failure = {}, .touchByRounding = true};
    }
    std::ostringstream why;
    why << std::hexfloat << "accepted with tE = " << got.tE << ", tL = " << got.tL
        << ", but the segment misses the window";
    if (!exact.missesSlab) why << " (exact tE = " << exact.lower << ", tL = " << exact.upper << ")";
    return {why.str()};
}

class ClipSegmentOracle : public testing::TestWithParam<Kind> {};

TEST_P(ClipSegmentOracle, MatchesExactIntersection) {
    const Kind& kind = GetParam();
    const std::uint64_t seed = Seed();
    Draw draw(seed);
    int failures = 0;
    int touchesByRounding = 0;
    for (int i = 0; i < kSegmentsPerKind && failures < 10; ++i) {
        const Segment s = kind.draw(draw);
        for (const bool reversed : {false, true}) {
            const IntPoint P1 = reversed ? s.P2 : s.P1;
            const IntPoint P2 = reversed ? s.P1 : s.P2;
            const ExactClip exact = ExactClipOf(P1, P2);
            for (const ClipForm& form : kClipForms) {
                const Verdict verdict = Judge(form.clip(P1, P2), exact);
                const auto where = [&] {
                    return "seed " + std::to_string(seed) + ", " + kind.name + " #" +
                           std::to_string(i) + ", " + form.name + ": " + Text(P1) + "–" + Text(P2);
                };
                if (!verdict.failure.empty()) {
                    ++failures;
                    ADD_FAILURE() << where() << ": " << verdict.failure;
                }
                if (verdict.touchByRounding && ++touchesByRounding == 1) {
                    std::cout << "A near miss accepted as a touch after rounding: " << where()
                              << " (exact tE = " << exact.lower << ", tL = " << exact.upper
                              << ")\n";
                }
            }
        }
    }
    if (touchesByRounding > 0) {
        std::cout << kind.name << ": " << touchesByRounding
                  << " near misses accepted as touches after rounding\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Generated, ClipSegmentOracle, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
