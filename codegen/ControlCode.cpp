#include "ControlCode.h"

#include <cassert>

#include "BasicString.h"
#include "TextAppend.h"
#include "model/ControlCharacters.h"
#include "model/NumberText.h"
#include "model/Units.h"

namespace zrn {

namespace {

using K = ControlKind;

// A handler section: its label, one line of body and "Wait", without a
// final line break.
std::string section(std::string_view name, std::string_view branch, std::string_view body) {
    return joined("[", name, branch, "]\r\n", body, "\r\nWait");
}

std::string valueQuery(const Design& design, std::string_view name, std::string_view query) {
    return joined("#", design.handle, ".", name, " \"", query, "\"");
}

struct PixelRect {
    int left, top, width, height;
};

// Every control gets its statement: values beyond what the program can hold
// are held at the nearest end rather than leaving the control out.
PixelRect pixelsOf(const PlacedControl& control, int stripOffset) {
    return {clampedPixels(control.left), clampedPixels(control.top) - stripOffset, clampedPixels(control.width),
            clampedPixels(control.height)};
}

// "L, T, W, H", or "L, T" for a bmpbutton.
std::string geometryText(const PixelRect& rect, bool withSize) {
    std::string text = joined(integerText(rect.left), ", ", integerText(rect.top));
    if (withSize) append(text, ", ", integerText(rect.width), ", ", integerText(rect.height));
    return text;
}

// The part of the statement between the handle and the geometry; adds the
// kind's handler sections and other lines on the way.
std::string statementMiddle(const Design& design, const PlacedControl& control, std::string_view name,
                            std::string_view number, GenerationPass& pass) {
    switch (control.kind) {
        case K::GraphicBox:
            pass.addHandler(section(name, ".MouseMove", "'MouseX and MouseY contain mouse coordinates"));
            append(pass.graphicboxLines, "#", design.handle, ".", name, " \"down; fill ",
                   colorValueToName(control.backColor), "; flush\"\r\n");
            append(pass.graphicboxLines, "#", design.handle, ".", name, " \"setfocus; when mouseMove [", name,
                   ".MouseMove]\"\r\n");
            return {};
        case K::StaticText:
        case K::GroupBox:
            return joined(basicString(control.text), ", ");
        case K::TextBox:
        case K::TextEditor:
            return {};
        case K::Button:
            pass.addHandler(section(name, ".click", "'Place your code here"));
            return joined(basicString(control.text), ", [", name, ".click], UL, ");
        case K::CheckBox:
            pass.addHandler(section(name, ".click", valueQuery(design, name, "value? result$")));
            pass.addHandler(section(name, ".reset", "'Place your code here"));
            return joined(basicString(control.text), ", [", name, ".click], [", name, ".reset], ");
        case K::RadioButton:
            pass.addHandler(section(name, ".click", valueQuery(design, name, "value? result$")));
            return joined(basicString(control.text), ", [", name, ".click], [loop], ");
        case K::ComboBox:
        case K::ListBox: {
            const bool isList = control.kind == K::ListBox;
            pass.addHandler(section(name, ".click", valueQuery(design, name, "selection? selected$")));
            append(isList ? pass.listboxSelectLines : pass.comboboxSelectLines, "#", design.handle, ".", name,
                   " \"selectindex ", number, "\"\r\n");
            (isList ? pass.listboxArrays : pass.comboboxArrays).emplace_back(name);
            return joined(name, "$(), [", name, ".click], ");
        }
        case K::BmpButton:
            pass.addHandler(section(name, ".click", "'Place your code here"));
            return joined(basicString(design.bitmapFor(control.index)), ", [", name, ".click], UL, ");
    }
    return {};
}

// The kind's extra design-file field, with its closing "/".
std::string designExtra(const Design& design, const PlacedControl& control) {
    switch (control.kind) {
        case K::GraphicBox:
            return joined(integerText(control.backColor), "/");
        case K::StaticText:
        case K::GroupBox:
        case K::Button:
        case K::CheckBox:
        case K::RadioButton:
            return joined(control.text, "/");
        case K::BmpButton:
            return joined(design.bitmapFor(control.index), "/");
        case K::TextBox:
        case K::ComboBox:
        case K::ListBox:
        case K::TextEditor:
            return {};
    }
    return {};
}

}  // namespace

void emitControl(const Design& design, const PlacedControl& control, GenerationPass& pass) {
    const ControlKindInfo& info = kindInfo(control.kind);
    int& count = pass.counts[static_cast<size_t>(kindOrdinal(control.kind))];
    ++count;
    const std::string number = integerText(count);
    const std::string name = control.name.empty() ? joined(info.statement, number) : control.name;

    const std::string middle = statementMiddle(design, control, name, number, pass);
    const std::string geometry = geometryText(pixelsOf(control, pass.menuStripOffset), control.kind != K::BmpButton);
    append(pass.controlSetup, info.statement, "  #", design.handle, ".", name, ", ", middle, geometry, "\r\n");
}

std::string designControlLine(const Design& design, const PlacedControl& control, int number) {
    assert(!hasControlCharacter(control.text) && !hasControlCharacter(design.bitmapFor(control.index)));
    return joined(kindInfo(control.kind).tag, "/", integerText(number), "/", wholeNumberText(control.left), "/",
                  wholeNumberText(control.top), "/", wholeNumberText(control.width), "/",
                  wholeNumberText(control.height), "/", designExtra(design, control));
}

}  // namespace zrn
