// Keeps the test session's Wine desktop open from the fixture's set-up to
// its clean-up, which ends it with the wineserver. A desktop closes a few
// seconds after its last program has ended, and a program that starts
// while it closes waits 3 to 10 s for a new one: long enough to fail a
// window test's wait now and then.
//   session.exe READY_FILE
// READY_FILE (a Windows path) is made once the program holds the desktop.
// It then answers requests, one a line on standard input, each with one
// line on standard output, so that a test starts no program for them:
//   DPI             a number of dots per inch: the screen's density as the
//                   Display settings set it, for every program started
//                   after; "ok" once it is written.
//   box TITLE FILE  (tab-separated) what the system says of the message
//                   box titled TITLE that another program shows, into FILE
//                   (a Windows path) in UTF-8: "box W H X Y", its frame on
//                   the screen, then "text " and its text; "ok", or "none"
//                   if there is no such box. The frame and the text are the
//                   system's, which X cannot see.

#include <cstdlib>
#include <string>
#include <string_view>

#include "WideText.h"

namespace {

const char* DescribeBox(const std::wstring& Title, const std::wstring& File) {
    HWND Box = FindWindowW(L"#32770", Title.c_str());
    if (Box == nullptr) return "none\n";
    RECT R;
    GetWindowRect(Box, &R);
    // The system's box keeps its text in the static of id 0xFFFF.
    const std::string Facts = "box " + std::to_string(R.right - R.left) + " " +
                              std::to_string(R.bottom - R.top) + " " + std::to_string(R.left) +
                              " " + std::to_string(R.top) + "\ntext " +
                              vcl_win32::WindowText(GetDlgItem(Box, 0xFFFF));
    HANDLE Out = CreateFileW(File.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (Out == INVALID_HANDLE_VALUE) return "failed\n";
    DWORD Written = 0;
    const BOOL Ok =
        WriteFile(Out, Facts.data(), static_cast<DWORD>(Facts.size()), &Written, nullptr);
    CloseHandle(Out);
    return Ok != FALSE && Written == Facts.size() ? "ok\n" : "failed\n";
}

const char* SetDensity(const std::string& Line) {
    char* End = nullptr;
    const unsigned long Dpi = std::strtoul(Line.c_str(), &End, 10);
    if (Line.empty() || *End != '\0') return "failed\n";
    HKEY Key = nullptr;
    LSTATUS Status = RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                                     KEY_SET_VALUE, nullptr, &Key, nullptr);
    if (Status == ERROR_SUCCESS) {
        const DWORD Value = Dpi;
        Status = RegSetValueExW(Key, L"LogPixels", 0, REG_DWORD,
                                reinterpret_cast<const BYTE*>(&Value), sizeof Value);
        RegCloseKey(Key);
    }
    return Status == ERROR_SUCCESS ? "ok\n" : "failed\n";
}

const char* Answer(std::string_view Line) {
    constexpr std::string_view Box = "box\t";
    if (!Line.starts_with(Box)) return SetDensity(std::string(Line));
    Line.remove_prefix(Box.size());
    const std::size_t Tab = Line.find('\t');
    if (Tab == std::string_view::npos) return "failed\n";
    return DescribeBox(vcl_win32::Widen(Line.substr(0, Tab)),
                       vcl_win32::Widen(Line.substr(Tab + 1)));
}

DWORD WINAPI AnswerRequests(void*) {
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
        const char* Reply = Answer(Line);
        Line.clear();
        DWORD Written = 0;
        WriteFile(Out, Reply, static_cast<DWORD>(std::char_traits<char>::length(Reply)), &Written,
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
    HANDLE Requests = CreateThread(nullptr, 0, AnswerRequests, nullptr, 0, nullptr);
    if (Requests != nullptr) CloseHandle(Requests);
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        DispatchMessageW(&Message);
    return 0;
}
