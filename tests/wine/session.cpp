// Keeps the test session's Wine desktop open from the fixture's set-up to
// its clean-up, which ends it with the wineserver. A desktop closes a few
// seconds after its last program has ended, and a program that starts
// while it closes waits 3 to 10 s for a new one: long enough to fail a
// window test's wait now and then.
//   session.exe READY_FILE
// READY_FILE (a Windows path) is made once the program holds the desktop.
// Each line read from standard input, a number of dots per inch, becomes
// the screen's density as the Display settings set it, for every program
// started after; "ok" on standard output says it is written. A test that
// changes the density so starts no program for it.

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

DWORD WINAPI SetDensities(void*) {
    HANDLE In = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE Out = GetStdHandle(STD_OUTPUT_HANDLE);
    std::string Line;
    char C = 0;
    DWORD Read = 0;
    while (ReadFile(In, &C, 1, &Read, nullptr) && Read == 1) {
        if (C != '\n') {
            Line += C;
            continue;
        }
        char* End = nullptr;
        const unsigned long Dpi = std::strtoul(Line.c_str(), &End, 10);
        const bool Valid = !Line.empty() && *End == '\0';
        Line.clear();
        HKEY Key = nullptr;
        LSTATUS Status = ERROR_INVALID_DATA;
        if (Valid)
            Status = RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                                     KEY_SET_VALUE, nullptr, &Key, nullptr);
        if (Status == ERROR_SUCCESS) {
            const DWORD Value = Dpi;
            Status = RegSetValueExW(Key, L"LogPixels", 0, REG_DWORD,
                                    reinterpret_cast<const BYTE*>(&Value), sizeof Value);
            RegCloseKey(Key);
        }
        const char* Answer = Status == ERROR_SUCCESS ? "ok\n" : "failed\n";
        DWORD Written = 0;
        WriteFile(Out, Answer, static_cast<DWORD>(std::char_traits<char>::length(Answer)), &Written,
                  nullptr);
    }
    return 0;
}

}  // namespace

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
    HANDLE Densities = CreateThread(nullptr, 0, SetDensities, nullptr, 0, nullptr);
    if (Densities != nullptr) CloseHandle(Densities);
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        DispatchMessageW(&Message);
    return 0;
}
