#!/usr/bin/env bash
# A form description that gives a control a property its kind lacks must
# not compile. Each case is compiled alone; a description that is right
# must compile, so that the failures are the properties' and not the set-up's.
#   description_errors.sh CXX INCLUDE_DIR...
set -uo pipefail
cxx=${1:?usage: description_errors.sh CXX INCLUDE_DIR...}
shift
includes=()
for dir in "$@"; do includes+=(-I "$dir"); done
# shellcheck source=../x11/lib.sh
source "$(dirname "$0")/../x11/lib.sh"

compiles() {
    "$cxx" -std=c++20 -fsyntax-only "${includes[@]}" -x c++ - <<CPP 2>/dev/null && echo yes || echo no
#include "vcl/FormDescription.h"
class TForm1 : public TCustomForm {
  public:
    TLabel* Label1;
    TEdit* Edit1;
    TButton* Button1;
    TPanel* Panel1;
    void Click(TObject*);
};
const TFormDescription D{.Controls = {$1}};
CPP
}

declare -A cases=(
    ["a right one"]='yes|TDescription<TPanel>{.Control = &TForm1::Panel1, .TabOrder = 1, .Children = {TDescription<TEdit>{.Control = &TForm1::Edit1, .Text = "8"}}}, TDescription<TButton>{.Control = &TForm1::Button1, .Caption = "x", .OnClick = &TForm1::Click}'
    ["Caption on an edit"]='no|TDescription<TEdit>{.Control = &TForm1::Edit1, .Caption = "x"}'
    ["Text on a button"]='no|TDescription<TButton>{.Control = &TForm1::Button1, .Text = "x"}'
    ["Kind on a plain button"]='no|TDescription<TButton>{.Control = &TForm1::Button1, .Kind = bkClose}'
    ["TabOrder on a label"]='no|TDescription<TLabel>{.Control = &TForm1::Label1, .TabOrder = 1}'
    ["Children of an edit"]='no|TDescription<TEdit>{.Control = &TForm1::Edit1, .Children = {}}'
    ["a label member as an edit"]='no|TDescription<TEdit>{.Control = &TForm1::Label1}'
    ["no member at all"]='no|TDescription<TEdit>{.Text = "x"}'
)
for name in "${!cases[@]}"; do
    x11_check "$name compiles" "${cases[$name]%%|*}" "$(compiles "${cases[$name]#*|}")"
done
((x11_failures == 0))
