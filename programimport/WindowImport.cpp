#include "WindowImport.h"

#include <algorithm>
#include <cmath>

#include "ConstantText.h"
#include "ControlReader.h"
#include "MenuReader.h"
#include "NumberExpression.h"
#include "codegen/GenerateCode.h"
#include "designfile/DesignFileReader.h"
#include "model/NumberText.h"
#include "model/Units.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

const int kMenuBarPixels = *TwipsToPixels(kMenuStripTwips);

// Commands inside a string are separated by single spaces, not tabs.
std::string_view trimmedSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The pieces of a text between separators, spaces around them trimmed and
// empty ones left out: "down; fill red; flush", "Courier New 10".
std::vector<std::string_view> pieces(std::string_view text, char separator) {
    std::vector<std::string_view> found;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view piece = trimmedSpaces(text.substr(start, end - start));
        if (!piece.empty()) found.push_back(piece);
        start = end + 1;
    }
    return found;
}

bool startsWithWord(std::string_view lowerText, std::string_view word) {
    return lowerText.substr(0, word.size()) == word &&
           (lowerText.size() == word.size() || lowerText[word.size()] == ' ');
}

// A colour as the program names it: a name in any case, or red, green and
// blue numbers that make one of the named colours.
std::optional<std::int32_t> namedColor(std::string_view colorText) {
    const std::string lower = lowerAscii(trimmedSpaces(colorText));
    for (const auto& color : namedColors())
        if (lowerAscii(color.name) == lower) return color.value;
    if (lower == "palegray") return colorNameToValue("Lightgray");
    const auto parts = pieces(lower, ' ');
    if (parts.size() != 3) return std::nullopt;
    std::int32_t value = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto part = parseWholeNumber(parts[i]);
        if (!part || *part < 0 || *part > 255) return std::nullopt;
        value |= static_cast<std::int32_t>(*part) << (8 * i);
    }
    if (colorValueToName(value).empty()) return std::nullopt;
    return value;
}

// The value side of "name = value" (or "let name = value").
TokenSpan assignedValue(TokenSpan tokens) {
    if (!tokens.empty() && isWord(tokens[0], "let")) tokens = tokens.subspan(1);
    return tokens.size() >= 2 ? tokens.subspan(2) : TokenSpan{};
}

// The command a statement sends: what follows the handle (and the comma
// that may come after it).
TokenSpan commandTokens(TokenSpan tokens) {
    size_t at = tokens[0].kind == Kind::Handle ? 1 : 2;
    if (at < tokens.size() && isSymbol(tokens[at], ',')) ++at;
    return at <= tokens.size() ? tokens.subspan(at) : TokenSpan{};
}

std::string_view commandHandle(TokenSpan tokens) {
    return tokens[0].kind == Kind::Handle ? tokens[0].text : tokens[1].text;
}

}  // namespace

WindowImport::WindowImport(const ProgramScan& scan, const ScannedWindow& window, ImportReport& report)
    : scan_(scan), window_(window), report_(report) {}

Design WindowImport::read(const Design& start) {
    const int width = windowSize(window_.width, "WindowWidth", static_cast<int>(kStartWidthTwips) / kTwipsPerPixel);
    const int height =
        windowSize(window_.height, "WindowHeight", static_cast<int>(kStartHeightTwips) / kTwipsPerPixel);
    raw_.width = static_cast<float>(width * kTwipsPerPixel);
    raw_.height = static_cast<float>(height * kTwipsPerPixel);
    raw_.winType = window_.type;
    readCaption();
    readColors();

    MenuReader menus(scan_, report_, raw_);
    for (const size_t statement : window_.setup)
        if (isWord(scan_.tokens(statement)[0], "menu")) menus.readMenu(statement);
    raw_.menuStripShown = raw_.hasMenuBar();

    ControlReader controls(scan_, report_, raw_, {width, height, raw_.hasMenuBar() ? kMenuBarPixels : 0});
    for (const size_t statement : window_.setup)
        if (!isWord(scan_.tokens(statement)[0], "menu")) controls.read(statement);
    readCommands(controls);

    // Read back the way Open reads a design file, so the imported design is
    // exactly what opening its saved file gives.
    Design design = start;
    design.controls.clear();
    design.menuTable.fill({});
    design.popupMenuTable.fill({});
    design.menuStripShown = false;
    readDesignText(GenerateCode(raw_, "").DesignText, design);
    if (design.width != raw_.width)
        report_.add(scan_.statements()[window_.open],
                    "the window is widened to " + integerText(*TwipsToPixels(design.width)) +
                        " pixels so that its menu titles fit");
    return design;
}

int WindowImport::windowSize(const std::optional<size_t>& assignment, const char* name, int fallback) {
    const ProgramStatement& open = scan_.statements()[window_.open];
    if (!assignment) {
        report_.add(open, std::string(name) + " is not set before the window opens: the designer's " +
                              integerText(fallback) + " pixels are used");
        return fallback;
    }
    const ProgramStatement& source = scan_.statements()[*assignment];
    const NumberValue number = evaluateNumber(assignedValue(scan_.tokens(*assignment)), scan_.numbersAt(*assignment));
    if (number.usesDisplaySize)
        report_.add(source, "DisplayWidth and DisplayHeight are taken as " + integerText(kAssumedDisplayWidth) +
                                " x " + integerText(kAssumedDisplayHeight));
    if (!number.value) {
        report_.add(source, std::string(name) + " is worked out only when the program runs: " +
                                integerText(fallback) + " pixels are used");
        return fallback;
    }
    const double whole = std::trunc(*number.value);
    const int size = static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(kMaxDesignPixels)));
    if (size != whole)
        report_.add(source, std::string(name) + " is taken as " + integerText(size) + ": the design holds 1 to " +
                                integerText(kMaxDesignPixels) + " pixels");
    return size;
}

void WindowImport::readCaption() {
    if (const auto caption = constantText(scan_.captionTokens(window_))) {
        raw_.caption = *caption;
        return;
    }
    report_.add(scan_.statements()[window_.open],
                "the caption is worked out only when the program runs: the window is called Untitled");
}

void WindowImport::readColors() {
    std::int32_t* const targets[] = {&raw_.foregroundColor, &raw_.backColor,    &raw_.texteditorColor,
                                     &raw_.textboxColor,    &raw_.comboboxColor, &raw_.listboxColor};
    for (size_t i = 0; i < kColorVariables.size(); ++i) {
        if (!window_.colors[i]) continue;
        const size_t statement = *window_.colors[i];
        const ProgramStatement& source = scan_.statements()[statement];
        const auto name = constantText(assignedValue(scan_.tokens(statement)));
        const auto color = name ? namedColor(*name) : std::nullopt;
        if (color) {
            *targets[i] = *color;
            continue;
        }
        const std::string kept = colorValueToName(*targets[i]);
        report_.add(source, name ? "\"" + *name + "\" is not a colour the designer names: " + kept + " is kept"
                                 : "the colour is worked out only when the program runs: " + kept + " is kept");
    }
}

void WindowImport::readCommands(ControlReader& controls) {
    const std::string window = lowerAscii(window_.handle);
    std::string popupBranch;
    size_t popupCommand = 0;
    for (const size_t statement : window_.commands) {
        const TokenSpan tokens = scan_.tokens(statement);
        const std::string handle = lowerAscii(commandHandle(tokens));
        const auto command = constantText(commandTokens(tokens));
        if (!command) continue;
        for (const std::string_view part : pieces(*command, ';')) {
            if (handle == window) {
                readWindowCommand(statement, part, popupBranch, popupCommand);
            } else if (const auto control = controls.controlFor(handle);
                       control && raw_.controls[*control].kind == ControlKind::GraphicBox &&
                       startsWithWord(lowerAscii(part), "fill")) {
                readFill(statement, part.substr(4), raw_.controls[*control]);
            }
        }
    }
    if (!popupBranch.empty()) MenuReader(scan_, report_, raw_).readPopupFrom(popupCommand, popupBranch);
}

void WindowImport::readWindowCommand(size_t statement, std::string_view command, std::string& popupBranch,
                                     size_t& popupCommand) {
    const std::string lower = lowerAscii(command);
    if (startsWithWord(lower, "font")) {
        readFont(statement, command.substr(4));
    } else if (startsWithWord(lower, "when")) {
        const std::string_view event = trimmedSpaces(command.substr(4));
        const size_t blank = event.find(' ');
        if (blank == std::string_view::npos || lowerAscii(event.substr(0, blank)) != "rightbuttonup") return;
        popupBranch = std::string(trimmedSpaces(event.substr(blank)));
        popupCommand = statement;
    }
}

// "font Courier_New 10 bold": the design keeps the face name only.
void WindowImport::readFont(size_t statement, std::string_view command) {
    // An "_" stands for a blank in a face name.
    std::string spaced(command);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    std::vector<std::string_view> parts = pieces(spaced, ' ');
    static constexpr std::string_view kStyles[] = {"bold", "italic", "strikeout", "underscore", "default"};
    const auto isSizeOrStyle = [](std::string_view part) {
        const std::string lower = lowerAscii(part);
        return parseSingle(lower).has_value() || std::find(std::begin(kStyles), std::end(kStyles), lower) != std::end(kStyles);
    };
    const size_t given = parts.size();
    while (!parts.empty() && isSizeOrStyle(parts.back())) parts.pop_back();
    std::string name;
    for (const auto part : parts) name += (name.empty() ? "" : " ") + std::string(part);
    std::erase(name, '/');
    const ProgramStatement& source = scan_.statements()[statement];
    if (name.empty()) {
        report_.add(source, "the font names no face: " + raw_.fontName + " is kept");
        return;
    }
    raw_.fontName = name;
    if (parts.size() < given) report_.add(source, "the font's size and style are left out: the design keeps its face, " + name);
}

void WindowImport::readFill(size_t statement, std::string_view color, PlacedControl& control) {
    if (const auto value = namedColor(color)) {
        control.backColor = *value;
        return;
    }
    report_.add(scan_.statements()[statement], "\"" + std::string(trimmedSpaces(color)) +
                                                   "\" is not a colour the designer names: the graphicbox keeps " +
                                                   colorValueToName(control.backColor));
}

}  // namespace zrn
