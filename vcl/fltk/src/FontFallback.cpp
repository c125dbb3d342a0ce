#include "FontFallback.h"

// The toolkit's current Xft font and the window that owns its selections
// are exported, but declared only for those who ask for its internals.
#define FL_INTERNALS 1
#include <FL/Fl.H>
#include <FL/Fl_Device.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xft/Xft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vcl/Utf8.h"

namespace vcl_fltk {

namespace {

// Fonts for characters the main font lacks, by size: each character looked
// up once, each font file opened once. Never freed: the display outlives us.
class TFallbacks {
  public:
    XftFont* For(char32_t C, int Size) {
        const auto Key = std::make_pair(C, Size);
        if (const auto Found = ByChar_.find(Key); Found != ByChar_.end()) return Found->second;
        XftFont* Font = Find(C, Size);
        ByChar_.emplace(Key, Font);
        return Font;
    }

  private:
    XftFont* Find(char32_t C, int Size) {
        FcPattern* Pattern = FcPatternCreate();
        FcCharSet* Chars = FcCharSetCreate();
        FcCharSetAddChar(Chars, C);
        FcPatternAddCharSet(Pattern, FC_CHARSET, Chars);
        FcPatternAddString(Pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddDouble(Pattern, FC_PIXEL_SIZE, Size);
        FcConfigSubstitute(nullptr, Pattern, FcMatchPattern);
        FcDefaultSubstitute(Pattern);
        FcResult Result = FcResultNoMatch;
        FcFontSet* Sorted = FcFontSort(nullptr, Pattern, FcTrue, nullptr, &Result);
        XftFont* Font = nullptr;
        for (int I = 0; Sorted != nullptr && I < Sorted->nfont && Font == nullptr; ++I) {
            FcCharSet* Has = nullptr;
            if (FcPatternGetCharSet(Sorted->fonts[I], FC_CHARSET, 0, &Has) != FcResultMatch ||
                FcCharSetHasChar(Has, C) == FcFalse) {
                continue;
            }
            Font = Open(FcFontRenderPrepare(nullptr, Pattern, Sorted->fonts[I]), Size);
        }
        if (Sorted != nullptr) FcFontSetDestroy(Sorted);
        FcCharSetDestroy(Chars);
        FcPatternDestroy(Pattern);
        return Font;
    }

    // Takes Prepared.
    XftFont* Open(FcPattern* Prepared, int Size) {
        FcChar8* File = nullptr;
        int Index = 0;
        FcPatternGetString(Prepared, FC_FILE, 0, &File);
        FcPatternGetInteger(Prepared, FC_INDEX, 0, &Index);
        auto Key = std::make_tuple(
            std::string(File != nullptr ? reinterpret_cast<char*>(File) : ""), Index, Size);
        if (const auto Found = ByFile_.find(Key); Found != ByFile_.end()) {
            FcPatternDestroy(Prepared);
            return Found->second;
        }
        XftFont* Font = XftFontOpenPattern(fl_display, Prepared);  // owns Prepared now
        if (Font == nullptr) FcPatternDestroy(Prepared);
        ByFile_.emplace(std::move(Key), Font);
        return Font;
    }

    std::map<std::pair<char32_t, int>, XftFont*> ByChar_;
    std::map<std::tuple<std::string, int, int>, XftFont*> ByFile_;
};

TFallbacks& Fallbacks() {
    static TFallbacks* const F = new TFallbacks();
    return *F;
}

// A stretch of text in one font; Font null for the main one.
struct TRun {
    std::string_view Text;
    XftFont* Font;
};

std::vector<TRun> Runs(std::string_view Text) {
    std::vector<TRun> Result;
    auto* Main = static_cast<XftFont*>(fl_xftfont);
    std::size_t Start = 0;
    XftFont* Current = nullptr;
    for (std::size_t I = 0; I < Text.size();) {
        const TUtf8Char Char = Utf8CharAt(Text.substr(I));
        const char32_t C = Char.CodePoint;
        XftFont* Font = nullptr;
        // Controls have no glyph anywhere; the main font shows them as it does.
        if (Main != nullptr && C >= 0x20 && XftCharExists(fl_display, Main, C) == False) {
            Font = Fallbacks().For(C, fl_size());
        }
        if (Font != Current && I > Start) {
            Result.push_back({Text.substr(Start, I - Start), Current});
            Start = I;
        }
        Current = Font;
        I += Char.Length;
    }
    if (Start < Text.size()) Result.push_back({Text.substr(Start), Current});
    return Result;
}

// Whether the main font lacks a character of Text that Runs would give a
// font of its own; on the way of every text the toolkit draws or measures.
bool NeedsFallback(std::string_view Text) {
    auto* Main = static_cast<XftFont*>(fl_xftfont);
    if (Main == nullptr) return false;
    for (std::size_t I = 0; I < Text.size();) {
        const TUtf8Char Char = Utf8CharAt(Text.substr(I));
        const char32_t C = Char.CodePoint;
        if (C >= 0x80 && XftCharExists(fl_display, Main, C) == False &&
            Fallbacks().For(C, fl_size()) != nullptr)
            return true;
        I += Char.Length;
    }
    return false;
}

int RunWidth(const TRun& R) {
    if (R.Font == nullptr)
        return static_cast<int>(fl_width(R.Text.data(), static_cast<int>(R.Text.size())));
    XGlyphInfo Extents{};
    XftTextExtentsUtf8(fl_display, R.Font, reinterpret_cast<const FcChar8*>(R.Text.data()),
                       static_cast<int>(R.Text.size()), &Extents);
    return Extents.xOff;
}

// Xft reads a run up to the first sequence it cannot decode, and measures and
// draws no further in it (a stray byte in a fallback run, say).
bool XftStopsIn(std::string_view Run) {
    const auto* P = reinterpret_cast<const FcChar8*>(Run.data());
    int Left = static_cast<int>(Run.size());
    while (Left > 0) {
        FcChar32 C = 0;
        const int N = FcUtf8ToUcs4(P, &C, Left);
        if (N <= 0) return true;
        P += N;
        Left -= N;
    }
    return false;
}

// A text measured in runs, as much as a text that goes on from it needs.
struct TRunsWidth {
    int Width = 0;
    bool Empty = true;
    XftFont* LastFont = nullptr;  // of its last run
    bool Stopped = false;         // Xft read no further in that run
};

// Text measured in runs as the end of a text whose start was measured as
// Before: its first run may go on with Before's last.
TRunsWidth MeasureRuns(std::string_view Text, TRunsWidth Before) {
    TRunsWidth M = Before;
    for (const TRun& R : Runs(Text)) {
        const bool GoesOn = !M.Empty && R.Font == M.LastFont && R.Font != nullptr;
        if (!(GoesOn && M.Stopped)) M.Width += RunWidth(R);
        M.Stopped = (GoesOn && M.Stopped) || (R.Font != nullptr && XftStopsIn(R.Text));
        M.Empty = false;
        M.LastFont = R.Font;
    }
    return M;
}

// The toolkit draws and measures all text in its one Xft font, so that the
// characters that font lacks come out as empty boxes: in labels, and in the
// edit fields, whose drawing the layer cannot reach. Its display driver is
// replaced by one that draws such text as the error box does, and measures
// it as drawn, so that a field's cursor still lands between the glyphs.
// Its own runs in the main font come back here needing no fallback.
class TFallbackDriver : public Fl_Xlib_Graphics_Driver {
  public:
    void draw(const char* Str, int N, int X, int Y) override {
        const std::string_view Text(Str, static_cast<std::size_t>(std::max(N, 0)));
        if (NeedsFallback(Text))
            DrawFallbackText(Text, X, Y);
        else
            Fl_Xlib_Graphics_Driver::draw(Str, N, X, Y);
    }
    // The toolkit finds the character under the mouse by measuring the
    // field's text one character longer each time: a click on a line of a
    // thousand characters measured half a million. A text that extends the
    // last one measured is measured from where that one ended: widths add up
    // (Xft sums advances, in 16 bits) where no decoding, the toolkit's, ours
    // or Xft's, joins the next byte to the bytes before it.
    double width(const char* Str, int N) override {
        const std::string_view Text(Str, static_cast<std::size_t>(std::max(N, 0)));
        auto* const Font = static_cast<XftFont*>(fl_xftfont);
        const bool Same = Font == Last_.Font && fl_size() == Last_.Size;
        if (Same && Text == Last_.Text) return Last_.Runs.Width;
        const std::size_t Known = Last_.Text.size();
        if (Same && Known > 0 && Text.size() > Known && Last_.Runs.Width >= 0 &&
            StartsCharacter(Text, Known) && Text.substr(0, Known) == Last_.Text) {
            const std::string_view More = Text.substr(Known);
            const bool Fallback = Last_.Fallback || NeedsFallback(More);
            // A text measured in the main font alone cannot go on in runs.
            if (Fallback == Last_.Fallback) {
                TRunsWidth M = Last_.Runs;
                if (Fallback)
                    M = MeasureRuns(More, M);
                else
                    M.Width += MainWidth(More);
                if (M.Width >= Last_.Runs.Width && M.Width < 32768) {
                    Remember(Text, Font, Fallback, M);
                    return M.Width;
                }
            }
        }
        const bool Fallback = NeedsFallback(Text);
        const TRunsWidth M = Fallback ? MeasureRuns(Text, {}) : TRunsWidth{MainWidth(Text)};
        Remember(Text, Font, Fallback, M);
        return M.Width;
    }
    double width(unsigned int C) override {
        char Bytes[8];
        return width(Bytes, static_cast<int>(fl_utf8encode(C, Bytes)));
    }

  private:
    // Whether no decoding reads Text[I] as part of a character begun before
    // it: it is no continuation byte, or no lead byte comes in the five
    // before it (Xft's decoding takes sequences of up to six bytes).
    static bool StartsCharacter(std::string_view Text, std::size_t I) {
        const auto Byte = [&Text](std::size_t K) { return static_cast<std::uint8_t>(Text[K]); };
        if ((Byte(I) & 0xC0) != 0x80) return true;
        for (std::size_t K = I > 5 ? I - 5 : 0; K < I; ++K)
            if (Byte(K) >= 0xC0) return false;
        return true;
    }

    int MainWidth(std::string_view Text) {
        return static_cast<int>(
            Fl_Xlib_Graphics_Driver::width(Text.data(), static_cast<int>(Text.size())));
    }

    // After the measuring: the runs measure their own texts meanwhile.
    void Remember(std::string_view Text, XftFont* Font, bool Fallback, const TRunsWidth& Runs) {
        Last_.Text.assign(Text);
        Last_.Font = Font;
        Last_.Size = fl_size();
        Last_.Fallback = Fallback;
        Last_.Runs = Runs;
    }

    struct {
        std::string Text;
        XftFont* Font = nullptr;
        int Size = 0;
        bool Fallback = false;  // measured in runs
        TRunsWidth Runs;
    } Last_;
};

}  // namespace

void UseFallbackFonts() {
    static auto* const Driver = new TFallbackDriver();
    // The toolkit's own driver stays, as the toolkit made it for good.
    static Fl_Graphics_Driver* const Own = Fl_Display_Device::display_device()->driver();
    (void)Own;
    Fl_Display_Device::display_device()->driver(Driver);
    Fl_Display_Device::display_device()->set_current();
}

int FallbackTextWidth(std::string_view Text) {
    return MeasureRuns(Text, {}).Width;
}

void DrawFallbackText(std::string_view Text, int X, int Y) {
    XftDraw* Draw = nullptr;
    XftColor Colour{};
    for (const TRun& R : Runs(Text)) {
        if (R.Font == nullptr) {
            fl_draw(R.Text.data(), static_cast<int>(R.Text.size()), X, Y);
        } else {
            if (Draw == nullptr) {
                Draw = XftDrawCreate(fl_display, fl_window, fl_visual->visual, fl_colormap);
                XftDrawSetClip(Draw, fl_clip_region());
                unsigned char Red = 0;
                unsigned char Green = 0;
                unsigned char Blue = 0;
                Fl::get_color(fl_color(), Red, Green, Blue);
                Colour.color = {static_cast<unsigned short>(Red * 257),
                                static_cast<unsigned short>(Green * 257),
                                static_cast<unsigned short>(Blue * 257), 0xFFFF};
                Colour.pixel = fl_xpixel(fl_color());
            }
            XftDrawStringUtf8(Draw, &Colour, R.Font, X, Y,
                              reinterpret_cast<const FcChar8*>(R.Text.data()),
                              static_cast<int>(R.Text.size()));
        }
        X += RunWidth(R);
    }
    if (Draw != nullptr) XftDrawDestroy(Draw);
}

}  // namespace vcl_fltk
