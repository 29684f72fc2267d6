#pragma once

#include <array>
#include <string>
#include <vector>

#include "ItemLabels.h"
#include "model/ControlKind.h"

namespace zrn {

// The working texts of one generator pass. Every text line already carries
// its CR LF; handler sections do not (the assembly adds the blank line).
struct GenerationPass {
    std::string controlSetup = "[ControlSetup]\r\n";
    std::string graphicboxLines;
    std::string listboxSelectLines;
    std::string comboboxSelectLines;
    std::vector<std::string> listboxArrays;
    std::vector<std::string> comboboxArrays;
    std::vector<std::string> handlerStubs;
    std::array<int, kControlKindCount> counts{};
    ItemLabels itemLabels;
    int menuStripOffset = 0;

    void addHandler(std::string section) { handlerStubs.push_back(std::move(section)); }
};

inline constexpr const char* kCrLf = "\r\n";

}  // namespace zrn
