#pragma once

#include <string>
#include <vector>

// Keysyms bound to keys of the X server (DISPLAY) that have none, for as long
// as this lives: xdotool then types them with the server's keymap as it
// stands, instead of binding each for a moment only (a program may look a key
// up after it is unbound again).
class TSpareKeys {
  public:
    explicit TSpareKeys(const std::vector<std::string>& KeysymNames);
    ~TSpareKeys();
    TSpareKeys(const TSpareKeys&) = delete;
    TSpareKeys& operator=(const TSpareKeys&) = delete;

    // Every one of them found a key.
    bool AllBound() const { return AllBound_; }

  private:
    void* Display_ = nullptr;
    std::vector<int> Codes_;
    bool AllBound_ = false;
};
