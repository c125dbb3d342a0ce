#pragma once

#include <cstdint>

#include "core/ClipWindow.h"
#include "core/Point.h"
#include "vcl/Forms.h"

// The segment (X1, Y1)–(X2, Y2) as last read from the fields, and the window
// it is clipped against, filled by FormCreate.
extern std::int32_t X1;
extern std::int32_t Y1;
extern std::int32_t X2;
extern std::int32_t Y2;
extern EdgeArray<IntPoint> Normals;
extern EdgeArray<IntPoint> EdgePoints;

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    TPanel* Panel1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* EdX1 = nullptr;
    TEdit* EdY1 = nullptr;
    TEdit* EdX2 = nullptr;
    TEdit* EdY2 = nullptr;
    TButton* Button1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    // Fills the edge table.
    void FormCreate(TObject* Sender);
    // Draws the window frame again.
    void FormResize(TObject* Sender);
    // Clears the drawing area, draws the frame, reads the four fields, clips
    // the segment and draws it: thin aqua outside the window, thick black
    // inside. A field that is not an integer stops it after the frame with
    // EConvertError.
    void Button1Click(TObject* Sender);
    // The clipping window as a green frame filled with the form's colour.
    void DrawWindow();
};

extern TForm1* Form1;
