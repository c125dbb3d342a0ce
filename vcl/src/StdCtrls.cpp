#include "vcl/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(TControlKind::Label, {})) {}

void TLabel::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Handle().SetText(Caption_);
}

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(
                           TControlKind::Edit,
                           {.TextChanged = [this](const std::string& Value) { Text_ = Value; }})) {}

void TEdit::SetText(const std::string& Value) {
    Text_ = Value;
    Handle().SetText(Text_);
}

TButton::TButton(TComponent* AOwner) : TButton(AOwner, TControlKind::Button) {}

TButton::TButton(TComponent* AOwner, TControlKind Kind)
    : TControl(AOwner, WidgetSet().NewControl(Kind, {.Clicked = [this] {
                                                  DispatchEvent(this, [this] { Click(); });
                                              }})) {}

void TButton::SetCaption(const std::string& Value) {
    Caption_ = Value;
    Handle().SetText(Caption_);
}
