#!/usr/bin/env bash
# A form description that gives a control a property its kind lacks, or
# names a member or handler of another form class, must not compile. Each case is compiled alone; a description that is right
# must compile, so that the failures are the properties' and not the set-up's.
#   description_errors.sh CXX PCH_HEADER INCLUDE_DIR...
# PCH_HEADER: a header that includes vcl/FormDescription.h, with its
# precompiled form beside it (PCH_HEADER.gch), which the build makes: each
# case then takes a tenth of the time. Should the compiler not use it, each
# case parses the header itself, with the same verdict.
set -uo pipefail
cxx=${1:?usage: description_errors.sh CXX PCH_HEADER INCLUDE_DIR...}
pch=${2:?usage: description_errors.sh CXX PCH_HEADER INCLUDE_DIR...}
shift 2
includes=()
for dir in "$@"; do includes+=(-I "$dir"); done
# shellcheck source=../x11/lib.sh
source "$(dirname "$0")/../x11/lib.sh"

compiles() {
    "$cxx" -std=c++20 -fsyntax-only "${includes[@]}" -include "$pch" \
        -x c++ - <<CPP 2>/dev/null && echo yes || echo no
#include "vcl/FormDescription.h"
class TForm1 : public TCustomForm {
  public:
    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    TPanel* Panel1;
    void Click(TObject*);
};
class TForm2 : public TCustomForm {
  public:
    TEdit* Edit1;
    void Click(TObject*);
};
const TFormDescription<TForm1> D{$1};
CPP
}

declare -A cases=(
    ["a right one"]='yes|.OnCreate = &TForm1::Click, .Controls = {TDescription<TPanel, TForm1>{.Control = &TForm1::Panel1, .TabOrder = 1, .Children = {TDescription<TEdit, TForm1>{.Control = &TForm1::Edit1, .Text = "8"}}}, TDescription<TButton, TForm1>{.Control = &TForm1::Button1, .Caption = "x", .OnClick = &TForm1::Click}}'
    ["Caption on an edit"]='no|.Controls = {TDescription<TEdit, TForm1>{.Control = &TForm1::Edit1, .Caption = "x"}}'
    ["Text on a button"]='no|.Controls = {TDescription<TButton, TForm1>{.Control = &TForm1::Button1, .Text = "x"}}'
    ["Kind on a plain button"]='no|.Controls = {TDescription<TButton, TForm1>{.Control = &TForm1::Button1, .Kind = bkClose}}'
    ["TabOrder on a label"]='no|.Controls = {TDescription<TLabel, TForm1>{.Control = &TForm1::Label1, .TabOrder = 1}}'
    ["Children of an edit"]='no|.Controls = {TDescription<TEdit, TForm1>{.Control = &TForm1::Edit1, .Children = {}}}'
    ["a label member as an edit"]='no|.Controls = {TDescription<TEdit, TForm1>{.Control = &TForm1::Label1}}'
    ["no member at all"]='no|.Controls = {TDescription<TEdit, TForm1>{.Text = "x"}}'
    ["a member of another form"]='no|.Controls = {TDescription<TEdit, TForm1>{.Control = &TForm2::Edit1}}'
    ["another form's control"]='no|.Controls = {TDescription<TEdit, TForm2>{.Control = &TForm2::Edit1}}'
    ["a handler of another form"]='no|.Controls = {TDescription<TButton, TForm1>{.Control = &TForm1::Button1, .OnClick = &TForm2::Click}}'
    ["a form handler of another form"]='no|.OnCreate = &TForm2::Click'
)
for name in "${!cases[@]}"; do
    x11_check "$name compiles" "${cases[$name]%%|*}" "$(compiles "${cases[$name]#*|}")"
done
((x11_failures == 0))
