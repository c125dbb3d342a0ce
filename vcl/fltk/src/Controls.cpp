// The peers of the child controls: panel, edit, buttons, label, image.
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "CanvasPixmap.h"
#include "ChildPeer.h"
#include "Colours.h"
#include "DesktopScale.h"
#include "InputMethod.h"
#include "Paste.h"
#include "PushButton.h"
#include "ScaledBoxes.h"
#include "Toolkit.h"
#include "WidgetSet.h"
#include "vcl/CloseGlyph.h"

namespace vcl_fltk {

namespace {

class TPanelPeer : public TPeer<Fl_Group> {
  public:
    TPanelPeer() : TPeer(0, 0, 0, 0) {
        end();
        box(ScaledBox(FL_THIN_UP_BOX));
        // Children keep their place and size.
        resizable(nullptr);
    }

    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        SetGroupChildren(*this, Children);
    }

    void draw() override {
        if ((damage() & ~FL_DAMAGE_CHILD) != 0) draw_box();
        // Controls are cut off at the panel's edges (the platform clips child
        // windows to their parent).
        fl_push_clip(x(), y(), w(), h());
        draw_children();
        fl_pop_clip();
    }
};

class TEditPeer : public TPeer<Fl_Input> {
  public:
    explicit TEditPeer(std::function<void(const std::string&)> Changed)
        : TPeer(0, 0, 0, 0), Changed_(std::move(Changed)) {
        box(ScaledBox(FL_DOWN_BOX));
        when(FL_WHEN_CHANGED);
        callback(OnChange, this);
        maximum_size(std::numeric_limits<int>::max());
    }

    void SetText(const std::string& Text) override {
        value(Text.data(), static_cast<int>(Text.size()));
    }
    void SetFocus() override {
        take_focus();
        // As Tab into an edit does.
        position(size(), 0);
    }

    int handle(int Event) override {
        // Typing may need the input method now: open it before the first key.
        if (Event == FL_FOCUS) OpenInputMethod(window());
        // Enter does nothing in a one-line edit.
        if (Event == FL_KEYBOARD &&
            (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
            return 1;
        }
        // Pastes go past the toolkit's selection code (Paste.h).
        if (Event == FL_KEYBOARD && IsPasteKey()) {
            PasteInto(*this, true);
            return 1;
        }
        if (Event == FL_RELEASE && Fl::event_button() == FL_MIDDLE_MOUSE) {
            Fl::event_is_click(0);  // no double click picking a word
            PasteInto(*this, false);
            return 1;
        }
        if (Event == FL_PASTE) {
            InsertPasted(*this, Fl::event_text(), Fl::event_length());
            return 1;
        }
        if (IsMouseEvent(Event)) return HandleMouse(Event);
        return Fl_Input::handle(Event);
    }

  private:
    static bool IsMouseEvent(int Event) {
        return Event == FL_PUSH || Event == FL_DRAG || Event == FL_RELEASE ||
               Event == FL_DND_DRAG || Event == FL_DND_RELEASE;
    }

    // The toolkit's mouse handling (Fl_Input_::handle_mouse) steps over each
    // character by the length its lead byte claims and measures up to there:
    // for a text that ends inside such a claim it measures bytes past the
    // text, which nobody wrote. It gets a pointer just left of that last
    // character instead, and the cursor then goes where the pointer was. A
    // text of that one character it cannot be given at all.
    int HandleMouse(int Event) {
        const int Cut = CutCharacterAt();
        if (Cut < 0) return Fl_Input::handle(Event);
        fl_font(textfont(), textsize());
        const int Left = x() + Fl::box_dx(box()) - xscroll();
        const int Start = Left + static_cast<int>(ShownWidth(Cut));
        const int End = Left + static_cast<int>(ShownWidth(size()));
        const int PointerX = Fl::event_x();
        const int Nearest = PointerX >= (Start + End) / 2 ? size() : Cut;
        if (Cut == 0 && Event != FL_RELEASE && Event != FL_DND_RELEASE) {
            if (Event == FL_PUSH) {
                const bool Word = Fl::event_clicks() != 0;
                position(Word ? size() : Nearest,
                         Word ? 0 : (Fl::event_state(FL_SHIFT) != 0 ? mark() : Nearest));
                if (Fl::focus() != this) {
                    Fl::focus(this);
                    handle(FL_FOCUS);
                }
            } else {
                position(Nearest, Event == FL_DRAG ? mark() : Nearest);
            }
            return 1;
        }
        if (PointerX < Start) return Fl_Input::handle(Event);
        Fl::e_x = Start - 1;
        const int Handled = Fl_Input::handle(Event);
        Fl::e_x = PointerX;
        if (position() == Cut && Nearest == size())
            position(size(), mark() == Cut ? size() : mark());
        return Handled;
    }

    // Where the last character starts if its lead byte claims more bytes
    // than the text has left; -1 if none does or the toolkit, which lays out
    // about the first kilobyte of a line only, never reaches it.
    int CutCharacterAt() const {
        constexpr int Reached = 1020;
        const int Size = size();
        if (Size == 0 || Size > Reached + 6) return -1;
        const char* const Text = value();
        int I = 0;
        for (;;) {
            const int Next = I + std::max(fl_utf8len(Text[I]), 1);
            if (Next > Size) return I < Reached ? I : -1;
            if (Next == Size) return -1;
            I = Next;
        }
    }

    // The width of the text's first Bytes bytes as the toolkit shows them:
    // control characters as ^ and a letter.
    double ShownWidth(int Bytes) const {
        std::string Shown;
        const char* const Text = value();
        for (int I = 0; I < Bytes; ++I) {
            const auto C = static_cast<unsigned char>(Text[I]);
            if (C < ' ' || C == 127) {
                Shown += '^';
                Shown += static_cast<char>(C ^ 0x40);
            } else {
                Shown += static_cast<char>(C);
            }
        }
        return fl_width(Shown.data(), static_cast<int>(Shown.size()));
    }

    static bool IsPasteKey() {
        const int Key = Fl::event_key();
        const int State = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
        return (Key == 'v' && State == FL_CTRL) || (Key == FL_Insert && State == FL_SHIFT);
    }

    static void OnChange(Fl_Widget* /*W*/, void* Data) {
        auto* Self = static_cast<TEditPeer*>(Data);
        Self->Changed_({Self->value(), static_cast<std::size_t>(Self->size())});
    }

    std::function<void(const std::string&)> Changed_;
};

class TButtonPeer : public TPeer<TPushButton> {
  public:
    explicit TButtonPeer(std::function<void()> Clicked) : Clicked_(std::move(Clicked)) {
        callback(OnClick, this);
    }

    void SetText(const std::string& Caption) override {
        copy_label(Caption.c_str());
        redraw_label();
    }

  private:
    static void OnClick(Fl_Widget* /*W*/, void* Data) {
        static_cast<TButtonPeer*>(Data)->Clicked_();
    }

    std::function<void()> Clicked_;
};

class TBitButtonPeer : public TButtonPeer {
  public:
    using TButtonPeer::TButtonPeer;

    void SetGlyph(TButtonGlyph Glyph) override {
        Glyph_ = Glyph;
        redraw();
    }

    void draw() override {
        const bool Down = value() != 0;
        draw_box(Down ? fl_down(box()) : box(), Down ? selection_color() : color());
        const bool Glyph = Glyph_ == TButtonGlyph::Close;
        const bool Enabled = active_r() != 0;
        int LabelW = 0;
        int LabelH = 0;
        measure_label(LabelW, LabelH);
        const TScale S = DesktopScale();
        const TBitButtonFace Face =
            BitButtonFace({x(), y(), x() + w(), y() + h()}, S, LabelW, Glyph, Down);
        if (Glyph) {
            for (const TGlyphRun& R : CloseGlyphRuns(S, Enabled)) {
                fl_color(ToFl(R.Color));
                fl_rectf(Face.Glyph.Left + R.X, Face.Glyph.Top + R.Y, R.Width, 1);
            }
        }
        // As draw_label draws it, but greyed as the glyph is.
        Fl_Label Caption{};
        Caption.value = label();
        Caption.type = labeltype();
        Caption.font = labelfont();
        Caption.size = labelsize();
        Caption.color = Enabled ? labelcolor() : ToFl(TCloseGlyph::DisabledColor);
        Caption.draw(Face.Caption.Left, Face.Caption.Top, Face.Caption.Width(),
                     Face.Caption.Height(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        if (Fl::focus() == this) draw_focus();
    }

  private:
    TButtonGlyph Glyph_ = TButtonGlyph::NoGlyph;
};

class TLabelPeer : public TPeer<Fl_Box> {
  public:
    TLabelPeer() : TPeer(0, 0, 0, 0) {
        box(FL_NO_BOX);
        labeltype(LiteralLabel);
        align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    }

    void SetText(const std::string& Caption) override {
        copy_label(Caption.c_str());
        redraw_label();
    }
};

class TImagePeer : public TPeer<Fl_Widget> {
  public:
    TImagePeer() : TPeer(0, 0, 0, 0) { box(FL_NO_BOX); }

    void SetCanvas(const TCanvas* Canvas) override {
        Canvas_ = Canvas;
        if (Canvas_ != nullptr) Pixmap_.Invalidate({0, 0, Canvas_->Width(), Canvas_->Height()});
        redraw();
    }
    void Invalidate(const TRect& Area) override {
        Pixmap_.Invalidate(Area);
        redraw();
    }

    void draw() override {
        if (Canvas_ != nullptr) Pixmap_.Draw(*Canvas_, x(), y(), w(), h());
    }

  private:
    const TCanvas* Canvas_ = nullptr;
    TCanvasPixmap Pixmap_;
};

}  // namespace

std::unique_ptr<TNativeControl> TFltkWidgetSet::NewControl(TControlKind Kind,
                                                           TControlEvents Events) {
    switch (Kind) {
        case TControlKind::Panel:
            return MakeWidget<TPanelPeer>();
        case TControlKind::Edit:
            return MakeWidget<TEditPeer>(std::move(Events.TextChanged));
        case TControlKind::Button:
            return MakeWidget<TButtonPeer>(std::move(Events.Clicked));
        case TControlKind::BitButton:
            return MakeWidget<TBitButtonPeer>(std::move(Events.Clicked));
        case TControlKind::Label:
            return MakeWidget<TLabelPeer>();
        case TControlKind::Image:
            return MakeWidget<TImagePeer>();
    }
    return nullptr;
}

}  // namespace vcl_fltk
