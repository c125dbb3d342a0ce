/*
 * Supplies a form that tests create, show and drive, together with a list of controls whose text
 * can be measured. CreateForm takes the description; a test then reaches the controls through the
 * public pointers, sends input and reads the counters to see which handlers ran. Edit1 starts with
 * text that is not a number, so a click on Button1 stops at its conversion unless the test sets
 * other text first. Tests repeat values from here, such as the client size of 300 by 200, so the
 * two must change together.
 */
#pragma once

#include <string>
#include <vector>

#include "vcl/Forms.h"

// The layer's own test form: one of every control, two panels one inside
// the other, and tab orders given out of order, with ties and gaps.
//
//   Label1 "Поле:"  Edit1 "abc" (7)        Outer (3)
//   Image1                                   Button1 (2)
//                                            Inner (2)   Edit2 "1" (none), Edit3 "2" (0)
//                                            BitBtn1, close kind (9)
//
// Tab therefore visits Button1, Edit3, Edit2, BitBtn1, Edit1. OnCreate draws
// a green frame 3 pixels wide from (20, 20) to (120, 100).
class TTestForm : public TForm {
  public:
    explicit TTestForm(TComponent* Owner) : TForm(Owner) {}

    // Null until the form is built from its description, which has to happen before OnCreate
    // because FormCreate reads Edit1->Text.
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TImage* Image1 = nullptr;
    TPanel* Outer = nullptr;
    TButton* Button1 = nullptr;
    TPanel* Inner = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    int Creates = 0;
    // X11FormTest.cpp expects one call when the form is first shown and one for each real change
    // of size; setting the same ClientWidth again must add nothing.
    int Resizes = 0;
    int Clicks = 0;
    // Stays 0 when the button closes the form: the close kind acts without calling OnClick, and a
    // test checks that.
    int BitBtnClicks = 0;
    std::string TextAtCreate;  // Edit1's text as OnCreate saw it
    // Written only after a successful conversion, so it stays 0 while Edit1 holds "abc".
    int Parsed = 0;

    void FormCreate(TObject* /*Sender*/) {
        ++Creates;
        TextAtCreate = Edit1->Text;
        Canvas->Pen->Color = clGreen;
        Canvas->Pen->Width = 3;
        Canvas->Rectangle(20, 20, 120, 100);
        // The pen keeps its settings between calls, so without this the box and line of
        // Button1Click would be drawn 3 pixels wide too.
        Canvas->Pen->Width = 1;
    }
    void FormResize(TObject* /*Sender*/) { ++Resizes; }
    // Draws a box, then converts Edit1: a bad text stops it after the box.
    void Button1Click(TObject* /*Sender*/) {
        // Comes before the conversion that can throw, so three failed clicks still count as 3.
        ++Clicks;
        Canvas->Pen->Color = clGreen;
        // This box and the line at y = 70 both fall inside the frame from OnCreate, clear of the
        // controls, so each can be told apart on the form.
        Canvas->Rectangle(30, 30, 60, 50);
        // StrToInt throws on bad text; the exception leaves the handler and the application shows
        // it in an error box.
        Parsed = StrToInt(Edit1->Text);
        Canvas->Pen->Color = clAqua;
        Canvas->MoveTo(30, 70);
        Canvas->LineTo(60, 70);
    }
    void BitBtn1Click(TObject* /*Sender*/) { ++BitBtnClicks; }
};

// Children are placed from their parent's corner: Edit3 ends up at (130 + 8 + 8, 8 + 40 + 32) =
// (146, 80) on the form. Button1 and Inner share tab order 2, and the one listed first comes
// first, so swapping them here changes the Tab cycle. Edit2 gives no tab order and follows Edit3,
// which has 0.
inline const TFormDescription<TTestForm>
    TestFormDescription{
        .Caption = "Проба @ & %s",
        .Left = 100,
        .Top = 80,
        .ClientWidth = 300,
        .ClientHeight = 200,
        .Color = clMaroon,
        .BorderStyle = bsSingle,
        .BorderIcons = {biSystemMenu, biMinimize},
        .OnCreate = &TTestForm::FormCreate,
        .OnResize = &TTestForm::FormResize,
        .Controls =
            {
                TDescription<TLabel, TTestForm>{.Control = &TTestForm::Label1,
                                                .Left = 8,
                                                .Top = 110,
                                                .Width = 40,
                                                .Height = 13,
                                                .Caption = "Поле:"},
                TDescription<TEdit, TTestForm>{.Control = &TTestForm::Edit1,
                                               .Left = 8,
                                               .Top = 126,
                                               .Width = 90,
                                               .Height = 21,
                                               .Text = "abc",
                                               .TabOrder = 7},
                TDescription<TPanel, TTestForm>{
                    .Control = &TTestForm::Outer,
                    .Left = 130,
                    .Top = 8,
                    .Width = 162,
                    .Height = 184,
                    .TabOrder = 3,
                    .Children =
                        {
                            TDescription<TButton, TTestForm>{.Control = &TTestForm::Button1,
                                                             .Left = 8,
                                                             .Top = 8,
                                                             .Width = 90,
                                                             .Height = 25,
                                                             .Caption = "Проверить",
                                                             .TabOrder = 2,
                                                             .OnClick = &TTestForm::Button1Click},
                            TDescription<TPanel, TTestForm>{
                                .Control = &TTestForm::Inner,
                                .Left = 8,
                                .Top = 40,
                                .Width = 146,
                                .Height = 60,
                                .TabOrder = 2,
                                .Children =
                                    {
                                        TDescription<TEdit, TTestForm>{.Control = &TTestForm::Edit2, .Left = 8, .Top = 8, .Width = 60, .Height = 21, .Text = "1"},
                                        TDescription<TEdit, TTestForm>{.Control = &TTestForm::Edit3, .Left = 8, .Top = 32, .Width = 60, .Height = 21, .Text = "2", .TabOrder = 0},
                                    }},
                            TDescription<TBitBtn, TTestForm>{.Control = &TTestForm::BitBtn1,
                                                             .Left = -8,
                                                             .Top = 150,
                                                             .Width = 120,
                                                             .Height = 25,
                                                             .Caption = "Выход",
                                                             .Kind = bkClose,
                                                             .TabOrder = 9,
                                                             .OnClick = &TTestForm::BitBtn1Click},
                        }},
                TDescription<TImage, TTestForm>{.Control = &TTestForm::Image1,
                                                .Left = 8,
                                                .Top = 170,
                                                .Width = 20,
                                                .Height = 10},
            }};

// The form's controls that show text, each named with where it sits.
struct TNamedControl {
    // Serves as the trace label when a check on this control fails.
    const char* Name;
    // Borrowed from the form, so an entry must not be used after the form is deleted.
    TControl* Control;
};
// Call this only once the form is built, or the entries hold null pointers. Edit3 is left out;
// Edit2 already stands for an edit inside two panels.
inline std::vector<TNamedControl> TextControls(const TTestForm& Form) {
    return {{"Label1", Form.Label1},
            {"Edit1", Form.Edit1},
            {"Button1, in a panel", Form.Button1},
            {"Edit2, inside two panels", Form.Edit2},
            {"BitBtn1, in a panel", Form.BitBtn1}};
}
