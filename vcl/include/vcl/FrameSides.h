#pragma once

#include <ostream>

// The widths of a window's frame on each of its sides, in device pixels:
// what lies between the client area and the window's outer edges. Written
// with the sides named ({.Left = …, .Top = …}), never as a rectangle.
struct TFrameSides {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Left + Right; }   // the frame's share of the outer width
    int Height() const { return Top + Bottom; }  // and of the outer height

    friend constexpr bool operator==(const TFrameSides&, const TFrameSides&) = default;
    friend std::ostream& operator<<(std::ostream& Out, const TFrameSides& F) {
        return Out << "left " << F.Left << ", top " << F.Top << ", right " << F.Right << ", bottom "
                   << F.Bottom;
    }
};
