#pragma once

#include <memory>
#include <string>

#include "vcl/WidgetSet.h"

namespace vcl_win32 {

// The widget set on USER32 and GDI. Each peer owns its window.
class TWin32WidgetSet final : public TWidgetSet {
  public:
    virtual ~TWin32WidgetSet() = default;
    std::string ProgramName() override;
    std::unique_ptr<TNativeWindow> NewWindow(TNativeWindow::TEvents& Events) override;
    std::unique_ptr<TNativeControl> NewControl(TControlKind Kind, TControlEvents Events) override;
    void ShowError(const std::string& Title, const std::string& Text) override;
    void Run(const std::function<bool()>& Running) override;
    void Wake() override;
};

}  // namespace vcl_win32
