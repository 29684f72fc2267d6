#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/Design.h"

namespace zrn {

// Applies the lines of one design file, in order, to a design. Holds the
// state that runs over the whole file: whether the colour line was seen, the
// next menu and popup slots, and which controls the file has loaded.
class DesignLineReader {
public:
    explicit DesignLineReader(Design& design);

    // first: the file's first line; windowLine: its last line, which is
    // always the window's caption, type and font.
    void apply(std::string_view line, bool first, bool windowLine);

private:
    void applyColorLine(const std::vector<std::string_view>& fields);
    void applySizeLine(std::string_view line);
    void applyMenuLine(const std::vector<std::string_view>& fields);
    void applyPopupLine(const std::vector<std::string_view>& fields);
    void applyControlLine(ControlKind kind, std::string_view line,
                          const std::vector<std::string_view>& fields);
    void applyCaptionLine(const std::vector<std::string_view>& fields, bool windowLine);
    PlacedControl& loadControl(ControlKind kind, int index);

    Design& design_;
    bool colorLineRead_ = false;
    int nextMenu_ = 0;
    int nextPopupSlot_ = 0;
    // The strip height the menu lines added, which the caption line takes
    // off again because the stored height already holds it.
    bool stripHeightToUndo_ = false;
    // Position in design.controls of each kind's element, -1 when not loaded.
    std::array<std::array<int, kMaxControlIndex + 1>, kControlKindCount> loaded_;
};

}  // namespace zrn
