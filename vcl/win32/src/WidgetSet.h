#pragma once

#include <memory>
#include <string>

#include "System.h"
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

// What the loop does with a message it has got: Enter on our buttons and
// edits, the dialog-message routine for a form's keys, else the usual
// translation and dispatch; then a pending exception is thrown.
void Deliver(const MSG& M);

}  // namespace vcl_win32
