#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

// A form as data, which Application->CreateForm builds: the form's own
// properties and a description per control, typed by the control's kind and
// the form class, so that a property the kind lacks, or a member or handler
// of another form class, does not compile:
//   TDescription<TEdit, TForm1>{.Control = &TForm1::EdX1, .Left = 32, .Text = "8"}
// Sizes are pixels.

// A member of form class TF that holds a control of kind TC: &TForm1::EdX1.
// It has no default, so a description without one does not compile.
template <class TC, class TF>
struct TField {
    // NOLINTNEXTLINE(google-explicit-constructor): written as &TForm1::EdX1
    TField(TC* TF::*M) : Member(M) {}

    TC* TF::*Member;
};

// A handler of form class TF: &TForm1::Button1Click, or none.
template <class TF>
using THandler = void (TF::*)(TObject*);

template <class TC, class TF>
struct TDescription;

// Controls in the order given. TabOrder: see TControl::TabOrder; those with
// one come first, by number (equal numbers in the order given), then those
// without, in the order given.
template <class TF>
using TControlList = std::vector<
    std::variant<TDescription<TLabel, TF>, TDescription<TEdit, TF>, TDescription<TButton, TF>,
                 TDescription<TBitBtn, TF>, TDescription<TPanel, TF>, TDescription<TImage, TF>>>;

template <class TF>
struct TDescription<TLabel, TF> {
    TField<TLabel, TF> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption{};
};

template <class TF>
struct TDescription<TEdit, TF> {
    TField<TEdit, TF> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Text{};
    std::optional<int> TabOrder{};
};

template <class TF>
struct TDescription<TButton, TF> {
    TField<TButton, TF> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption{};
    std::optional<int> TabOrder{};
    THandler<TF> OnClick = nullptr;
};

template <class TF>
struct TDescription<TBitBtn, TF> {
    TField<TBitBtn, TF> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption{};
    TBitBtnKind Kind = bkCustom;
    std::optional<int> TabOrder{};
    THandler<TF> OnClick = nullptr;
};

template <class TF>
struct TDescription<TPanel, TF> {
    TField<TPanel, TF> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::optional<int> TabOrder{};
    TControlList<TF> Children;
};

template <class TF>
struct TDescription<TImage, TF> {
    TField<TImage, TF> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

enum TFormBorderStyle {
    bsSizeable,  // the user may resize and maximise the form
    bsSingle,    // fixed size: no resizing, no maximising
};

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };

// A set of title-bar buttons. Without biSystemMenu there is none (and no
// close box); biMaximize counts only on a bsSizeable form.
class TBorderIcons {
  public:
    constexpr TBorderIcons(std::initializer_list<TBorderIcon> Icons) {
        for (TBorderIcon I : Icons)
            Bits_ |= 1u << I;
    }
    constexpr bool Contains(TBorderIcon I) const { return (Bits_ >> I) & 1u; }

  private:
    unsigned Bits_ = 0;
};

enum TPosition {
    poDesigned,       // Left, Top: the screen position of the client area, kept
    poDesktopCenter,  // centred in the desktop's work area
};

// The form of class TF itself. A size of 0 is not given; ClientWidth and
// ClientHeight win over Width and Height.
template <class TF>
struct TFormDescription {
    std::string Caption{};
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int ClientWidth = 0, ClientHeight = 0;
    TColor Color = clBtnFace;
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition Position = poDesigned;
    THandler<TF> OnCreate = nullptr;
    THandler<TF> OnResize = nullptr;
    TControlList<TF> Controls{};
};
