// The toolkit makes a cursor from an image through Xcursor, which nothing
// here asks for: the backend's link options send those calls here, and the
// library is loaded only if one comes, so that no start pays for loading it.
// Without the library the toolkit is told the image cursor failed, and keeps
// the one it had.
#include <X11/Xcursor/Xcursor.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

struct TXcursor {
    decltype(&XcursorImageCreate) Create = nullptr;
    decltype(&XcursorImageDestroy) Destroy = nullptr;
    decltype(&XcursorImageLoadCursor) Load = nullptr;
};

const TXcursor& Xcursor() {
    static const TXcursor Loaded = [] {
        TXcursor X;
        void* Library = dlopen("libXcursor.so.1", RTLD_LAZY | RTLD_LOCAL);
        if (Library == nullptr) return X;
        X.Create = reinterpret_cast<decltype(X.Create)>(dlsym(Library, "XcursorImageCreate"));
        X.Destroy = reinterpret_cast<decltype(X.Destroy)>(dlsym(Library, "XcursorImageDestroy"));
        X.Load = reinterpret_cast<decltype(X.Load)>(dlsym(Library, "XcursorImageLoadCursor"));
        if (X.Create == nullptr || X.Destroy == nullptr || X.Load == nullptr) X = {};
        return X;
    }();
    return Loaded;
}

}  // namespace

extern "C" XcursorImage* ToolkitXcursorImageCreate(int Width,
                                                   int Height) __asm__("__wrap_XcursorImageCreate");
extern "C" XcursorImage* ToolkitXcursorImageCreate(int Width, int Height) {
    return Xcursor().Create == nullptr ? nullptr : Xcursor().Create(Width, Height);
}
extern "C" void ToolkitXcursorImageDestroy(XcursorImage* Image) __asm__(
    "__wrap_XcursorImageDestroy");
extern "C" void ToolkitXcursorImageDestroy(XcursorImage* Image) {
    // Only an image the library made comes here.
    if (Xcursor().Destroy != nullptr) Xcursor().Destroy(Image);
}
extern "C" Cursor ToolkitXcursorImageLoadCursor(Display* D, const XcursorImage* Image) __asm__(
    "__wrap_XcursorImageLoadCursor");
extern "C" Cursor ToolkitXcursorImageLoadCursor(Display* D, const XcursorImage* Image) {
    return Xcursor().Load == nullptr ? None : Xcursor().Load(D, Image);
}
