/*
 * With bkClose the button shows the close glyph and a click closes the enclosing form, skipping
 * TButton::Click unless no form is found.
 */
#include "vcl/Buttons.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner, TControlKind::BitButton) {}

void TBitBtn::SetKind(const TBitBtnKind& Value) {
    Kind_ = Value;
    Handle().SetGlyph(Kind_ == bkClose ? TButtonGlyph::Close : TButtonGlyph::NoGlyph);
}

void TBitBtn::Click() {
    if (Kind_ == bkClose) {
        if (TCustomForm* Form = ParentForm()) {
            Form->Close();
            return;
        }
    }
    TButton::Click();
}
