/*
 * Creates labels, edits and buttons and hooks up their native callbacks. An edit copies each
 * reported text into Text_; a button passes clicks through DispatchEvent to Click. The callbacks
 * capture this, so they must not run once the object is gone.
 */
#include "vcl/StdCtrls.h"

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(TControlKind::Label, {})) {}

TEdit::TEdit(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(
                           TControlKind::Edit,
                           {.TextChanged = [this](const std::string& Value) { Text_ = Value; }})) {}

TButton::TButton(TComponent* AOwner) : TButton(AOwner, TControlKind::Button) {}

TButton::TButton(TComponent* AOwner, TControlKind Kind)
    : TControl(AOwner, WidgetSet().NewControl(Kind, {.Clicked = [this] {
                                                  DispatchEvent(this, [this] { Click(); });
                                              }})) {}
