// libFuzzer target: any bytes after the first eight, taken as a Liberty
// BASIC program on disk (the seeds are programs written the loose way people
// write them), open in place at their first window; the first eight bytes
// choose edits (moves, resizes, new texts, renamed, deleted and added
// controls, the window's height, caption, background and font, a menu item,
// the popup menu's order, a popup menu added or taken away). The save either refuses in one line or writes a program
// that opens in place as the edited design, where every byte outside the edited statements is as it was.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "inplace/InPlaceSave.h"
#include "model/Colors.h"
#include "programimport/ProgramImport.h"
#include "text/Cp1252.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n--- detail ---\n", what);
    std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

bool inside(zrn::TextRange inner, zrn::TextRange outer) { return outer.begin <= inner.begin && inner.end <= outer.end; }

// Whole lines around a range, as a deleted statement takes them.
zrn::TextRange linesOf(std::string_view program, zrn::TextRange range) {
    size_t begin = range.begin;
    while (begin > 0 && program[begin - 1] != '\n') --begin;
    const size_t lineEnd = program.find('\n', range.end);
    return {begin, lineEnd == std::string_view::npos ? program.size() : lineEnd + 1};
}

std::string randomText(std::mt19937& random) {
    static constexpr std::string_view kCharacters = "abcXYZ 019\"&-_.,'!";
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < length; ++i)
        text += kCharacters[std::uniform_int_distribution<size_t>(0, kCharacters.size() - 1)(random)];
    return text;
}

// Edits the design at random; true when a control was deleted.
bool edit(zrn::Design& design, std::mt19937& random) {
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    const auto step = [&random] { return static_cast<float>(15 * std::uniform_int_distribution<int>(-3, 3)(random)); };
    const auto within = [](float twips) { return twips >= 0 && twips <= 15 * 2000; };
    const bool deleted = std::erase_if(design.controls, [&](const zrn::PlacedControl&) { return chance(10); }) > 0;
    for (zrn::PlacedControl& control : design.controls) {
        if (chance(50)) {
            const float left = control.left + step();
            const float top = control.top + step();
            if (within(left) && within(top)) {
                control.left = left;
                control.top = top;
            }
        }
        // A bmpbutton takes its picture's size.
        if (chance(20) && control.kind != zrn::ControlKind::BmpButton) {
            const float width = control.width + step();
            if (width > 15 && within(width)) control.width = width;
        }
        if (chance(20) && zrn::kindInfo(control.kind).hasCaption) control.text = randomText(random);
        if (chance(10) && !control.name.empty())
            control.name = "renamed" + std::to_string(&control - design.controls.data());
    }
    for (int added = std::uniform_int_distribution<int>(0, 2)(random); added > 0; --added) {
        const auto index = design.lowestFreeIndex(zrn::ControlKind::Button);
        if (!index) break;
        zrn::PlacedControl button;
        button.kind = zrn::ControlKind::Button;
        button.index = *index;
        button.left = static_cast<float>(15 * std::uniform_int_distribution<int>(0, 300)(random));
        button.top = static_cast<float>(15 * std::uniform_int_distribution<int>(0, 200)(random));
        button.width = 15 * 80;
        button.height = 15 * 25;
        button.text = randomText(random);
        design.controls.push_back(button);
    }
    if (chance(20) && design.hasMenuBar()) design.menu(0, 1) = design.menu(0, 1).empty() ? "New" : "Renamed";
    if (chance(20) && !design.popupMenuTable[1].empty()) std::swap(design.popupMenuTable[0], design.popupMenuTable[1]);
    if (chance(10)) {
        if (design.hasPopupMenu())
            design.popupMenuTable.fill({});
        else
            design.popupMenuTable[0] = "Cut";
    }
    if (chance(10)) design.fontName = "Courier_New 10 bold";
    if (chance(20) && within(design.height + 150)) design.height += 150;
    if (chance(20)) design.backColor = zrn::namedColors()[std::uniform_int_distribution<size_t>(0, 16)(random)].value;
    if (chance(20)) design.caption = randomText(random);
    return deleted;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The names, in lower case, of the controls the edits renamed.
std::vector<std::string> renamedNames(const zrn::Design& atOpen, const zrn::Design& now) {
    std::vector<std::string> names;
    for (const zrn::PlacedControl& control : atOpen.controls)
        for (const zrn::PlacedControl& kept : now.controls)
            if (kept.kind == control.kind && kept.index == control.index && kept.name != control.name)
                names.push_back(lowerCase(control.name));
    return names;
}

// Every edit stays within what the design changed: a control's statement
// (its lines when deleted), the window's open statement, size values or
// font command, a renamed control's name where the program names it, or it
// inserts at a place new lines go.
void checkConfined(std::string_view program, const zrn::WindowPlaces& places, const zrn::InPlaceSave& saved,
                   const std::vector<std::string>& renamed) {
    const size_t afterOpenLine = linesOf(program, places.open).end;
    for (const zrn::TextEdit& edit : saved.edits) {
        const std::string replaced = lowerCase(program.substr(edit.range.begin, edit.range.end - edit.range.begin));
        bool confined = inside(edit.range, places.open) ||
                        (places.popupmenu && inside(edit.range, linesOf(program, *places.popupmenu))) ||
                        (places.font && inside(edit.range, *places.font)) ||
                        std::find(renamed.begin(), renamed.end(), replaced) != renamed.end() ||
                        (places.colors[1] && inside(edit.range, places.colors[1]->range)) ||
                        (places.width && inside(edit.range, places.width->range)) ||
                        (places.height && inside(edit.range, places.height->range));
        for (const zrn::ControlPlace& control : places.controls)
            confined = confined || inside(edit.range, linesOf(program, control.statement));
        for (const zrn::TextRange& menu : places.menus)
            confined = confined || inside(edit.range, linesOf(program, menu));
        if (edit.range.begin == edit.range.end)
            confined = confined || edit.range.begin == places.newControlAt || edit.range.begin == program.size() ||
                       edit.range.begin == places.openLineStart || edit.range.begin == places.open.end ||
                       edit.range.begin == afterOpenLine;
        if (!confined)
            fail("an edit outside the edited statements",
                 std::to_string(edit.range.begin) + "-" + std::to_string(edit.range.end) + ": " + edit.text);
    }
}

// Whether a control's place at open was worked out only when the program
// runs: the importer gives such controls places in a cascade, which moves
// when another control's place becomes known.
bool placedAtRunTime(const zrn::Design& atOpen, const zrn::WindowPlaces& places, const zrn::PlacedControl& control) {
    for (size_t i = 0; i < atOpen.controls.size(); ++i) {
        if (atOpen.controls[i].kind != control.kind || atOpen.controls[i].index != control.index) continue;
        const auto& geometry = places.controls[i].geometry;
        return !std::all_of(geometry.begin(), geometry.end(),
                            [](const auto& argument) { return argument && argument->literal; });
    }
    return false;
}

// What differs between the design the saved program opens as and the
// design edited, or nothing.
std::string difference(const zrn::Design& saved, const zrn::Design& now, const zrn::Design& atOpen,
                       const zrn::WindowPlaces& places, bool deleted) {
    if (saved.caption != now.caption) return "the caption";
    if (saved.menuTable != now.menuTable) return "the menus";
    if (saved.backColor != now.backColor) return "the background colour";
    if (saved.popupMenuTable != now.popupMenuTable) return "the popup menu";
    if (saved.height != now.height) return "the height";
    if (saved.controls.size() != now.controls.size()) return "the number of controls";
    for (size_t i = 0; i < now.controls.size(); ++i) {
        zrn::PlacedControl expected = now.controls[i];
        if (placedAtRunTime(atOpen, places, expected)) {
            expected.left = saved.controls[i].left;
            expected.top = saved.controls[i].top;
            expected.width = saved.controls[i].width;
            expected.height = saved.controls[i].height;
        }
        const zrn::PlacedControl& found = saved.controls[i];
        // The importer numbers each kind from 1 in the program's order: a
        // deleted control's number goes to the next of its kind, and with it
        // the default text of a control whose text the program does not give.
        const std::string defaultText =
            std::string(zrn::kindInfo(expected.kind).creationText) + std::to_string(expected.index);
        if (expected.text == defaultText || !zrn::kindInfo(expected.kind).hasCaption) expected.text = found.text;
        expected.index = found.index;
        // A name the importer refused beside a control of the same name may
        // be kept once that control is deleted.
        if (deleted) expected.name = found.name;
        // Static texts and group boxes take the window's background as read.
        if (now.backColor != atOpen.backColor) expected.backColor = found.backColor;
        if (found != expected)
            return "control " + std::to_string(i + 1) + " (names " + found.name + "/" + expected.name + ", kind " +
                   std::to_string(zrn::kindOrdinal(found.kind)) + ", colours " + std::to_string(found.backColor) + "/" +
                   std::to_string(expected.backColor) + "): " + std::to_string(found.left) + "," +
                   std::to_string(found.top) + "," + std::to_string(found.width) + "," + std::to_string(found.height) +
                   " \"" + found.text + "\" instead of " + std::to_string(expected.left) + "," +
                   std::to_string(expected.top) + "," + std::to_string(expected.width) + "," +
                   std::to_string(expected.height) + " \"" + expected.text + "\"";
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::uint64_t seed = 0;
    std::memcpy(&seed, data, sizeof seed);
    const std::string program = zrn::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data) + 8, size - 8));
    const zrn::InPlaceImport opened = zrn::importProgramInPlace(program, 0, zrn::Design{});
    if (!opened.import.imported) return 0;
    const zrn::Design& atOpen = opened.import.design;

    const zrn::InPlaceSave unchanged = zrn::saveInPlace(program, opened.places, atOpen, atOpen);
    if (unchanged.program != program) fail("saving without an edit changes the program", program);

    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    zrn::Design now = atOpen;
    const bool deleted = edit(now, random);
    const zrn::InPlaceSave saved = zrn::saveInPlace(program, opened.places, atOpen, now);
    if (!saved.error.empty()) {
        if (saved.error.find('\n') != std::string::npos) fail("the refusal is not one line", saved.error);
        return 0;
    }
    checkConfined(program, opened.places, saved, renamedNames(atOpen, now));
    const zrn::InPlaceImport again = zrn::importProgramInPlace(saved.program, 0, zrn::Design{});
    if (!again.import.imported) fail("the saved program does not open", saved.program);
    if (const std::string differs = difference(again.import.design, now, atOpen, opened.places, deleted);
        !differs.empty())
        fail("the saved program opens as another design",
             differs + "\n" + program + "\n--- saved ---\n" + saved.program);
    return 0;
}
