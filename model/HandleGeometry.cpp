#include "HandleGeometry.h"

#include <algorithm>

namespace zrn {

namespace {

struct Edges {
    bool left, top, right, bottom;
};

constexpr std::array<Edges, kHandleCount> kHandleEdges{{
    {true, true, false, false},   // 0 top-left
    {false, true, false, false},  // 1 top
    {false, true, true, false},   // 2 top-right
    {false, false, true, true},   // 3 bottom-right
    {false, false, false, true},  // 4 bottom
    {true, false, false, true},   // 5 bottom-left
    {true, false, false, false},  // 6 left
    {false, false, true, false},  // 7 right
}};

// Moves one edge pair: the near edge by d (start and size change) or the far
// edge (size changes), keeping the size at least kMinControlTwips and the
// other edge put.
void moveEdge(float& start, float& size, bool nearEdge, bool farEdge, float d) {
    if (nearEdge) {
        const float end = start + size;
        start = std::min(start + d, end - kMinControlTwips);
        size = end - start;
    } else if (farEdge) {
        size = std::max(kMinControlTwips, size + d);
    }
}

}  // namespace

TwipsPoint handlePosition(int handle, const TwipsRect& c) {
    const float s = kHandleTwips;
    const float centreX = c.left + c.width / 2 - s / 2;
    const float centreY = c.top + c.height / 2 - s / 2;
    switch (handle) {
        case 0:
            return {c.left - s, c.top - s};
        case 1:
            return {centreX, c.top - s};
        case 2:
            return {c.left + c.width, c.top - s};
        case 3:
            return {c.left + c.width, c.top + c.height};
        case 4:
            return {centreX, c.top + c.height};
        case 5:
            return {c.left - s, c.top + c.height};
        case 6:
            return {c.left - s, centreY};
        default:
            return {c.left + c.width, centreY};
    }
}

TwipsRect resizedByHandle(int handle, const TwipsRect& start, float dx, float dy) {
    if (handle < 0 || handle >= kHandleCount) return start;
    const Edges edges = kHandleEdges[static_cast<size_t>(handle)];
    TwipsRect result = start;
    moveEdge(result.left, result.width, edges.left, edges.right, dx);
    moveEdge(result.top, result.height, edges.top, edges.bottom, dy);
    return result;
}

}  // namespace zrn
