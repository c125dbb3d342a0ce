// The backend in a web page, built to WebAssembly: each peer a DOM element
// (made and changed by Dom.js), the loop and the error box waiting for the
// page's events through Asyncify, so that ShowError and Run block as on
// the desktop.
#include "vcl/WidgetSet.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vcl/Centring.h"
#include "vcl/CloseGlyph.h"
#include "vcl/MessageLayout.h"
#include "vcl/Scale.h"

// clang-format off
EM_JS(int, vcl_make, (int Kind), { return VclWeb.make(Kind); });
EM_JS(void, vcl_limit_paste, (int Id, int Bytes), { VclWeb.limitPaste(Id, Bytes); });
EM_JS(int, vcl_make_window, (), { return VclWeb.makeWindow(); });
EM_JS(void, vcl_set_text, (int Id, const char* Text), { VclWeb.setText(Id, UTF8ToString(Text)); });
EM_JS(void, vcl_set_bounds, (int Id, int X, int Y, int W, int H), { VclWeb.setBounds(Id, X, Y, W, H); });
EM_JS(void, vcl_set_look, (int Id, int Font, int Line), { VclWeb.setLook(Id, Font, Line); });
// Ids is a byte address; >> 2 makes it an index into HEAP32's 4-byte elements. Array.from copies
// the numbers out, as the subarray is only a view of memory that the caller soon frees.
EM_JS(void, vcl_set_children, (int Id, const int* Ids, int N), {
    VclWeb.setChildren(Id, Array.from(HEAP32.subarray(Ids >> 2, (Ids >> 2) + N)));
});
// Place must point at two ints; the position the page answers with, left then top, is written over
// them for the caller to read back.
EM_JS(void, vcl_place_window, (int Id, int X, int Y, int W, int H, int L, int T, int R, int B, int Edge, int* Place), {
    const P = VclWeb.placeWindow(Id, X, Y, W, H, L, T, R, B, Edge);
    HEAP32[Place >> 2] = P[0];
    HEAP32[(Place >> 2) + 1] = P[1];
});
EM_JS(void, vcl_style_window, (int Id, int Font, int Unit, int CloseBox), { VclWeb.styleWindow(Id, Font, Unit, CloseBox !== 0); });
EM_JS(void, vcl_show_window, (int Id, int Shown), { VclWeb.showWindow(Id, Shown !== 0); });
EM_JS(void, vcl_focus, (int Id, int Select), { VclWeb.focus(Id, Select !== 0); });
EM_JS(int, vcl_focused, (int Id), { return VclWeb.focused(Id) ? 1 : 0; });
EM_JS(void, vcl_size_canvas, (int Id, int W, int H), { VclWeb.sizeCanvas(Id, W, H); });
EM_JS(void, vcl_fill_canvas, (int Id, int X, int Y, int W, int H, int Rgb), { VclWeb.fillCanvas(Id, X, Y, W, H, Rgb); });
EM_JS(void, vcl_put_pixels, (int Id, int X, int Y, int W, int H, const std::uint8_t* Rgba), { VclWeb.putPixels(Id, X, Y, W, H, Rgba); });
EM_JS(void, vcl_draw_glyph, (int Id, int Size, int Unit, const int* Runs, int N), {
    VclWeb.drawGlyph(Id, Size, Unit, HEAP32.subarray(Runs >> 2, (Runs >> 2) + N));
});
// Text of N bytes, read whole: UTF8ToString stops at a NUL, which a
// field's text may hold.
EM_JS(int, vcl_measure, (const char* Text, int N, int Font), {
    return VclWeb.measure(new TextDecoder().decode(HEAPU8.subarray(Text, Text + N)), Font);
});
EM_JS(int, vcl_viewport, (int Which), { return VclWeb.viewport()[Which]; });
// The ratio as pixels per inch, 96 to a ratio of 1: 1.25 gives 120.
EM_JS(int, vcl_ratio_ppi, (), { return Math.round(VclWeb.ratio() * 96); });
EM_JS(void, vcl_wake, (), { VclWeb.push({kind: 5}); });
// This and the accessors below read VclWeb.current, which the loop consults after vcl_next_event
// has returned. An event without an id gives 0 here.
EM_JS(int, vcl_event_id, (), { return VclWeb.current.id | 0; });
EM_JS(int, vcl_event_forward, (), { return VclWeb.current.forward ? 1 : 0; });
EM_JS(int, vcl_event_text_size, (), { return lengthBytesUTF8(VclWeb.current.text); });
// Size counts the text's bytes without the terminator, while stringToUTF8 wants the whole room,
// hence + 1. A std::string of Size characters has that extra byte, and it receives the NUL.
EM_JS(void, vcl_event_text, (char* Out, int Size), { stringToUTF8(VclWeb.current.text, Out, Size + 1); });
EM_JS(int, vcl_program_name_size, (), { return lengthBytesUTF8(Module.vclProgram || 'program'); });
EM_JS(void, vcl_program_name, (char* Out, int Size), { stringToUTF8(Module.vclProgram || 'program', Out, Size + 1); });
EM_JS(void, vcl_ended, (), { VclWeb.ended(); });

// The only two places where the module waits for the page.
EM_ASYNC_JS(int, vcl_next_event, (), {
    await VclWeb.next();
    return VclWeb.take();
});
// The lines come as one block of N bytes joined by LF and are split again here, so a NUL inside
// them does not cut the message short.
EM_ASYNC_JS(void, vcl_error_box, (const char* Title, const char* Lines, int N, int Font, int Unit), {
    const text = new TextDecoder().decode(HEAPU8.subarray(Lines, Lines + N));
    await VclWeb.errorBox(UTF8ToString(Title), text.split('\n'), Font, Unit);
});
// clang-format on

namespace {

// What the page queues (Dom.js's event kinds).
enum TEventKind { Click = 1, TextChange = 2, Close = 3, Tab = 4, WakeUp = 5, RatioChange = 6 };

// The controls' font: 11 pixels of the layer's, as on Windows.
constexpr int FontPixels = 11;

// Packs a colour as 0xRRGGBB for the page: red 255, green 128, blue 0 gives 0xFF8000.
int RgbOf(TColor C) {
    return (GetRValue(C) << 16) | (GetGValue(C) << 8) | GetBValue(C);
}

class TWebPeer;
// Turns the id in an event into the peer it is meant for. The pointers are borrowed: a peer enters
// itself when constructed and leaves when destroyed.
std::unordered_map<int, TWebPeer*>& Peers() {
    static std::unordered_map<int, TWebPeer*> Map;
    return Map;
}

// The scale every window gets: the page's devicePixelRatio, as a desktop's
// density is on the other backends.
TScale PageScale() {
    // The lower bound keeps the scale above zero whatever the page reports: a ratio that rounds to
    // 0 becomes 1.
    return TScale{std::clamp(vcl_ratio_ppi(), 1, TScale::Base * 64)};
}

// What a peer is to the loop: the element it owns, by the page's number.
class TWebPeer {
  public:
    explicit TWebPeer(int Id) : Id_(Id) { Peers()[Id_] = this; }
    // A copy would share the id, and its destruction would take the original out of the map.
    TWebPeer(const TWebPeer&) = delete;
    TWebPeer& operator=(const TWebPeer&) = delete;
    // Once the entry is gone, an event still queued for this id finds no peer and Run drops it.
    virtual ~TWebPeer() { Peers().erase(Id_); }

    int Id() const { return Id_; }
    // These handlers do nothing by default, so the loop can pass an event on without asking what
    // sort of peer it has.
    virtual void Clicked() {}
    virtual void TextChanged(const std::string& /*Text*/) {}
    virtual void CloseRequested() {}
    virtual void TabPressed(bool /*Forward*/) {}
    // The page's devicePixelRatio changed.
    virtual void RatioChanged() {}

  protected:
    const int Id_;
};

void SetChildrenOf(int Id, const std::vector<TNativeControl*>& Children) {
    std::vector<int> Ids;
    Ids.reserve(Children.size());
    // The page knows elements by id, so each control is cast across to its TWebPeer side. The
    // reference cast throws std::bad_cast for a control of another backend.
    for (TNativeControl* C : Children)
        Ids.push_back(dynamic_cast<TWebPeer&>(*C).Id());
    vcl_set_children(Id, Ids.data(), static_cast<int>(Ids.size()));
}

// Shows Area of Canvas on the element's <canvas>, which has the canvas's
// size; nothing else of it is touched.
void PaintCanvas(int Id, const TCanvas* Canvas, const TRect& Area) {
    if (Canvas == nullptr) return;
    const int W = Canvas->Width();
    const int H = Canvas->Height();
    // Done before the clipping, so the element follows the canvas's size even when Area turns out
    // empty.
    vcl_size_canvas(Id, W, H);
    // Cuts Area down to the canvas: on one of 200 by 100, WholeCanvas becomes 0, 0, 200, 100. An
    // area wholly outside ends with R <= L or B <= T.
    const int L = std::max(Area.Left, 0);
    const int T = std::max(Area.Top, 0);
    const int R = std::min(Area.Right, W);
    const int B = std::min(Area.Bottom, H);
    if (R <= L || B <= T) return;
    if (!Canvas->HasPicture()) {
        vcl_fill_canvas(Id, L, T, R - L, B - T, RgbOf(Canvas->Fill()));
        return;
    }
    const raster::Bitmap& Bitmap = Canvas->Bitmap();
    // Bitmap rows are three bytes a pixel without padding: at width 200 the stride is 600, and
    // pixel 10 of row 2 starts at byte 1230.
    const auto Stride = static_cast<std::size_t>(Bitmap.width()) * 3;
    const auto Width = static_cast<std::size_t>(R - L);
    // Holds the clipped area alone, at four bytes a pixel: 20 by 10 takes 800 bytes.
    std::vector<std::uint8_t> Rgba(Width * static_cast<std::size_t>(B - T) * 4);
    std::uint8_t* Out = Rgba.data();
    for (int Y = T; Y < B; ++Y) {
        const std::uint8_t* Row =
            Bitmap.data() + static_cast<std::size_t>(Y) * Stride + static_cast<std::size_t>(L) * 3;
        for (std::size_t X = 0; X < Width; ++X, Row += 3, Out += 4) {
            Out[0] = Row[0];
            Out[1] = Row[1];
            Out[2] = Row[2];
            // The bitmap has no alpha of its own, so each pixel is made opaque.
            Out[3] = 255;
        }
    }
    vcl_put_pixels(Id, L, T, R - L, B - T, Rgba.data());
}

// Deliberately oversized for PaintCanvas to cut down, so the callers need not read the size of a
// canvas that may be null.
TRect WholeCanvas() {
    return {0, 0, 1 << 30, 1 << 30};
}

// A child's element; the look follows the scale its bounds are given at.
class TChildPeer : public TNativeControl, public TWebPeer {
  public:
    // Kind is the number the page makes the element by; the peers below and NewControl pass 0 for
    // a panel, 1 an edit, 2 a button, 3 a button with a glyph, 4 a label and 5 an image.
    explicit TChildPeer(int Kind) : TWebPeer(vcl_make(Kind)) {}

    void SetBounds(int Left, int Top, int Width, int Height) override {
        // Read anew each time rather than kept, so placing the control again after a ratio change
        // is enough to renew its font and line width. Only these are scaled here; the bounds go on
        // as given.
        const TScale S = PageScale();
        vcl_set_look(Id_, S.Apply(FontPixels), S.PenWidth(1));
        vcl_set_bounds(Id_, Left, Top, Width, Height);
    }
    void SetText(const std::string& Text) override { vcl_set_text(Id_, ValidUtf8(Text).c_str()); }
    void SetFocus() override { vcl_focus(Id_, 0); }
    bool Focused() const override { return vcl_focused(Id_) != 0; }
};

class TPanelPeer : public TChildPeer {
  public:
    TPanelPeer() : TChildPeer(0) {}
    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        SetChildrenOf(Id_, Children);
    }
};

class TEditPeer : public TChildPeer {
  public:
    explicit TEditPeer(std::function<void(const std::string&)> Changed)
        : TChildPeer(1), Changed_(std::move(Changed)) {
        vcl_limit_paste(Id_, static_cast<int>(EditPasteLimit));
    }
    // As Tab into an edit does.
    void SetFocus() override { vcl_focus(Id_, 1); }
    void TextChanged(const std::string& Text) override {
        if (Changed_) Changed_(Text);
    }

  private:
    std::function<void(const std::string&)> Changed_;
};

class TButtonPeer : public TChildPeer {
  public:
    // Kind is left open because TBitButtonPeer shares this class with a different element.
    TButtonPeer(int Kind, std::function<void()> Clicked)
        : TChildPeer(Kind), Clicked_(std::move(Clicked)) {}
    void Clicked() override {
        if (Clicked_) Clicked_();
    }

  private:
    std::function<void()> Clicked_;
};

// The shared close glyph's runs at scale S: X, Y, width and colour each.
std::vector<int> GlyphRuns(TScale S) {
    // Flattened because the page gets only an address and a count of ints: two runs make 8.
    std::vector<int> Runs;
    for (const TGlyphRun& R : CloseGlyphRuns(S, true))
        Runs.insert(Runs.end(), {R.X, R.Y, R.Width, RgbOf(R.Color)});
    return Runs;
}

class TBitButtonPeer : public TButtonPeer {
  public:
    explicit TBitButtonPeer(std::function<void()> Clicked) : TButtonPeer(3, std::move(Clicked)) {}

    void SetBounds(int Left, int Top, int Width, int Height) override {
        TButtonPeer::SetBounds(Left, Top, Width, Height);
        // The glyph's runs depend on the scale, and a new placing is how a control learns of a new
        // one.
        Draw();
    }
    void SetGlyph(TButtonGlyph Glyph) override {
        Glyph_ = Glyph;
        Draw();
    }

  private:
    void Draw() {
        const TScale S = PageScale();
        if (Glyph_ != TButtonGlyph::Close) {
            // The call is made even without a glyph, with size 0 and no runs, so that the page
            // also hears of a change away from Close.
            vcl_draw_glyph(Id_, 0, 0, nullptr, 0);
            return;
        }
        const std::vector<int> Runs = GlyphRuns(S);
        vcl_draw_glyph(Id_, S.Apply(TCloseGlyph::Size), S.Apply(TCloseGlyph::Gap), Runs.data(),
                       static_cast<int>(Runs.size()));
    }

    TButtonGlyph Glyph_ = TButtonGlyph::NoGlyph;
};

class TImagePeer : public TChildPeer {
  public:
    TImagePeer() : TChildPeer(5) {}
    void SetCanvas(const TCanvas* Canvas) override {
        // Borrowed and kept for later Invalidate calls, so the canvas must stay alive until
        // another, or null, is set.
        Canvas_ = Canvas;
        PaintCanvas(Id_, Canvas_, WholeCanvas());
    }
    void Invalidate(const TRect& Area) override { PaintCanvas(Id_, Canvas_, Area); }

  private:
    const TCanvas* Canvas_ = nullptr;
};

// The frame a Windows form has at 96 dpi in the classic look: three pixels
// (four where it can be resized), the caption bar above the client area.
TFrameSides FrameFor(const TWindowStyle& Style, TScale S) {
    // Side and caption are scaled apart, then added: at scale 1 a sizeable window gets 4, 23, 4
    // and 4, a fixed one 3, 22, 3 and 3.
    const int Side = S.Apply(Style.Sizeable ? 4 : 3);
    return {.Left = Side, .Top = Side + S.Apply(19), .Right = Side, .Bottom = Side};
}

// Keeps the bounds asked for apart from those last reported, so that Moved and Resized are sent
// only on a change. Scale_ is stored rather than read from the page each time, so the window stays
// at one scale until RatioChanged runs.
class TWindowPeer : public TNativeWindow, public TWebPeer {
  public:
    explicit TWindowPeer(TNativeWindow::TEvents& Events)
        : TWebPeer(vcl_make_window()), Events_(Events), Scale_(PageScale()) {}

    TScale Scale() const override { return Scale_; }

    // These are the client area's bounds; Place works out the frame round them.
    void SetBounds(int Left, int Top, int Width, int Height) override {
        Left_ = Left;
        Top_ = Top;
        Width_ = Width;
        Height_ = Height;
        Place();
    }
    void SetText(const std::string& Text) override { vcl_set_text(Id_, ValidUtf8(Text).c_str()); }
    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        SetChildrenOf(Id_, Children);
    }
    void SetCanvas(const TCanvas* Canvas) override {
        Canvas_ = Canvas;
        PaintCanvas(Id_, Canvas_, WholeCanvas());
    }
    void Invalidate(const TRect& Area) override { PaintCanvas(Id_, Canvas_, Area); }

    void Show(const TWindowStyle& Style) override {
        // The style is taken only on the way from hidden to shown. Another Show meanwhile just
        // repeats the page call, and a different style takes effect only after a Hide.
        if (!Shown_) {
            Style_ = Style;
            // Must be set before Place, which centres only a window that counts as shown.
            Shown_ = true;
            vcl_style_window(Id_, Scale_.Apply(FontPixels), Scale_.PenWidth(1),
                             Style.SystemMenu ? 1 : 0);
            Place();
        }
        vcl_show_window(Id_, 1);
    }
    void Hide() override {
        Shown_ = false;
        vcl_show_window(Id_, 0);
        // The loop asks again whether to go on.
        vcl_wake();
    }
    bool Shown() const override { return Shown_; }
    // A hidden window reports no frame; ExpectedFrame tells what a given style would bring.
    TFrameSides Frame() const override { return Shown_ ? FrameFor(Style_, Scale_) : TFrameSides{}; }
    TFrameSides ExpectedFrame(const TWindowStyle& Style) override {
        return FrameFor(Style, Scale_);
    }

    void CloseRequested() override { Events_.CloseRequested(); }
    void TabPressed(bool Forward) override { Events_.TabPressed(Forward); }
    // The layer gives every bound anew at the new scale; the picture is
    // kept, as the canvas keeps it.
    void RatioChanged() override {
        const TScale S = PageScale();
        // Different ratios can round to the same scale, and then the layer need not lay anything
        // out again.
        if (S == Scale_) return;
        Scale_ = S;
        if (Shown_)
            vcl_style_window(Id_, Scale_.Apply(FontPixels), Scale_.PenWidth(1),
                             Style_.SystemMenu ? 1 : 0);
        // Comes last, as the layer sets bounds in answer and both Scale() and Place must already
        // use the new scale.
        Events_.ScaleChanged();
    }

  private:
    // The frame drawn is the one the window is shown with; before that the
    // element is hidden and only sized.
    void Place() {
        const TFrameSides F = FrameFor(Style_, Scale_);
        int Left = Left_;
        int Top = Top_;
        // Centring replaces the position asked for and works on the outer size: a client area of
        // 400 by 275 in a fixed frame at scale 1 counts as 406 by 300. Adding the frame's left and
        // top afterwards leads back to the client area's corner.
        if (Shown_ && Style_.DesktopCenter) {
            // The page is the desktop's work area.
            const TRect Frame = CentredIn({0, 0, vcl_viewport(0), vcl_viewport(1)},
                                          Width_ + F.Width(), Height_ + F.Height());
            Left = Frame.Left + F.Left;
            Top = Frame.Top + F.Top;
        }
        int At[2] = {Left, Top};
        vcl_place_window(Id_, Left, Top, Width_, Height_, F.Left, F.Top, F.Right, F.Bottom,
                         Scale_.Apply(3), At);
        if (At[0] != ReportedLeft_ || At[1] != ReportedTop_) {
            // Stored before the event is sent: a handler that sets the bounds again re-enters
            // Place, which then sees this position as already reported and does not send it
            // forever.
            ReportedLeft_ = At[0];
            ReportedTop_ = At[1];
            Events_.Moved(At[0], At[1]);
        }
        // Compared after Moved has returned. If its handler changed the size, the inner Place has
        // reported that already and nothing is sent twice.
        if (Width_ != ReportedWidth_ || Height_ != ReportedHeight_) {
            ReportedWidth_ = Width_;
            ReportedHeight_ = Height_;
            Events_.Resized(Width_, Height_);
        }
    }

    // Borrowed, so it must outlive this peer.
    TNativeWindow::TEvents& Events_;
    TScale Scale_;
    TWindowStyle Style_{};
    bool Shown_ = false;
    const TCanvas* Canvas_ = nullptr;
    int Left_ = 0, Top_ = 0, Width_ = 0, Height_ = 0;
    // No real size is -1, so the first Place reports the size even when it is 0 by 0.
    int ReportedLeft_ = -1, ReportedTop_ = -1, ReportedWidth_ = -1, ReportedHeight_ = -1;
};

class TWebWidgetSet final : public TWidgetSet {
  public:
    virtual ~TWebWidgetSet() = default;

    std::string ProgramName() override {
        std::string Name(static_cast<std::size_t>(vcl_program_name_size()), '\0');
        vcl_program_name(Name.data(), static_cast<int>(Name.size()));
        return Name;
    }
    std::unique_ptr<TNativeWindow> NewWindow(TNativeWindow::TEvents& Events) override {
        return std::make_unique<TWindowPeer>(Events);
    }
    // Each peer takes only the handler it can use, moved out of Events; panels, labels and images
    // take none.
    std::unique_ptr<TNativeControl> NewControl(TControlKind Kind, TControlEvents Events) override {
        switch (Kind) {
            case TControlKind::Panel:
                return std::make_unique<TPanelPeer>();
            case TControlKind::Edit:
                return std::make_unique<TEditPeer>(std::move(Events.TextChanged));
            case TControlKind::Button:
                return std::make_unique<TButtonPeer>(2, std::move(Events.Clicked));
            case TControlKind::BitButton:
                return std::make_unique<TBitButtonPeer>(std::move(Events.Clicked));
            case TControlKind::Label:
                return std::make_unique<TChildPeer>(4);
            case TControlKind::Image:
                return std::make_unique<TImagePeer>();
        }
        return nullptr;
    }

    // The box's frame and padding round the text, at scale 1, as the
    // Windows box has them: the frame and caption, the icon and the margins
    // across; the caption, margins and the button row down.
    void ShowError(const std::string& Title, const std::string& Text) override {
        const TScale S = PageScale();
        const int Font = S.Apply(FontPixels);
        // MaxLines divides by this, and at a very small scale 13 can round to 0.
        const int LineHeight = std::max(S.Apply(13), 1);
        // At scale 1 a page of 1000 by 600 leaves 1000 - 71 = 929 pixels across and (600 - 92) /
        // 13 = 39 lines. The lower bounds serve pages smaller than the box's own trimmings;
        // without the one on lines, a negative count would turn huge in the cast to size_t.
        const TLayoutLimits Limits{
            .MaxWidth = std::max(vcl_viewport(0) - S.Apply(3 + 11 + 32 + 11 + 11 + 3), 100),
            .MaxLines = static_cast<std::size_t>(
                std::max((vcl_viewport(1) - S.Apply(22 + 22 + 11 + 23 + 11 + 3)) / LineHeight, 1))};
        // Lines are measured in the same Font the box is then given, so that they fit as laid out.
        const TMessageLayout Layout =
            LayoutMessage(WithLfBreaks(Text), Limits, MeasuredOnce([Font](std::string_view Line) {
                              return vcl_measure(Line.data(), static_cast<int>(Line.size()), Font);
                          }));
        std::string Lines;
        // LF goes between lines only; one at the end would become an empty last line when the page
        // splits the text.
        for (std::size_t I = 0; I < Layout.Lines.size(); ++I)
            Lines += (I == 0 ? "" : "\n") + Layout.Lines[I];
        vcl_error_box(ValidUtf8(Title).c_str(), Lines.data(), static_cast<int>(Lines.size()), Font,
                      S.PenWidth(1));
    }

    void Run(const std::function<bool()>& Running) override {
        // Running is asked before each wait, never during one, so a change that should end the
        // loop has to be followed by a wake-up, as Hide does.
        while (Running()) {
            const int Kind = vcl_next_event();
            if (Kind == WakeUp) continue;
            // Meant for all peers rather than one, so it is handled before the id is looked up.
            // Ids are gathered first because RatioChanged can make the layer add or delete peers,
            // which would upset a walk over the map itself.
            if (Kind == RatioChange) {
                // A window the layer deletes meanwhile leaves the map.
                std::vector<int> Ids;
                for (const auto& [Id, Peer] : Peers())
                    Ids.push_back(Id);
                for (const int Id : Ids) {
                    if (const auto P = Peers().find(Id); P != Peers().end())
                        P->second->RatioChanged();
                }
                continue;
            }
            const auto Found = Peers().find(vcl_event_id());
            // The peer may have gone after the page queued the event, which is then dropped.
            if (Found == Peers().end()) continue;
            // A handler may delete this very peer, so nothing may use Peer after the call into it.
            TWebPeer& Peer = *Found->second;
            switch (Kind) {
                case Click:
                    Peer.Clicked();
                    break;
                case TextChange: {
                    // The text is copied out before the handler runs, so the handler does not
                    // depend on what the page holds as its current event.
                    std::string Text(static_cast<std::size_t>(vcl_event_text_size()), '\0');
                    vcl_event_text(Text.data(), static_cast<int>(Text.size()));
                    Peer.TextChanged(Text);
                    break;
                }
                case Close:
                    Peer.CloseRequested();
                    break;
                case Tab:
                    Peer.TabPressed(vcl_event_forward() != 0);
                    break;
                default:
                    break;
            }
        }
        // The programs end when their loop does: the page says so.
        vcl_ended();
    }
    void Wake() override { vcl_wake(); }
};

}  // namespace

TWidgetSet& WidgetSet() {
    // Never destroyed, as the application is not.
    static TWebWidgetSet* const Instance = new TWebWidgetSet();
    return *Instance;
}
