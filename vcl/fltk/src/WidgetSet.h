#pragma once

#include <memory>
#include <string>

#include "vcl/WidgetSet.h"

namespace vcl_fltk {

// The widget set on FLTK 1.3 and X11. Each peer is its FLTK widget.
class TFltkWidgetSet final : public TWidgetSet {
  public:
    virtual ~TFltkWidgetSet() = default;
    std::string ProgramName() override;
    std::unique_ptr<TNativeWindow> NewWindow(TNativeWindow::TEvents& Events) override;
    std::unique_ptr<TNativeControl> NewControl(TControlKind Kind, TControlEvents Events) override;
    void ShowError(const std::string& Title, const std::string& Text) override;
    void Run(const std::function<bool()>& Running) override;
    void Wake() override;
};

}  // namespace vcl_fltk
