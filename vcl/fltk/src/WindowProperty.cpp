/*
 * Wraps one XGetWindowProperty call: Read fills the object and takes over the buffer, and the
 * accessors hand out views into it, valid only while that buffer is owned.
 */
#include "WindowProperty.h"

#include <FL/x.H>

namespace vcl_fltk {

void TWindowProperty::TFree::operator()(unsigned char* Data) const {
    XFree(Data);
}

std::optional<TWindowProperty> TWindowProperty::Read(Window W, Atom Property, long Length,
                                                     Atom Type, bool Delete) {
    TWindowProperty P;
    unsigned char* Data = nullptr;
    const int Result =
        XGetWindowProperty(fl_display, W, Property, 0, Length, Delete ? True : False, Type,
                           &P.Type_, &P.Format_, &P.Items_, &P.BytesLeft_, &Data);
    // Taken over before the check, so that either return path leaves the buffer owned.
    P.Data_.reset(Data);
    if (Result != Success) return std::nullopt;
    if (P.Data_ == nullptr) P.Items_ = 0;
    return P;
}

std::string_view TWindowProperty::Bytes() const {
    if (Format_ != 8 || Data_ == nullptr) return {};
    return {reinterpret_cast<const char*>(Data_.get()), Items_};
}

std::span<const long> TWindowProperty::Longs() const {
    if (Format_ != 32 || Data_ == nullptr) return {};
    // Items_ counts longs: with an 8-byte long, 2 items span 16 bytes.
    return {reinterpret_cast<const long*>(Data_.get()), Items_};
}

}  // namespace vcl_fltk
