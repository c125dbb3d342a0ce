#pragma once

// What the clipper says of a segment P(t) = P1 + (P2 − P1)·t, 0 ≤ t ≤ 1.
// Accepted: the closed segment meets the closed window in the points of
// [tE, tL], with 0 ≤ tE ≤ tL ≤ 1; tE = tL is a segment that only touches the
// window. tE and tL are rounded to doubles before they are compared, so a
// segment that misses a corner of the window by far less than a pixel can be
// accepted as touching it, with tE = tL. Rejected: no point of the segment
// lies in the window; tE and tL are then 0 and 1 and mean nothing.
struct TClipResult {
    bool accepted = false;
    double tE = 0.0;
    double tL = 1.0;

    friend bool operator==(const TClipResult&, const TClipResult&) = default;
};
