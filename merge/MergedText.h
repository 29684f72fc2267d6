#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace zrn {

// One piece of a three-way merge's output: lines merged cleanly, or a
// conflict with the three versions of its lines.
struct MergedPiece {
    bool conflict = false;
    std::vector<std::string_view> lines;  // merged cleanly
    std::vector<std::string_view> designer, base, user;
};

// A conflict marker length at which no line of the texts reads as a marker,
// so that markers can never be mistaken for the user's lines.
int markerSizeFor(std::initializer_list<std::string_view> texts);

// Splits a diff3-style merge output ("<<<<<<<" designer, "|||||||" base,
// "=======" user, ">>>>>>>", each markerSize long) into pieces; none when
// the markers do not follow each other so.
std::optional<std::vector<MergedPiece>> splitMergedText(std::string_view merged, int markerSize);

}  // namespace zrn
