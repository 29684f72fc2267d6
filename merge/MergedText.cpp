#include "MergedText.h"

#include <set>

#include "ProgramLines.h"

namespace zrn {

namespace {

constexpr std::string_view kMarkerCharacters = "<|=>";
// Git's own length, the shortest used.
constexpr size_t kShortestMarker = 7;

bool isMarker(std::string_view line, char character, int markerSize) {
    const auto size = static_cast<size_t>(markerSize);
    if (line.size() < size) return false;
    for (size_t i = 0; i < size; ++i)
        if (line[i] != character) return false;
    return line.size() == size || line[size] == ' ' || line[size] == '\r' || line[size] == '\n';
}

}  // namespace

int markerSizeFor(std::initializer_list<std::string_view> texts) {
    // A line is a marker of one length only: its run of one marker character
    // followed by a blank or the line's end.
    std::set<size_t> taken;
    for (const auto text : texts)
        for (const auto line : splitLines(text)) {
            if (line.empty() || kMarkerCharacters.find(line[0]) == std::string_view::npos) continue;
            const size_t run = line.find_first_not_of(line[0]);
            if (run == std::string_view::npos || line[run] == ' ' || line[run] == '\r' || line[run] == '\n')
                taken.insert(run == std::string_view::npos ? line.size() : run);
        }
    size_t size = kShortestMarker;
    while (taken.contains(size)) ++size;
    return static_cast<int>(size);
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
                if (marker('|'))
                    part = Part::Base;
                else if (marker('<') || marker('=') || marker('>'))
                    return std::nullopt;
                else
                    pieces.back().designer.push_back(line);
                break;
            case Part::Base:
                if (marker('='))
                    part = Part::User;
                else if (marker('<') || marker('|') || marker('>'))
                    return std::nullopt;
                else
                    pieces.back().base.push_back(line);
                break;
            case Part::User:
                if (marker('>'))
                    part = Part::Clean;
                else if (marker('<') || marker('|') || marker('='))
                    return std::nullopt;
                else
                    pieces.back().user.push_back(line);
                break;
        }
    }
    if (part != Part::Clean) return std::nullopt;
    return pieces;
}

}  // namespace zrn
