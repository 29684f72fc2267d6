#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ControlKind.h"

namespace zrn {

inline constexpr size_t kMaxHandlerStubs = 100;
inline constexpr size_t kMaxArrayNames = 100;
inline constexpr int kMenuStripPixels = 23;

// The working texts of one generator pass. Every text line already carries
// its CR LF; handler sections do not (the assembly adds the blank line).
struct GenerationPass {
    std::string controlSetup = "[ControlSetup]\r\n";
    std::string graphicboxLines;
    std::string listboxSelectLines;
    std::string comboboxSelectLines;
    std::vector<std::string> listboxArrays;
    std::vector<std::string> comboboxArrays;
    std::vector<std::string> HandlerStubs;
    std::array<int, kControlKindCount> counts{};
    int MenuStripOffset = 0;

    std::string designMenuLines;
    std::string designControlLines;

    // Sections past the hundredth are dropped.
    void addHandler(std::string section) {
        if (HandlerStubs.size() < kMaxHandlerStubs) HandlerStubs.push_back(std::move(section));
    }
    static void addArrayName(std::vector<std::string>& names, std::string name) {
        if (names.size() < kMaxArrayNames) names.push_back(std::move(name));
    }
};

inline constexpr const char* kCrLf = "\r\n";

}  // namespace zrn
