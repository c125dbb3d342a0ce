// The backend's text widths against a real server: a text measured just
// after its own start, as the toolkit's fields measure one longer each time,
// is as wide as it is measured alone.
#include <gtest/gtest.h>
// After the test library: X11's None would rewrite a name of its.
#include <FL/Enumerations.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Toolkit.h"

namespace {

std::string Times(std::string_view S, int N) {
    std::string Out;
    for (int I = 0; I < N; ++I)
        Out += S;
    return Out;
}

struct TCase {
    const char* Name;
    std::string Text;
};

// The main font lacks U+FFFD, Arabic, full-width digits and emoji: they go
// in fallback runs, where Xft stops reading at a stray byte.
const TCase Cases[] = {
    // At the larger size wider than the 16 bits Xft measures in.
    {"Letters", Times("W", 500)},
    {"StrayBytes", Times("\x80", 300)},
    {"StrayAmongFallbacks", Times("\xEF\xBF\xBD\x80\xEF\xBF\xBDx\xEF\xBC\x91", 30)},
    {"StrayBeforeFallbacks", Times("\x80\xEF\xBF\xBD\xEF\xBF\xBDy", 30)},
    {"LeadsXftReadsOn", Times("\xC0\x80\xF8\x88\x80\x80\x80\xFC\x84\x80\x80\x80\x80z", 20)},
    {"CutCharacters", Times("x\xE2\x82\xACy\xE2\x82\xC3", 30)},
    {"ScriptsAndMarks",
     Times("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 e\xCC\x81\xF0\x9F\x98\x80\x01", 15)},
};

TEST(FallbackWidth, EveryPrefixMeasuredAfterTheLastIsAsWideAsAlone) {
    vcl_fltk::OpenDisplay();
    for (const int Size : {11, 90}) {
        fl_font(FL_HELVETICA, Size);
        for (const TCase& C : Cases) {
            SCOPED_TRACE(testing::Message() << C.Name << " at " << Size);
            const int N = static_cast<int>(C.Text.size());
            // A byte longer each time, and a character as the toolkit steps:
            // the length its lead byte claims.
            for (const bool ByChar : {false, true}) {
                std::vector<std::pair<int, double>> Growing;
                for (int I = 0; I < N;) {
                    I += ByChar ? std::max(fl_utf8len(C.Text[static_cast<std::size_t>(I)]), 1) : 1;
                    I = std::min(I, N);
                    Growing.emplace_back(I, fl_width(C.Text.data(), I));
                }
                for (const auto& [Bytes, Width] : Growing) {
                    fl_width("|", 1);  // another text between: measured alone
                    ASSERT_EQ(Width, fl_width(C.Text.data(), Bytes))
                        << "the first " << Bytes << " bytes, by "
                        << (ByChar ? "character" : "byte");
                }
            }
        }
    }
}

}  // namespace
