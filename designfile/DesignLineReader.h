#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Design.h"

namespace zrn {

// Applies the lines of one design file, in order, to a design. Holds the
// state that runs over the whole file: whether the colour line was seen, the
// next menu and popup slots, and which controls the file has loaded. Numbers
// beyond what a design holds are clamped and texts lose their control
// characters, each noted.
class DesignLineReader {
public:
    explicit DesignLineReader(Design& design);

    // number: the line's number in the file, for the notes; first: the
    // file's first line; windowLine: its last line, which is always the
    // window's caption, type and font.
    void apply(std::string_view line, int number, bool first, bool windowLine);

    // After the last line: the menu bar's strip may have moved a value beyond
    // what a design holds; it is clamped too.
    void finish();
    // After the last line: gives each control the name its line ends with,
    // in the order of the lines, where it is a name the control may take;
    // notes each one that is not.
    void applyNames();

    // "Line N: what was done", in the order of the lines.
    std::vector<std::string> takeNotes() { return std::move(notes_); }

private:
    void applyColorLine(const std::vector<std::string_view>& fields);
    void applySizeLine(std::string_view line);
    void applyMenuLine(const std::vector<std::string_view>& fields);
    void applyPopupLine(const std::vector<std::string_view>& fields);
    void applyControlLine(ControlKind kind, std::string_view line, const std::vector<std::string_view>& fields);
    void applyCaptionLine(std::string_view line, const std::vector<std::string_view>& fields, bool windowLine);
    void applyHandle(std::string_view field);
    PlacedControl& loadControl(ControlKind kind, int index);
    std::optional<float> twips(std::string_view field, const char* what);
    std::optional<std::int32_t> color(std::string_view field);
    std::string text(std::string_view field);
    std::string item(std::string_view field);  // a menu or popup entry: "|" is a separator
    void note(const std::string& what);

    Design& design_;
    std::vector<std::string> notes_;
    int lineNumber_ = 0;
    bool controlCharactersNoted_ = false;  // on the current line
    bool colorLineRead_ = false;
    int nextMenu_ = 0;
    int nextPopupSlot_ = 0;
    // The strip height the menu lines added, which the caption line takes
    // off again because the stored height already holds it.
    bool stripHeightToUndo_ = false;
    struct NameRead {
        size_t position;  // in design.controls
        std::string name;
        int lineNumber;
    };
    std::vector<NameRead> namesRead_;
    // Position in design.controls of each kind's element, -1 when not loaded.
    std::array<std::array<int, kMaxControlIndex + 1>, kControlKindCount> loaded_;
};

}  // namespace zrn
