/*
 * Lays out the main form as constant data, a button above the image it draws on. Pointers to
 * members tie each entry to its field of TForm1 and the click to its handler, so no form need
 * exist yet.
 */
#include "Form1Description.h"

const TFormDescription<TForm1> Form1Description{
    .Caption = "Вариант 23",
    .Left = 192,
    .Top = 124,
    .Width = 563,
    .Height = 339,
    .Color = clBtnFace,
    .BorderStyle = bsSizeable,
    .Controls =
        {
            TDescription<TImage, TForm1>{
                .Control = &TForm1::Image1,
                .Left = 8,
                .Top = 40,
                .Width = 529,
                .Height = 249,
            },
            TDescription<TBitBtn, TForm1>{
                .Control = &TForm1::BitBtn1,
                .Left = 8,
                .Top = 8,
                .Width = 113,
                .Height = 25,
                .Caption = "Отсечь",
                .Kind = bkCustom,
                .TabOrder = 0,
                .OnClick = &TForm1::BitBtn1Click,
            },
        },
};
