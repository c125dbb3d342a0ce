#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

// A form as data, which Application->CreateForm builds: the form's own
// properties and a description per control, typed by the control's kind,
// so that a property the kind lacks does not compile:
//   TDescription<TEdit>{.Control = &TForm1::EdX1, .Left = 32, .Text = "8"}
// Sizes are pixels. Every member named must be of the form class being
// created; CreateForm throws Exception otherwise.

// A member of a form class that holds a control of kind TC: &TForm1::EdX1.
template <class TC>
struct TField {
    template <std::derived_from<TCustomForm> TF>
    // NOLINTNEXTLINE(google-explicit-constructor): written as &TForm1::EdX1
    TField(TC* TF::*M) : Member(static_cast<TC * TCustomForm::*>(M)), Form(&typeid(TF)) {}

    TC* TCustomForm::*Member;
    const std::type_info* Form;
};

// A handler of a form class: &TForm1::Button1Click, or none.
struct THandler {
    THandler() = default;
    THandler(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <std::derived_from<TCustomForm> TF>
    // NOLINTNEXTLINE(google-explicit-constructor): written as &TForm1::Button1Click
    THandler(void (TF::*M)(TObject*))
        : Member(static_cast<void (TCustomForm::*)(TObject*)>(M)), Form(&typeid(TF)) {}

    explicit operator bool() const { return Member != nullptr; }

    void (TCustomForm::*Member)(TObject*) = nullptr;
    const std::type_info* Form = nullptr;
};

template <class TC>
struct TDescription;

// Controls in the order given. TabOrder: see TControl::TabOrder; those with
// one come first, by number (equal numbers in the order given), then those
// without, in the order given.
using TControlList =
    std::vector<std::variant<TDescription<TLabel>, TDescription<TEdit>, TDescription<TButton>,
                             TDescription<TBitBtn>, TDescription<TPanel>, TDescription<TImage>>>;

template <>
struct TDescription<TLabel> {
    TField<TLabel> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption{};
};

template <>
struct TDescription<TEdit> {
    TField<TEdit> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Text{};
    std::optional<int> TabOrder{};
};

template <>
struct TDescription<TButton> {
    TField<TButton> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption{};
    std::optional<int> TabOrder{};
    THandler OnClick{};
};

template <>
struct TDescription<TBitBtn> {
    TField<TBitBtn> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Caption{};
    TBitBtnKind Kind = bkCustom;
    std::optional<int> TabOrder{};
    THandler OnClick{};
};

template <>
struct TDescription<TPanel> {
    TField<TPanel> Control;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::optional<int> TabOrder{};
    TControlList Children;
};

template <>
struct TDescription<TImage> {
    TField<TImage> Control;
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

// The form itself. A size of 0 is not given; ClientWidth and ClientHeight
// win over Width and Height.
struct TFormDescription {
    std::string Caption{};
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int ClientWidth = 0, ClientHeight = 0;
    TColor Color = clBtnFace;
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition Position = poDesigned;
    THandler OnCreate{};
    THandler OnResize{};
    TControlList Controls{};
};
