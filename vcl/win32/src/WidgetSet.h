#pragma once

#include <memory>
#include <string>

#include "vcl/WidgetSet.h"

namespace vcl_win32 {

// The widget set on USER32 and GDI. Each peer owns its window.
class TWin32WidgetSet final : public TWidgetSet, TNativeMessageBox, TNativeEventLoop {
  public:
    virtual ~TWin32WidgetSet() = default;
    std::string ProgramName() override;
    std::unique_ptr<TNativeWindow> NewWindow(TNativeWindow::TEvents& Events) override;
    std::unique_ptr<TNativePanel> NewPanel() override;
    std::unique_ptr<TNativeEdit> NewEdit(TNativeEdit::TEvents& Events) override;
    std::unique_ptr<TNativeButton> NewButton(TNativeButton::TEvents& Events) override;
    std::unique_ptr<TNativeButton> NewBitButton(TNativeButton::TEvents& Events) override;
    std::unique_ptr<TNativeLabel> NewLabel() override;
    std::unique_ptr<TNativeImage> NewImage() override;
    TNativeMessageBox& Dialogs() override { return *this; }
    TNativeEventLoop& Loop() override { return *this; }

    void ShowError(const std::string& Title, const std::string& Text) override;
    void Run(const std::function<bool()>& Running) override;
    void Wake() override;
};

}  // namespace vcl_win32
