#pragma once

#include <string>

#include "vcl/Controls.h"

// Labels, edit fields and push buttons.

// A line of text on its parent's background, top-left in its box. Caption is
// UTF-8 and shown as it stands: no character has a special meaning.
class TLabel : public TControl {
  public:
    explicit TLabel(TComponent* AOwner);

    TProperty<TControl, std::string> Caption{this, &TLabel::GetText, &TLabel::SetText};
};

// A one-line edit field. Text is UTF-8 and may hold anything; the field
// edits it fully (selection, clipboard) and validates nothing. Tab into the
// field (or the form opening with the focus on it) selects the whole text;
// Enter does nothing.
class TEdit : public TControl {
  public:
    explicit TEdit(TComponent* AOwner);

    TProperty<TControl, std::string> Text{this, &TEdit::GetText, &TEdit::SetText};

    bool InTabOrder() const override { return true; }
    bool CanFocus() const override { return true; }
};

// A push button. Caption is UTF-8; '&' marks the next letter as the
// button's access key (underlined; "&&" is a plain '&'); nothing else is
// special. A click, or Space or Enter while it has the focus, fires Click().
class TButton : public TControl {
  public:
    explicit TButton(TComponent* AOwner);

    TProperty<TControl, std::string> Caption{this, &TButton::GetText, &TButton::SetText};

    bool InTabOrder() const override { return true; }
    bool CanFocus() const override { return true; }

  protected:
    // Kind: TBitBtn's, a peer that draws a glyph.
    TButton(TComponent* AOwner, TControlKind Kind);
};
