#include "ProgramMap.h"

#include <unordered_map>

#include "TextAppend.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

// The name that starts at text: up to the first character no handle name
// holds.
std::string_view nameAt(std::string_view text) {
    size_t end = 0;
    while (end < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[end]);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) break;
        ++end;
    }
    return text.substr(0, end);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

class LineOwners {
public:
    explicit LineOwners(const Design& design)
        : handlePrefix_(joined("#", design.handle, ".")), statementHandle_(joined("  ", handlePrefix_)) {
        const auto names = generatedNames(design);
        for (size_t i = 0; i < names.size(); ++i) byName_.emplace(names[i], static_cast<int>(i));
    }

    int find(std::string_view name) const {
        const auto found = byName_.find(std::string(name));
        return found == byName_.end() ? ProgramMap::kNoControl : found->second;
    }

    // The control a line names, and whether the line is its statement or
    // opens one of its handler sections.
    struct Owner {
        int control = ProgramMap::kNoControl;
        bool statement = false;
        bool handler = false;
    };

    Owner ownerOf(std::string_view line) const {
        if (startsWith(line, handlePrefix_)) return {find(nameAt(line.substr(handlePrefix_.size())))};
        if (startsWith(line, "[")) {
            const std::string_view name = nameAt(line.substr(1));
            if (line.size() > name.size() + 1 && line[name.size() + 1] == '.') return {find(name), false, true};
            return {};
        }
        if (startsWith(line, "DIM ")) return {find(nameAt(line.substr(4)))};
        const size_t handle = line.find(statementHandle_);
        if (handle != std::string_view::npos && handle == nameAt(line).size())
            return {find(nameAt(line.substr(handle + statementHandle_.size()))), true};
        const std::string_view name = nameAt(line);
        if (!name.empty() && line.substr(name.size(), 2) == "$(") return {find(name)};
        return {};
    }

private:
    std::string handlePrefix_;     // "#main."
    std::string statementHandle_;  // "  #main."
    std::unordered_map<std::string, int> byName_;
};

}  // namespace

ProgramMap mapProgram(const Design& design, std::string_view program) {
    const LineOwners owners(design);
    ProgramMap map;
    map.statementLine.assign(design.controls.size(), ProgramMap::kNoControl);
    int section = ProgramMap::kNoControl;
    for (size_t start = 0; start <= program.size();) {
        size_t end = program.find('\n', start);
        if (end == std::string_view::npos) end = program.size();
        std::string_view line = program.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const int lineNumber = static_cast<int>(map.ownerOfLine.size());

        int owner = section;
        if (section == ProgramMap::kNoControl) {
            const auto found = owners.ownerOf(line);
            owner = found.control;
            if (found.handler) section = owner;
            if (found.statement && owner != ProgramMap::kNoControl)
                map.statementLine[static_cast<size_t>(owner)] = lineNumber;
        }
        // A handler section ends with its "Wait".
        if (section != ProgramMap::kNoControl && line == "Wait") section = ProgramMap::kNoControl;
        map.ownerOfLine.push_back(owner);
        if (end == program.size()) break;
        start = end + 1;
    }
    return map;
}

}  // namespace zrn
