// The FLTK backend's visual order of right-to-left text, and FriBidi
// loaded only once a line has some.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "BidiText.h"

namespace {

bool FriBidiLoaded() {
    void* Library = dlopen("libfribidi.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (Library != nullptr) dlclose(Library);
    return Library != nullptr;
}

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

TEST(BidiText, LeftToRightLinesNeedNoLibraryAndRightToLeftOnesAreReordered) {
    ASSERT_FALSE(FriBidiLoaded()) << "linked at start";
    for (const std::string Line : {"Отсечь отрезок", "x1 = -2.5", "", "\xC3\x28\xD7"})
        EXPECT_EQ(vcl_fltk::VisualLine(Line), Line);
    EXPECT_FALSE(FriBidiLoaded()) << "loaded for a left-to-right line";
    for (const TCase& C : Cases)
        EXPECT_EQ(vcl_fltk::VisualLine(C.Logical), C.Visual) << C.Name;
    EXPECT_TRUE(FriBidiLoaded());
}

}  // namespace
