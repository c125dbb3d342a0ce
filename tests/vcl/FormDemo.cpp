// A small program on the layer for the shell test under Xvfb (x11_form.sh):
// a fixed-size form at a set place whose canvas shows a green frame, a
// panel with an edit holding "abc", a button that converts it (and so
// brings up the error box) and a close button.
#include <cstdio>
#include <exception>

#include "vcl/Forms.h"

class TDemoForm : public TForm {
  public:
    explicit TDemoForm(TComponent* Owner) : TForm(Owner) {}

    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    void FormCreate(TObject* /*Sender*/) {
        Canvas->Pen->Color = clGreen;
        Canvas->Pen->Width = 3;
        Canvas->Rectangle(20, 20, 120, 100);
    }
    void Button1Click(TObject* /*Sender*/) { StrToInt(Edit1->Text); }
};

TDemoForm* DemoForm = nullptr;

const TFormDescription<TDemoForm> DemoFormDescription{
    .Caption = "Проба @ & %s",
    .Left = 100,
    .Top = 80,
    .ClientWidth = 300,
    .ClientHeight = 200,
    .Color = clMaroon,
    .BorderStyle = bsSingle,
    .BorderIcons = {biSystemMenu, biMinimize},
    .OnCreate = &TDemoForm::FormCreate,
    .Controls = {{.Control = Field<&TDemoForm::Panel1>,
                  .Left = 180,
                  .Top = 10,
                  .Width = 110,
                  .Height = 180,
                  .Children = {
                      {.Control = Field<&TDemoForm::Edit1>,
                       .Left = 10,
                       .Top = 10,
                       .Width = 90,
                       .Height = 21,
                       .Text = "abc",
                       .TabOrder = 1},
                      {.Control = Field<&TDemoForm::Button1>,
                       .Left = 10,
                       .Top = 40,
                       .Width = 90,
                       .Height = 25,
                       .Caption = "Проверить",
                       .TabOrder = 0,
                       .OnClick = &TDemoForm::Button1Click},
                      {.Control = Field<&TDemoForm::BitBtn1>,
                       .Left = 10,
                       .Top = 145,
                       .Width = 90,
                       .Height = 25,
                       .Caption = "Выход",
                       .Kind = bkClose,
                       .TabOrder = 2},
                  }}}};

int main() {
    try {
        Application->Initialize();
        Application->CreateForm(DemoFormDescription, DemoForm);
        Application->Run();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "vcl_form_demo: %s\n", E.what());
        return 1;
    }
    return 0;
}
