/*
 * Draws a region of a canvas on a device context. The region is clipped to the canvas, then either
 * filled with one brush while there is no picture, or converted into a temporary 32-bit buffer
 * that GDI copies to the same place. The buffer covers the clipped region alone, so small repaints
 * stay cheap on a large canvas.
 */
#include "CanvasPaint.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Colours.h"

namespace vcl_win32 {

void PaintCanvas(HDC DC, const RECT& Area, const TCanvas& Canvas) {
    const RECT Inside{std::max(Area.left, 0L), std::max(Area.top, 0L),
                      std::min(Area.right, static_cast<LONG>(Canvas.Width())),
                      std::min(Area.bottom, static_cast<LONG>(Canvas.Height()))};
    if (Inside.right <= Inside.left || Inside.bottom <= Inside.top) return;
    if (!Canvas.HasPicture()) {
        HBRUSH Fill = CreateSolidBrush(ToColorRef(Canvas.Fill()));
        FillRect(DC, &Inside, Fill);
        // The brush belongs to this function, so each fill must delete its own.
        DeleteObject(Fill);
        return;
    }
    // 32 bits a pixel, top-down: rows need no padding, and each pixel is
    // the bitmap's R, G, B turned round into the device's B, G, R.
    const raster::Bitmap& B = Canvas.Bitmap();
    const int W = Inside.right - Inside.left;
    const int H = Inside.bottom - Inside.top;
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    const std::size_t Stride = static_cast<std::size_t>(B.width()) * 3;
    for (int Y = 0; Y < H; ++Y) {
        const std::uint8_t* Row = B.data() + static_cast<std::size_t>(Inside.top + Y) * Stride +
                                  static_cast<std::size_t>(Inside.left) * 3;
        std::uint32_t* Out =
            Pixels.data() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(W);
        // Bytes 0x10, 0x20, 0x30 become 0x00102030, which little-endian memory holds as blue,
        // green, red, 0.
        for (int X = 0; X < W; ++X, Row += 3)
            Out[X] = static_cast<std::uint32_t>(Row[2] | (Row[1] << 8) | (Row[0] << 16));
    }
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = W;
    // The minus sign declares the rows top-down, as the loop wrote them; a positive height would
    // turn the picture upside down.
    Info.bmiHeader.biHeight = -H;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(DC, Inside.left, Inside.top, static_cast<DWORD>(W), static_cast<DWORD>(H), 0,
                      0, 0, static_cast<UINT>(H), Pixels.data(), &Info, DIB_RGB_COLORS);
}

}  // namespace vcl_win32
