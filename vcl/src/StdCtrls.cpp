#include "vcl/StdCtrls.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>

#include <limits>

#include "PushWidget.h"
#include "Toolkit.h"

namespace {

using vcl_detail::TControlLink;

class TLabelWidget : public Fl_Box, public TControlLink {
  public:
    explicit TLabelWidget(TControl* C) : Fl_Box(0, 0, 0, 0), TControlLink(C) {
        box(FL_NO_BOX);
        labeltype(vcl_detail::LiteralLabel);
        align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    }
};

class TEditWidget : public Fl_Input, public TControlLink {
  public:
    explicit TEditWidget(TControl* C) : Fl_Input(0, 0, 0, 0), TControlLink(C) {
        when(FL_WHEN_NEVER);
        maximum_size(std::numeric_limits<int>::max());
    }

    int handle(int Event) override {
        // Enter does nothing in a one-line edit.
        if (Event == FL_KEYBOARD &&
            (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
            return 1;
        }
        return Fl_Input::handle(Event);
    }
};

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, vcl_detail::MakeWidget<TLabelWidget>(this)) {}

void TLabel::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Widget()->copy_label(Caption_.c_str());
    Widget()->redraw_label();
}

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner, vcl_detail::MakeWidget<TEditWidget>(this)) {}

std::string TEdit::GetText() const {
    const auto* Input = static_cast<const Fl_Input*>(Widget());
    return {Input->value(), static_cast<std::size_t>(Input->size())};
}

void TEdit::SetText(const std::string& Value) {
    static_cast<Fl_Input*>(Widget())->value(Value.data(), static_cast<int>(Value.size()));
}

TButton::TButton(TComponent* AOwner)
    : TButton(AOwner, vcl_detail::MakeWidget<vcl_detail::TPushWidget>(this)) {}

TButton::TButton(TComponent* AOwner, Fl_Widget* Widget) : TControl(AOwner, Widget) {}

void TButton::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Widget()->copy_label(Caption_.c_str());
    Widget()->redraw_label();
}
