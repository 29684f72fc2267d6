#include "GenerateCode.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "BasicString.h"
#include "ControlCode.h"
#include "DesignText.h"
#include "GenerationPass.h"
#include "MenuCode.h"
#include "ProgramBanner.h"
#include "TextAppend.h"
#include "model/ControlCharacters.h"
#include "model/ControlNames.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "model/WindowTypes.h"

namespace zrn {

namespace {

const std::string kAsteriskLine = "'" + std::string(93, '*') + "\r\n";

void appendArrays(std::string& code, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        code += "DIM " + name + "$(10)\r\n";
        code += name + "$(1) = \"First Item\"\r\n";
        code += name + "$(2) = \"Second Item\"\r\n";
    }
}

// A colour without a Liberty BASIC name (read from a file) stays a comment:
// an empty colour name is no colour.
void appendColorLine(std::string& code, const char* name, std::int32_t color, ColourLines colourLines) {
    const std::string colourName = colorValueToName(color);
    if (colourLines == ColourLines::Comments || colourName.empty()) code += "'";
    code += std::string(name) + "$ = \"" + colourName + "\"\r\n";
}

std::string colorSection(const Design& design, ColourLines colourLines) {
    std::string code =
        "[InitColors]\r\n"
        "'Use default colors when possible,\r\n"
        "'Use these color statements only if necessary.\r\n";
    appendColorLine(code, "ForegroundColor", design.foregroundColor, colourLines);
    appendColorLine(code, "BackgroundColor", design.backColor, colourLines);
    appendColorLine(code, "TexteditorColor", design.texteditorColor, colourLines);
    appendColorLine(code, "TextboxColor", design.textboxColor, colourLines);
    appendColorLine(code, "ComboboxColor", design.comboboxColor, colourLines);
    appendColorLine(code, "ListboxColor", design.listboxColor, colourLines);
    return code + kCrLf;
}

std::string windowSetupSection(const Design& design) {
    std::string code = "[WindowSetup]\r\nNOMAINWIN\r\n";
    code += "WindowWidth = " + integerText(clampedPixels(design.width)) +
            " : WindowHeight = " + integerText(clampedPixels(design.height)) + kCrLf;
    code +=
        "UpperLeftX = INT((DisplayWidth-WindowWidth)/2)\r\n"
        "UpperLeftY = INT((DisplayHeight-WindowHeight)/2)\r\n";
    return code + kCrLf;
}

// The window type goes into the program as a bare word, so only one of
// Liberty BASIC's own types may stand there: anything else read from a
// design file (a stray number, or statements hidden in the field) would
// break or change the program, and the window opens as a plain window.
std::string_view openedWindowType(const std::string& winType) {
    const auto sameLetters = [&winType](std::string_view type) {
        return std::equal(type.begin(), type.end(), winType.begin(), winType.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    return std::any_of(kWindowTypes.begin(), kWindowTypes.end(), sameLetters) ? std::string_view(winType)
                                                                              : kWindowTypes.front();
}

std::string windowSection(const Design& design, const GenerationPass& pass) {
    const std::string handle = joined("#", design.handle);
    std::string code =
        joined("Open ", basicString(design.caption), " for ", openedWindowType(design.winType), " as ", handle, "\r\n");
    append(code, handle, " \"trapclose [quit]\"\r\n");
    if (design.hasPopupMenu()) append(code, handle, " \"when rightButtonUp [popupMenu]\"\r\n");
    for (const std::string* lines : {&pass.graphicboxLines, &pass.listboxSelectLines, &pass.comboboxSelectLines})
        if (!lines->empty()) append(code, *lines, kCrLf);
    append(code, handle, " ", basicString(joined("font ", design.fontName)), "\r\n\r\n");
    code += "[loop]\r\nWait\r\n\r\n";
    append(code, "[quit]\r\nclose ", handle, " : END\r\n\r\n");
    return code;
}

}  // namespace

GeneratedOutput generateCode(const Design& design, std::string_view dateTime, ColourLines colourLines) {
    // The design text first: a huge caption is then held by fewer texts at
    // once than while the program's pieces are being put together.
    GeneratedOutput output;
    output.designText = designFileText(design);
    output.program = generateProgram(design, dateTime, colourLines);
    return output;
}

std::string generateProgram(const Design& design, std::string_view dateTime, ColourLines colourLines) {
    // Every way into a design (typing, pasting, reading, importing) keeps
    // control characters out; one here would break the lines of the files.
    assert(!designHasControlCharacter(design));
    GenerationPass pass;
    pass.menuStripOffset = design.hasMenuBar() ? kMenuStripPixels : 0;
    emitMenuBar(design, pass);
    emitPopupMenu(design, pass);
    for (const auto& control : design.controls) emitControl(design, control, pass);

    std::string code;
    size_t stubBytes = 0;
    for (const auto& stub : pass.handlerStubs) stubBytes += stub.size() + 4;
    code.reserve(pass.controlSetup.size() + pass.graphicboxLines.size() + pass.listboxSelectLines.size() +
                 pass.comboboxSelectLines.size() + stubBytes +
                 120 * (pass.listboxArrays.size() + pass.comboboxArrays.size()) + 2048);
    code += kAsteriskLine;
    code += std::string(kBannerDatePrefix) + std::string(dateTime) + " ****\r\n";
    code += kAsteriskLine;
    code += kCrLf;
    if (!pass.listboxArrays.empty()) {
        appendArrays(code, pass.listboxArrays);
        code += kCrLf;
    }
    if (!pass.comboboxArrays.empty()) {
        appendArrays(code, pass.comboboxArrays);
        code += "\r\n\r\n";
    }
    code += colorSection(design, colourLines);
    code += windowSetupSection(design);
    append(code, pass.controlSetup, kCrLf);
    code += windowSection(design, pass);
    for (const auto& stub : pass.handlerStubs) append(code, stub, "\r\n\r\n");
    return code;
}

}  // namespace zrn
