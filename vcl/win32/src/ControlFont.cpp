#include "ControlFont.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace vcl_win32 {

namespace {

HFONT FontNamed(const wchar_t* Face, int Height) {
    return CreateFontW(-Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Face);
}

// Whether the system has Face itself rather than a stand-in: an outline
// font names its own family, a bitmap font its face.
bool IsItself(HFONT Font, const wchar_t* Face) {
    HDC DC = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(DC, Font);
    std::wstring Family;
    if (const UINT Size = GetOutlineTextMetricsW(DC, 0, nullptr); Size != 0) {
        std::vector<char> Buffer(Size);
        auto* Metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(Buffer.data());
        if (GetOutlineTextMetricsW(DC, Size, Metrics) != 0) {
            Family = reinterpret_cast<const wchar_t*>(
                Buffer.data() + reinterpret_cast<std::uintptr_t>(Metrics->otmpFamilyName));
        }
    } else {
        wchar_t Name[LF_FACESIZE] = {};
        GetTextFaceW(DC, LF_FACESIZE, Name);
        Family = Name;
    }
    SelectObject(DC, Old);
    ReleaseDC(nullptr, DC);
    return CompareStringOrdinal(Family.c_str(), -1, Face, -1, TRUE) == CSTR_EQUAL;
}

// MS Sans Serif, or where the system lacks it a stand-in of our choice:
// Wine's own is Liberation Sans, and Wine 8 reads before the start of a
// Cyrillic run in it when an edit lays out its text, and crashes. Noto Sans
// first: its characters come out as high as asked at every size.
const wchar_t* ControlFace() {
    static const wchar_t* const Face = []() -> const wchar_t* {
        for (const wchar_t* F :
             {L"MS Sans Serif", L"Microsoft Sans Serif", L"Noto Sans", L"DejaVu Sans"}) {
            HFONT Font = FontNamed(F, 11);
            const bool Own = IsItself(Font, F);
            DeleteObject(Font);
            if (Own) return F;
        }
        return L"MS Sans Serif";
    }();
    return Face;
}

}  // namespace

HFONT ControlFont(TScale S) {
    static std::map<int, HFONT> Fonts;
    HFONT& Font = Fonts[S.PixelsPerInch];
    if (Font == nullptr) {
        Font = FontNamed(ControlFace(), S.Apply(11));
    }
    return Font;
}

}  // namespace vcl_win32
