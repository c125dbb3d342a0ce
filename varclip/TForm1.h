#pragma once

#include "core/ClipWindow.h"
#include "core/Point.h"
#include "vcl/Forms.h"

// The fixed exercise: the segment P1→P2 and the window it is clipped
// against, set afresh by every click.
extern RealPoint P1;
extern RealPoint P2;
extern EdgeArray<RealPoint> Normals;
extern EdgeArray<RealPoint> EdgePoints;

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* Owner) : TForm(Owner) {}

    TImage* Image1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;

    // Draws the window, the whole segment and its visible part on Image1.
    void BitBtn1Click(TObject* Sender);
};

extern TForm1* Form1;
