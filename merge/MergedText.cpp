#include "MergedText.h"

#include <algorithm>

#include "ProgramLines.h"

namespace zrn {

namespace {

constexpr std::string_view kMarkerCharacters = "<|=>";
// Git's own length, the shortest used.
constexpr int kShortestMarker = 7;

bool isMarker(std::string_view line, char character, int markerSize) {
    const auto size = static_cast<size_t>(markerSize);
    if (line.size() < size) return false;
    for (size_t i = 0; i < size; ++i)
        if (line[i] != character) return false;
    return line.size() == size || line[size] == ' ' || line[size] == '\r' || line[size] == '\n';
}

}  // namespace

int markerSizeFor(std::initializer_list<std::string_view> texts) {
    int longestRun = 0;
    for (const auto text : texts)
        for (const auto line : splitLines(text)) {
            if (line.empty() || kMarkerCharacters.find(line[0]) == std::string_view::npos) continue;
            const auto run = std::find_if(line.begin(), line.end(), [&](char c) { return c != line[0]; });
            longestRun = std::max(longestRun, static_cast<int>(run - line.begin()));
        }
    return std::max(kShortestMarker, longestRun + 1);
}

std::optional<std::vector<MergedPiece>> splitMergedText(std::string_view merged, int markerSize) {
    enum class Part { Clean, Designer, Base, User } part = Part::Clean;
    std::vector<MergedPiece> pieces;
    const auto piece = [&pieces](bool conflict) -> MergedPiece& {
        if (pieces.empty() || pieces.back().conflict || conflict) pieces.push_back({conflict, {}, {}, {}, {}});
        return pieces.back();
    };
    for (const auto line : splitLines(merged)) {
        const auto marker = [&](char character) { return isMarker(line, character, markerSize); };
        switch (part) {
        case Part::Clean:
            if (marker('<')) {
                piece(true);
                part = Part::Designer;
            } else if (marker('|') || marker('=') || marker('>')) {
                return std::nullopt;
            } else {
                piece(false).lines.push_back(line);
            }
            break;
        case Part::Designer:
            if (marker('|')) part = Part::Base;
            else if (marker('<') || marker('=') || marker('>')) return std::nullopt;
            else pieces.back().designer.push_back(line);
            break;
        case Part::Base:
            if (marker('=')) part = Part::User;
            else if (marker('<') || marker('|') || marker('>')) return std::nullopt;
            else pieces.back().base.push_back(line);
            break;
        case Part::User:
            if (marker('>')) part = Part::Clean;
            else if (marker('<') || marker('|') || marker('=')) return std::nullopt;
            else pieces.back().user.push_back(line);
            break;
        }
    }
    if (part != Part::Clean) return std::nullopt;
    return pieces;
}

}  // namespace zrn
