#include "vcl/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewLabel()), Peer_(static_cast<TNativeLabel&>(Handle())) {}

void TLabel::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Peer_.SetCaption(Caption_);
}

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewEdit(*this)), Peer_(static_cast<TNativeEdit&>(Handle())) {}

void TEdit::SetText(const std::string& Value) {
    Text_ = Value;
    Peer_.SetText(Text_);
}

TButton::TButton(TComponent* AOwner) : TButton(AOwner, false) {}

TButton::TButton(TComponent* AOwner, bool BitButton)
    : TControl(AOwner, BitButton ? WidgetSet().NewBitButton(*this) : WidgetSet().NewButton(*this)),
      Peer_(static_cast<TNativeButton&>(Handle())) {}

void TButton::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Peer_.SetCaption(Caption_);
}

void TButton::Clicked() {
    DispatchEvent(this, [this] { Click(); });
}
