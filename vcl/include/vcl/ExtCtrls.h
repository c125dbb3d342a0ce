#pragma once

#include <memory>

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

// Panels and images.

// A raised, bevelled area in the button-face colour that holds controls. It
// shows no caption. Its controls are cut off at its edges and keep their
// place and size whatever happens to the form.
class TPanel : public TWinControl {
  public:
    explicit TPanel(TComponent* AOwner);
};

// A picture the program draws on. The canvas is a bitmap of the control's
// size at the time of first use, created white, with a white brush; it is
// kept for the control's life and shown on every repaint. Before the first
// use the control shows nothing (its parent's background). Through a change
// of its window's scale it keeps its picture, shown at the new scale.
class TImage : public TControl {
    class TCanvasRef {
      public:
        explicit TCanvasRef(TImage* AImage) : Image_(AImage) {}
        TCanvasRef(const TCanvasRef&) = delete;
        TCanvasRef& operator=(const TCanvasRef&) = delete;
        TCanvas* operator->() const { return Image_->GetCanvas(); }
        operator TCanvas*() const { return Image_->GetCanvas(); }  // NOLINT

      private:
        TImage* Image_;
    };

  public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    // Image1->Canvas->... creates the bitmap on first use.
    TCanvasRef Canvas{this};

    void ApplyScale() override;

  private:
    TCanvas* GetCanvas();

    std::unique_ptr<TCanvas> Canvas_;
};
