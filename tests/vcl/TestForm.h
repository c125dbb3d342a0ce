/*
 * Describes a small form and records what happens to it, so that a test can create it, drive it
 * and compare. The description at the end ties the control fields to positions, captions and tab
 * orders, and names the handlers by member pointer. The handlers leave their traces in public
 * counters, in saved text and on the Canvas. TestForms.h defines the same two names, so a source
 * file can include just one of the two headers.
 */
#pragma once

#include <string>

#include "vcl/Forms.h"

// A form with one of every control, laid out the way the programs lay theirs
// out: a panel of edits and buttons whose tab orders are given out of order,
// and an image beside it.
class TTestForm : public TForm {
  public:
    explicit TTestForm(TComponent* Owner) : TForm(Owner) {}

    // These start null and must be set before OnCreate runs, since FormCreate reads EdA->Text.
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* EdA = nullptr;
    TEdit* EdB = nullptr;
    TEdit* EdC = nullptr;
    TEdit* EdD = nullptr;
    TButton* Button1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TImage* Image1 = nullptr;

    int Creates = 0;
    int Resizes = 0;
    int Clicks = 0;
    int BitBtnClicks = 0;
    std::string TextAtCreate;  // EdA's text as OnCreate saw it
    // Keeps its earlier value when the conversion in Button1Click throws.
    int Parsed = 0;

    void FormCreate(TObject* /*Sender*/) {
        ++Creates;
        TextAtCreate = EdA->Text;
    }
    void FormResize(TObject* /*Sender*/) { ++Resizes; }
    // Draws a frame, then converts EdA: a bad text stops it after the frame.
    void Button1Click(TObject* /*Sender*/) {
        // Counted before the conversion, so a click that ends in an error still adds one.
        ++Clicks;
        Canvas->Pen->Color = clGreen;
        Canvas->Rectangle(10, 10, 50, 40);
        Parsed = StrToInt(EdA->Text);
        // Reached only when EdA held a number, as its starting "8" is; the aqua line tells a full
        // run from a stopped one.
        Canvas->Pen->Color = clAqua;
        Canvas->MoveTo(10, 60);
        Canvas->LineTo(50, 60);
    }
    void BitBtn1Click(TObject* /*Sender*/) { ++BitBtnClicks; }
};

// Children are placed from their panel's corner: EdB at (32, 32) in a panel at (240, 4) sits at
// (272, 36) on the form. Tab order runs Button1, EdB, EdC, EdD, EdA, BitBtn1, unlike the order of
// the list. The form has no Left or Top because poDesktopCenter works out its place.
inline const TFormDescription<TTestForm> TestFormDescription{
    .Caption = "Проба",
    .ClientWidth = 400,
    .ClientHeight = 200,
    .Color = clMaroon,
    .BorderStyle = bsSingle,
    .BorderIcons = {biSystemMenu, biMinimize},
    .Position = poDesktopCenter,
    .OnCreate = &TTestForm::FormCreate,
    .OnResize = &TTestForm::FormResize,
    .Controls = {
        {.Control = Field<&TTestForm::Image1>, .Left = 8, .Top = 80, .Width = 20, .Height = 10},
        {.Control = Field<&TTestForm::Panel1>,
         .Left = 240,
         .Top = 4,
         .Width = 150,
         .Height = 190,
         .Children =
             {
                 {.Control = Field<&TTestForm::Label1>,
                  .Left = 8,
                  .Top = 8,
                  .Width = 16,
                  .Height = 13,
                  .Caption = "X ="},
                 {.Control = Field<&TTestForm::EdA>,
                  .Left = 32,
                  .Top = 8,
                  .Width = 65,
                  .Height = 21,
                  .Text = "8",
                  .TabOrder = 4},
                 {.Control = Field<&TTestForm::EdB>,
                  .Left = 32,
                  .Top = 32,
                  .Width = 65,
                  .Height = 21,
                  .Text = "0",
                  .TabOrder = 1},
                 {.Control = Field<&TTestForm::EdC>,
                  .Left = 32,
                  .Top = 56,
                  .Width = 65,
                  .Height = 21,
                  .Text = "8",
                  .TabOrder = 2},
                 {.Control = Field<&TTestForm::EdD>,
                  .Left = 32,
                  .Top = 80,
                  .Width = 65,
                  .Height = 21,
                  .Text = "4",
                  .TabOrder = 3},
                 {.Control = Field<&TTestForm::Button1>,
                  .Left = 0,
                  .Top = 112,
                  .Width = 140,
                  .Height = 25,
                  .Caption = "Отсечь",
                  .TabOrder = 0,
                  .OnClick = &TTestForm::Button1Click},
                 {.Control = Field<&TTestForm::BitBtn1>,
                  .Left = -8,
                  .Top = 160,
                  .Width = 140,
                  .Height = 25,
                  .Caption = "Выход",
                  .Kind = bkClose,
                  .TabOrder = 5,
                  .OnClick = &TTestForm::BitBtn1Click},
             }},
    }};
