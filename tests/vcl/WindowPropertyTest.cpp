/*
 * Reads window properties back through TWindowProperty::Read and checks type, format, contents and
 * the count of bytes left. Each test gets a fresh window from SetUp, writes one property on it
 * with the setters, and reads it with different lengths, types and delete flags. Present asks the
 * server separately whether the property survived.
 */
#include <gtest/gtest.h>
// After the test library: X11's None would rewrite a name of its.
#include <FL/x.H>
#include <X11/Xatom.h>

#include <string>
#include <vector>

#include "Display.h"
#include "WindowProperty.h"

// The backend's property read against a real server; what each case should
// give is what the X protocol's GetProperty request answers.
namespace {

using vcl_fltk::TWindowProperty;

class WindowPropertyTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(vcl_fltk::TryOpenDisplay());
        // The window is never mapped; it exists only to carry the property.
        W = XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0);
        // False makes the server create the atom if it does not exist yet.
        Name = XInternAtom(fl_display, "CLIPDEMO_TEST", False);
    }
    void TearDown() override { XDestroyWindow(fl_display, W); }

    void SetText(const std::string& Text) {
        XChangeProperty(fl_display, W, Name, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Text.data()),
                        static_cast<int>(Text.size()));
    }
    // Xlib takes format 32 data as an array of long, even where a long has 64 bits, so the vector
    // must not hold a 32-bit type.
    void SetCardinals(const std::vector<long>& Values) {
        XChangeProperty(fl_display, W, Name, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Values.data()),
                        static_cast<int>(Values.size()));
    }
    bool Present() {
        int Count = 0;
        Atom* Names = XListProperties(fl_display, W, &Count);
        bool Found = false;
        for (int I = 0; I < Count; ++I)
            Found = Found || Names[I] == Name;
        // XListProperties gives null when the window has no properties.
        if (Names != nullptr) XFree(Names);
        return Found;
    }

    Window W = None;
    Atom Name = None;
};

TEST_F(WindowPropertyTest, TextAndNumbersComeWholeAsTheirFormat) {
    SetText("Отсечь");
    auto Text = TWindowProperty::Read(W, Name, 100);
    ASSERT_TRUE(Text);
    EXPECT_EQ(Text->Type(), XA_STRING);
    EXPECT_EQ(Text->Format(), 8);
    EXPECT_EQ(Text->Bytes(), "Отсечь");
    EXPECT_EQ(Text->BytesLeft(), 0U);
    EXPECT_TRUE(Text->Longs().empty());

    SetCardinals({7, 0, 4096, 70000});
    // The length of 4 units is just enough for the four numbers.
    auto Numbers = TWindowProperty::Read(W, Name, 4, XA_CARDINAL);
    ASSERT_TRUE(Numbers);
    EXPECT_EQ(Numbers->Format(), 32);
    EXPECT_EQ(std::vector<long>(Numbers->Longs().begin(), Numbers->Longs().end()),
              (std::vector<long>{7, 0, 4096, 70000}));
    EXPECT_TRUE(Numbers->Bytes().empty());
}

TEST_F(WindowPropertyTest, MissingWrongTypeAndShortReads) {
    // A missing property is still a successful read, with type None and format 0.
    auto Missing = TWindowProperty::Read(W, Name, 100, AnyPropertyType, true);
    ASSERT_TRUE(Missing);
    EXPECT_EQ(Missing->Type(), static_cast<Atom>(None));
    EXPECT_EQ(Missing->Format(), 0);
    EXPECT_EQ(Missing->Items(), 0U);
    EXPECT_EQ(Missing->BytesLeft(), 0U);

    // Another type: its type and size, no items, and kept despite Delete.
    SetText("0123456789");
    auto Wrong = TWindowProperty::Read(W, Name, 100, XA_CARDINAL, true);
    ASSERT_TRUE(Wrong);
    EXPECT_EQ(Wrong->Type(), XA_STRING);
    EXPECT_EQ(Wrong->Format(), 8);
    EXPECT_EQ(Wrong->Items(), 0U);
    EXPECT_EQ(Wrong->BytesLeft(), 10U);
    EXPECT_TRUE(Present());

    // Length counts 32-bit units: 2 of them are 8 of the 10 bytes.
    auto Short = TWindowProperty::Read(W, Name, 2, AnyPropertyType, true);
    ASSERT_TRUE(Short);
    EXPECT_EQ(Short->Bytes(), "01234567");
    EXPECT_EQ(Short->BytesLeft(), 2U);
    EXPECT_TRUE(Present());

    // Three units cover 12 bytes, so nothing is left over, and only then does the server honour
    // the delete.
    auto Whole = TWindowProperty::Read(W, Name, 3, AnyPropertyType, true);
    ASSERT_TRUE(Whole);
    EXPECT_EQ(Whole->Bytes(), "0123456789");
    EXPECT_FALSE(Present());
}

TEST_F(WindowPropertyTest, ARefusedReadIsNothing) {
    // The id was valid a moment ago but names no window now, so the server answers with an error
    // and Read must return an empty result.
    const Window Gone = XCreateSimpleWindow(fl_display, W, 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(fl_display, Gone);
    EXPECT_FALSE(TWindowProperty::Read(Gone, Name, 100));
}

}  // namespace
