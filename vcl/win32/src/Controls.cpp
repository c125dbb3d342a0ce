// The peers of the child controls: panel, edit, buttons, label, image.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "CanvasPaint.h"
#include "ChildPeer.h"
#include "Colours.h"
#include "ControlFont.h"
#include "DesktopScale.h"
#include "HandlePeer.h"
#include "MessageTarget.h"
#include "PendingException.h"
#include "WideText.h"
#include "WidgetSet.h"
#include "WindowClasses.h"
#include "vcl/CloseGlyph.h"

namespace vcl_win32 {

void SetWindowChildren(HWND Parent, const std::vector<TNativeControl*>& Children, bool Make) {
    std::vector<HWND> Wanted;
    Wanted.reserve(Children.size());
    for (TNativeControl* C : Children) {
        auto& Peer = dynamic_cast<TChildPeer&>(*C);
        if (Peer.Handle() != nullptr || Make) Wanted.push_back(Peer.MadeIn(Parent));
    }
    std::vector<HWND> Current;
    for (HWND C = GetWindow(Parent, GW_CHILD); C != nullptr; C = GetWindow(C, GW_HWNDNEXT))
        Current.push_back(C);
    for (HWND C : Current) {
        if (std::find(Wanted.begin(), Wanted.end(), C) == Wanted.end()) SetParent(C, Parking());
    }
    // Only those out of place move: a form is built one child at a time.
    HWND After = nullptr;
    for (HWND C : Wanted) {
        if (GetParent(C) != Parent) SetParent(C, Parent);
        HWND There = After == nullptr ? GetWindow(Parent, GW_CHILD) : GetWindow(After, GW_HWNDNEXT);
        if (There != C) {
            SetWindowPos(C, After == nullptr ? HWND_TOP : After, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        After = C;
    }
    // One that waited in parking goes where it was told.
    if (IsWindowVisible(Parent) != FALSE) PlaceChildren(Parent);
    InvalidateRect(Parent, nullptr, TRUE);
}

void PlaceChildren(HWND Root) {
    EnumChildWindows(
        Root,
        [](HWND C, LPARAM) -> BOOL {
            if (auto* Peer = dynamic_cast<TChildPeer*>(TargetOf(C))) {
                Peer->MakeChildren();
                Peer->Place();
            }
            return TRUE;
        },
        0);
}

void ReleaseChildren(HWND Parent) {
    while (HWND C = GetWindow(Parent, GW_CHILD))
        SetParent(C, Parking());
}

namespace {

class TPanelPeer : public TChildPeer {
  public:
    // Tab goes on into the panel's controls; they are cut off at its edges.
    TPanelPeer() : TChildPeer(PanelClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT) {}
    ~TPanelPeer() override {
        if (Handle_ != nullptr) ReleaseChildren(Handle_);
    }

    // Until the panel is on screen, they wait to be made in it.
    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        Children_ = Children;
        if (Handle_ != nullptr)
            SetWindowChildren(Handle_, Children, IsWindowVisible(Handle_) != FALSE);
    }
    void MakeChildren() override { SetWindowChildren(Handle_, Children_, true); }

    bool Message(UINT Message, WPARAM /*W*/, LPARAM /*L*/, LRESULT& Result) override {
        if (Message == WM_ERASEBKGND) {
            Result = 1;
            return true;
        }
        if (Message != WM_PAINT) return false;
        PAINTSTRUCT Paint;
        HDC DC = BeginPaint(Handle_, &Paint);
        RECT R;
        GetClientRect(Handle_, &R);
        FillRect(DC, &R, FaceBrush());
        // The one-pixel bevel, as many pixels wide as the scale makes it.
        for (int I = ScaleOf(Handle_).PenWidth(1); I > 0; --I) {
            DrawEdge(DC, &R, BDR_RAISEDINNER, BF_RECT);
            InflateRect(&R, -1, -1);
        }
        EndPaint(Handle_, &Paint);
        Result = 0;
        return true;
    }

  private:
    void Made() override { MakeChildren(); }

    std::vector<TNativeControl*> Children_;
};

// The clipboard's text up to its first NUL, or nothing.
std::optional<std::wstring> ClipboardText(HWND Owner) {
    if (OpenClipboard(Owner) == FALSE) return std::nullopt;
    std::optional<std::wstring> Text;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* Chars = static_cast<const wchar_t*>(GlobalLock(Data))) {
            // Bounded by the block, whether or not a NUL ends it.
            const std::size_t Size = GlobalSize(Data) / sizeof(wchar_t);
            Text.emplace(Chars, std::find(Chars, Chars + Size, L'\0'));
            GlobalUnlock(Data);
        }
    }
    CloseClipboard();
    return Text;
}

// The bytes Text takes as UTF-8, as Narrow converts it.
std::size_t Utf8Size(std::wstring_view Text) {
    std::size_t Size = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const wchar_t C = Text[I];
        if (C < 0x80) {
            Size += 1;
        } else if (C < 0x800) {
            Size += 2;
        } else if (C >= 0xD800 && C <= 0xDBFF && I + 1 < Text.size() && Text[I + 1] >= 0xDC00 &&
                   Text[I + 1] <= 0xDFFF) {
            Size += 4;
            ++I;
        } else {
            Size += 3;  // a lone surrogate becomes U+FFFD
        }
    }
    return Size;
}

WNDPROC SystemEditProc = nullptr;
LRESULT CALLBACK EditProc(HWND Window, UINT Message, WPARAM W, LPARAM L);

class TEditPeer : public TChildPeer {
  public:
    explicit TEditPeer(std::function<void(const std::string&)> Changed)
        : TChildPeer(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE),
          Changed_(std::move(Changed)) {}

    void Made() override {
        // As long as the system allows, not 32,767 characters.
        SendMessageW(Handle_, EM_SETLIMITTEXT, 0, 0);
        // Every edit shares the class's procedure.
        SystemEditProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(Handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
    }

    // Ctrl+V, Shift+Insert, the context menu's Paste. The system's edit
    // takes a paste of any size, however long it takes, and Wine's takes
    // time that grows with its square: the paste is refused past the limit
    // Linux has too, and otherwise goes in as one replacement, undoable, cut
    // at its first line break as the system's single-line edit cuts it.
    void Paste() {
        std::optional<std::wstring> Text = ClipboardText(Handle_);
        if (!Text || Text->empty()) return;
        if (Utf8Size(*Text) > EditPasteLimit) {
            MessageBeep(MB_OK);
            return;
        }
        if (const std::size_t Lf = Text->find(L'\n'); Lf != std::wstring::npos) {
            Text->resize(Lf);
            if (!Text->empty() && Text->back() == L'\r') Text->pop_back();
        }
        SendMessageW(Handle_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Text->c_str()));
    }

    void SetText(const std::string& Text) override {
        Setting_ = true;
        TChildPeer::SetText(Text);
        Setting_ = false;
    }
    void SetFocus() override {
        if (Handle_ == nullptr) return;
        ::SetFocus(Handle_);
        // As Tab into an edit does.
        SendMessageW(Handle_, EM_SETSEL, 0, -1);
    }

    void Command(WORD Code) override {
        if (Code == EN_CHANGE && !Setting_) Changed_(WindowText(Handle_));
    }

  private:
    std::function<void(const std::string&)> Changed_;
    bool Setting_ = false;
};

LRESULT CALLBACK EditProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    if (Message == WM_PASTE) {
        if (auto* Edit = dynamic_cast<TEditPeer*>(TargetOf(Window))) {
            return Guard([Edit]() -> LRESULT {
                Edit->Paste();
                return 0;
            });
        }
    }
    return CallWindowProcW(SystemEditProc, Window, Message, W, L);
}

class TButtonPeer : public TChildPeer {
  public:
    TButtonPeer(std::function<void()> Clicked, DWORD Kind)
        : TChildPeer(L"BUTTON", WS_TABSTOP | Kind), Clicked_(std::move(Clicked)) {}

    void Command(WORD Code) override {
        if (Code == BN_CLICKED) Clicked_();
    }

  private:
    std::function<void()> Clicked_;
};

// Draws its own face: the caption with the glyph left of it, centred
// together.
class TBitButtonPeer : public TButtonPeer {
  public:
    explicit TBitButtonPeer(std::function<void()> Clicked)
        : TButtonPeer(std::move(Clicked), BS_OWNERDRAW) {}

    void SetGlyph(TButtonGlyph Glyph) override {
        Glyph_ = Glyph;
        if (Handle_ != nullptr) InvalidateRect(Handle_, nullptr, TRUE);
    }

    void DrawItem(const DRAWITEMSTRUCT& Item) override {
        HDC DC = Item.hDC;
        RECT R = Item.rcItem;
        const bool Down = (Item.itemState & ODS_SELECTED) != 0;
        const bool Active = (Item.itemState & ODS_DISABLED) == 0;
        const bool Focus = (Item.itemState & ODS_FOCUS) != 0;
        FillRect(DC, &R, FaceBrush());
        if (Focus) {
            // The frame of the button that Enter would click.
            FrameRect(DC, &R, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            InflateRect(&R, -1, -1);
        }
        DrawEdge(DC, &R, Down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

        const TScale S = ScaleOf(Handle_);
        const std::wstring Caption = Widen(WindowText(Handle_));
        HGDIOBJ OldFont = SelectObject(DC, ControlFont(S));
        RECT Text{0, 0, 0, 0};
        DrawTextW(DC, Caption.c_str(), static_cast<int>(Caption.size()), &Text,
                  DT_CALCRECT | DT_SINGLELINE);
        const bool Glyph = Glyph_ == TButtonGlyph::Close;
        const RECT& Box = Item.rcItem;
        const TBitButtonFace Face = BitButtonFace({Box.left, Box.top, Box.right, Box.bottom}, S,
                                                  Text.right - Text.left, Glyph, Down);
        if (Glyph) {
            for (const TGlyphRun& Run : CloseGlyphRuns(S, Active)) {
                const RECT Pixels{Face.Glyph.Left + Run.X, Face.Glyph.Top + Run.Y,
                                  Face.Glyph.Left + Run.X + Run.Width, Face.Glyph.Top + Run.Y + 1};
                SetBkColor(DC, ToColorRef(Run.Color));
                ExtTextOutW(DC, 0, 0, ETO_OPAQUE, &Pixels, nullptr, 0, nullptr);
            }
        }
        RECT Place{Face.Caption.Left, Face.Caption.Top, Face.Caption.Right, Face.Caption.Bottom};
        SetBkMode(DC, TRANSPARENT);
        SetTextColor(DC, ToColorRef(Active ? clWindowText : TCloseGlyph::DisabledColor));
        DrawTextW(DC, Caption.c_str(), static_cast<int>(Caption.size()), &Place,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        SelectObject(DC, OldFont);
        if (Focus) {
            RECT Dots = Item.rcItem;
            InflateRect(&Dots, -S.Apply(4), -S.Apply(4));
            DrawFocusRect(DC, &Dots);
        }
    }

  private:
    TButtonGlyph Glyph_ = TButtonGlyph::NoGlyph;
};

class TLabelPeer : public TChildPeer {
  public:
    TLabelPeer() : TChildPeer(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX) {}
};

class TImagePeer : public TChildPeer {
  public:
    TImagePeer() : TChildPeer(ImageClass, 0) {}

    // Before its window is made there is nothing to repaint; nullptr would
    // be the whole screen.
    void SetCanvas(const TCanvas* Canvas) override {
        Canvas_ = Canvas;
        if (Handle_ != nullptr) InvalidateRect(Handle_, nullptr, TRUE);
    }
    void Invalidate(const TRect& Area) override {
        if (Handle_ != nullptr) InvalidateArea(Handle_, Area);
    }

    bool Message(UINT Message, WPARAM /*W*/, LPARAM /*L*/, LRESULT& Result) override {
        Result = 0;
        if (Message == WM_ERASEBKGND) {
            // Where the bitmap does not reach, the parent's face shows.
            Result = 1;
            return true;
        }
        if (Message != WM_PAINT) return false;
        PAINTSTRUCT Paint;
        HDC DC = BeginPaint(Handle_, &Paint);
        FillRect(DC, &Paint.rcPaint, FaceBrush());
        if (Canvas_ != nullptr) PaintCanvas(DC, Paint.rcPaint, *Canvas_);
        EndPaint(Handle_, &Paint);
        return true;
    }

  private:
    const TCanvas* Canvas_ = nullptr;
};

}  // namespace

void InvalidateArea(HWND Window, const TRect& Area) {
    if (Area.Right <= Area.Left || Area.Bottom <= Area.Top) return;
    const RECT R{Area.Left, Area.Top, Area.Right, Area.Bottom};
    InvalidateRect(Window, &R, FALSE);
}

std::unique_ptr<TNativeControl> TWin32WidgetSet::NewControl(TControlKind Kind,
                                                            TControlEvents Events) {
    switch (Kind) {
        case TControlKind::Panel:
            return std::make_unique<TPanelPeer>();
        case TControlKind::Edit:
            return std::make_unique<TEditPeer>(std::move(Events.TextChanged));
        case TControlKind::Button:
            return std::make_unique<TButtonPeer>(std::move(Events.Clicked), BS_PUSHBUTTON);
        case TControlKind::BitButton:
            return std::make_unique<TBitButtonPeer>(std::move(Events.Clicked));
        case TControlKind::Label:
            return std::make_unique<TLabelPeer>();
        case TControlKind::Image:
            return std::make_unique<TImagePeer>();
    }
    return nullptr;
}

}  // namespace vcl_win32
