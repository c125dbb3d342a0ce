#include "vcl/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(TControlKind::Label, nullptr)) {}

void TLabel::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Handle().SetText(Caption_);
}

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(TControlKind::Edit, nullptr)) {}

TButton::TButton(TComponent* AOwner) : TButton(AOwner, TControlKind::Button) {}

TButton::TButton(TComponent* AOwner, TControlKind Kind)
    : TControl(AOwner,
               WidgetSet().NewControl(Kind, [this] { DispatchEvent(this, [this] { Click(); }); })) {
}

void TButton::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Handle().SetText(Caption_);
}
