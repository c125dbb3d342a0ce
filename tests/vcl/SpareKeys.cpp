/*
 * Claims unused keycodes on the X server for a list of keysyms and gives them back on destruction,
 * through one connection held open for the object's whole life.
 */
#include "SpareKeys.h"

#include <X11/Xlib.h>

TSpareKeys::TSpareKeys(const std::vector<std::string>& KeysymNames) {
    Display* D = XOpenDisplay(nullptr);
    Display_ = D;
    if (D == nullptr) return;
    int Min = 0;
    int Max = 0;
    XDisplayKeycodes(D, &Min, &Max);
    int PerKey = 0;
    KeySym* Map = XGetKeyboardMapping(D, static_cast<KeyCode>(Min), Max - Min + 1, &PerKey);
    std::size_t Next = 0;
    // Keycodes are tried from the highest down, and one counts as free only when all PerKey of its
    // entries are NoSymbol.
    for (int Code = Max; Code >= Min && Next < KeysymNames.size(); --Code) {
        bool Free = true;
        for (int I = 0; I < PerKey; ++I)
            Free = Free && Map[(Code - Min) * PerKey + I] == NoSymbol;
        if (!Free) continue;
        KeySym Sym = XStringToKeysym(KeysymNames[Next++].c_str());
        XChangeKeyboardMapping(D, Code, 1, &Sym, 1);
        Codes_.push_back(Code);
    }
    XFree(Map);
    // XSync returns once the server has handled the new bindings.
    XSync(D, False);
    AllBound_ = Codes_.size() == KeysymNames.size();
}

TSpareKeys::~TSpareKeys() {
    auto* D = static_cast<Display*>(Display_);
    if (D == nullptr) return;
    for (int Code : Codes_) {
        KeySym Sym = NoSymbol;
        XChangeKeyboardMapping(D, Code, 1, &Sym, 1);
    }
    XCloseDisplay(D);
}
