#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Design.h"

namespace zrn {

// The names the generated program gives the window and its controls. A
// control without a name of its own goes by its running name: its kind's
// statement word and its number among the controls of its kind, counted in
// the design's order ("button2"). The running names shift when a control
// before it is deleted or moved, so no control may take a name of that form
// (another's or, one day, its own), or two handles could meet.

inline constexpr size_t kMostNameCharacters = 40;
inline constexpr std::string_view kDefaultHandle = "main";

// The running name of the control at position in design.controls.
std::string runningName(const Design& design, size_t position);
// The name the program uses for the control at position: its own, or its
// running name.
std::string generatedName(const Design& design, size_t position);
// generatedName of every control, in the design's order.
std::vector<std::string> generatedNames(const Design& design);
// Where the control with the kind and index stands in design.controls;
// design.controls.size() when none does.
size_t positionOf(const Design& design, ControlKind kind, int index);

// Why text cannot be a handle's extension or a window handle: it must be a
// letter followed by letters and digits, at most 40 of them. Empty when it
// can.
std::string nameFormRefusal(std::string_view text);
// Why text cannot be the name of the control at position: its form, a name
// another control has (letter case aside), or a running name's form. Empty
// when it can; an empty text always can (the control takes its running name).
std::string controlNameRefusal(const Design& design, size_t position, std::string_view text);
// The generated names of a design, kept up to date while names are given
// one after another (as a file or a program is read), so that each check
// takes no pass over the whole design.
class NameRegister {
public:
    explicit NameRegister(const Design& design);
    // As controlNameRefusal.
    std::string refusal(size_t position, std::string_view text) const;
    // Gives the control at position the name (as storedName gives it).
    void name(Design& design, size_t position, std::string_view text);

private:
    std::vector<std::string> names_;
    std::vector<std::string> runningNames_;
    std::unordered_map<std::string, int> taken_;  // lower case, how many controls
};

// The name to store for text typed for the control at position: empty for
// its own running name (letter case aside), else text.
std::string storedName(const Design& design, size_t position, std::string_view text);

// Names the control with the kind and index (empty: its running name) and
// gives the window a handle (empty: "main"). False, and nothing changes, when
// the name is refused or already the one held.
bool setControlName(Design& design, ControlKind kind, int index, std::string_view text);
bool setWindowHandle(Design& design, std::string_view text);

bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zrn
