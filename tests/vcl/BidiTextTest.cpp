// The FLTK backend's visual order of right-to-left text.
#include <gtest/gtest.h>

#include <string>

#include "BidiText.h"

namespace {

struct TCase {
    const char* Name;
    std::string Logical;
    std::string Visual;
};

// Visual orders worked out by hand from the bidirectional algorithm.
const TCase Cases[] = {
    {"Hebrew", "\u05D0\u05D1\u05D2", "\u05D2\u05D1\u05D0"},
    {"HebrewAfterLatin", "ab \u05D0\u05D1", "ab \u05D1\u05D0"},
    {"DigitsInHebrew", "\u05D0 12 \u05D1", "\u05D1 12 \u05D0"},
    {"OverrideTakenOut", "\u202E123\u202C", "321"},
};

TEST(BidiText, LeftToRightLinesStayAndRightToLeftOnesAreReordered) {
    for (const std::string Line : {"Отсечь отрезок", "x1 = -2.5", "", "\xC3\x28\xD7"})
        EXPECT_EQ(vcl_fltk::VisualLine(Line), Line);
    for (const TCase& C : Cases)
        EXPECT_EQ(vcl_fltk::VisualLine(C.Logical), C.Visual) << C.Name;
}

}  // namespace
