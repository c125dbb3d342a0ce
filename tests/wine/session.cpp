// Keeps the test session's Wine desktop open from the fixture's set-up to
// its clean-up, which ends it with the wineserver. A desktop closes a few
// seconds after its last program has ended, and a program that starts
// while it closes waits 3 to 10 s for a new one: long enough to fail a
// window test's wait now and then.
//   session.exe READY_FILE
// READY_FILE (a Windows path) is made once the program holds the desktop.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int Count = 0;
    wchar_t** Arguments = CommandLineToArgvW(GetCommandLineW(), &Count);
    if (Arguments == nullptr || Count != 2) return 2;
    // The first call that needs a message queue ties the thread to the
    // desktop; asking for the desktop's window starts it in a new prefix,
    // where no wineboot has.
    MSG Message;
    PeekMessageW(&Message, nullptr, 0, 0, PM_NOREMOVE);
    GetDesktopWindow();
    HANDLE Ready = CreateFileW(Arguments[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (Ready == INVALID_HANDLE_VALUE) return 1;
    CloseHandle(Ready);
    LocalFree(Arguments);
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        DispatchMessageW(&Message);
    return 0;
}
