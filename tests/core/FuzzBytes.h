#pragma once

#include <cstdint>
#include <cstring>

// A value of type T from the fuzzer's bytes at data, in this machine's byte
// order; the caller has checked that sizeof(T) bytes are there.
template <class T>
T Take(const std::uint8_t* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}
