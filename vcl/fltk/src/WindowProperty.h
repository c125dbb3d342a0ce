#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace vcl_fltk {

// A window's property as one XGetWindowProperty read it, owning the buffer
// Xlib returned.
class TWindowProperty {
  public:
    // Reads up to Length 32-bit units of W's Property from its start, asking
    // for Type (AnyPropertyType: whatever it holds), and deletes it when
    // Delete and it was read to its end. Nothing when the server refuses the
    // read (no such window, say). Otherwise:
    // - a missing property: Type() None, Format() 0, no items, nothing left;
    // - another type than Type: its Type() and Format(), no items, and its
    //   whole size in BytesLeft(); it is not deleted;
    // - a short read (Length less than it holds): the items read, and the
    //   bytes not read in BytesLeft(); it is not deleted.
    static std::optional<TWindowProperty> Read(Window W, Atom Property, long Length,
                                               Atom Type = AnyPropertyType, bool Delete = false);

    Atom Type() const { return Type_; }
    // 8, 16 or 32; 0 for a missing property.
    int Format() const { return Format_; }
    unsigned long Items() const { return Items_; }
    unsigned long BytesLeft() const { return BytesLeft_; }

    // The items of a format-8 property; empty for another format.
    std::string_view Bytes() const;
    // The items of a format-32 property, each in a long as Xlib gives them;
    // empty for another format.
    std::span<const long> Longs() const;

  private:
    struct TFree {
        void operator()(unsigned char* Data) const;
    };

    TWindowProperty() = default;

    Atom Type_ = None;
    int Format_ = 0;
    unsigned long Items_ = 0;
    unsigned long BytesLeft_ = 0;
    std::unique_ptr<unsigned char, TFree> Data_;
};

}  // namespace vcl_fltk
