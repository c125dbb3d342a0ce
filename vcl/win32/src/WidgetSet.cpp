#include "WidgetSet.h"

#include "MessageTarget.h"
#include "PendingException.h"
#include "Program.h"
#include "WindowClasses.h"

namespace vcl_win32 {

namespace {

// What the loop does with a message before the dialog-message routine sees
// it; true if that was all. Enter clicks the focused button of ours (the
// routine would send IDOK to the form instead) and does nothing in an edit.
bool PreTranslate(const MSG& M) {
    if (M.message != WM_KEYDOWN || M.wParam != VK_RETURN) return false;
    TMessageTarget* Target = TargetOf(M.hwnd);
    if (Target == nullptr) return false;
    wchar_t Class[16] = {};
    GetClassNameW(M.hwnd, Class, 16);
    if (CompareStringOrdinal(Class, -1, L"BUTTON", -1, TRUE) == CSTR_EQUAL) {
        Target->Command(BN_CLICKED);
        return true;
    }
    return CompareStringOrdinal(Class, -1, L"EDIT", -1, TRUE) == CSTR_EQUAL;
}

bool IsForm(HWND Window) {
    wchar_t Class[32] = {};
    GetClassNameW(Window, Class, 32);
    return CompareStringOrdinal(Class, -1, FormClass, -1, FALSE) == CSTR_EQUAL;
}

}  // namespace

std::string TWin32WidgetSet::ProgramName() {
    return vcl_win32::ProgramName();
}

void Deliver(const MSG& M) {
    if (PreTranslate(M)) {
        RethrowPending();
        return;
    }
    HWND Root = M.hwnd != nullptr ? GetAncestor(M.hwnd, GA_ROOT) : nullptr;
    MSG Copy = M;
    if (Root != nullptr && IsForm(Root) && IsDialogMessageW(Root, &Copy)) {
        RethrowPending();
        return;
    }
    TranslateMessage(&M);
    DispatchMessageW(&M);
    RethrowPending();
}

void TWin32WidgetSet::Run(const std::function<bool()>& Running) {
    while (Running()) {
        MSG M;
        const BOOL Got = GetMessageW(&M, nullptr, 0, 0);
        if (Got == 0) {
            // WM_QUIT is for whoever runs the outermost loop.
            PostQuitMessage(static_cast<int>(M.wParam));
            return;
        }
        if (Got < 0) return;
        Deliver(M);
    }
}

void TWin32WidgetSet::Wake() {
    PostMessageW(Parking(), WM_NULL, 0, 0);
}

}  // namespace vcl_win32

TWidgetSet& WidgetSet() {
    // Never destroyed, as the application is not.
    static vcl_win32::TWin32WidgetSet* const Instance = new vcl_win32::TWin32WidgetSet();
    return *Instance;
}
