#pragma once

#include "vcl/StdCtrls.h"

// Buttons with a glyph beside the caption.

enum TBitBtnKind {
    bkCustom,  // no glyph; a click fires OnClick
    bkClose,   // a close glyph; a click closes the button's form, OnClick is not fired
};

class TBitBtn : public TButton {
  public:
    explicit TBitBtn(TComponent* AOwner);

    // The glyph and caption are centred together, the glyph on the left.
    TProperty<TBitBtn, TBitBtnKind> Kind{this, &TBitBtn::GetKind, &TBitBtn::SetKind};

    void Click() override;

  private:
    TBitBtnKind GetKind() const { return Kind_; }
    void SetKind(const TBitBtnKind& Value);

    TBitBtnKind Kind_ = bkCustom;
};
