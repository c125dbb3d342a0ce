/*
 * Takes the program's name from its executable's path, once, and puts it before each line written
 * to the standard error.
 */
#include "Program.h"

#include "System.h"
#include "WideText.h"

namespace vcl_win32 {

const std::string& ProgramName() {
    static const std::string Name = [] {
        std::wstring Path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD N =
                GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
            // A result equal to the buffer's size means that the path was cut, so the buffer
            // doubles, from 260 to 520, and the call is repeated. A smaller result is the length
            // without the terminator.
            if (N < Path.size()) {
                Path.resize(N);
                break;
            }
            Path.resize(Path.size() * 2);
        }
        const std::size_t Slash = Path.find_last_of(L"\\/");
        std::wstring File = Slash == std::wstring::npos ? Path : Path.substr(Slash + 1);
        // The size test leaves a file named just ".exe" as it is, since removing the ending would
        // leave no name.
        if (File.size() > 4 && CompareStringOrdinal(File.c_str() + File.size() - 4, 4, L".exe", 4,
                                                    TRUE) == CSTR_EQUAL) {
            File.resize(File.size() - 4);
        }
        return Narrow(File);
    }();
    return Name;
}

void Complain(const std::string& Line) {
    HANDLE Error = GetStdHandle(STD_ERROR_HANDLE);
    if (Error == nullptr || Error == INVALID_HANDLE_VALUE) return;
    const std::string Text = ProgramName() + ": " + Line + "\n";
    DWORD Written = 0;
    WriteFile(Error, Text.data(), static_cast<DWORD>(Text.size()), &Written, nullptr);
}

}  // namespace vcl_win32
