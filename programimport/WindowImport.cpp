#include "WindowImport.h"

#include <algorithm>
#include <cmath>

#include "CommandWords.h"
#include "ConstantText.h"
#include "ControlReader.h"
#include "MenuReader.h"
#include "NumberExpression.h"
#include "WindowCommands.h"
#include "codegen/DesignText.h"
#include "designfile/DesignFileReader.h"
#include "model/ControlNames.h"
#include "model/NumberText.h"
#include "model/Units.h"

namespace zrn {

namespace {

const int kMenuBarPixels = *twipsToPixels(kMenuStripTwips);

// The value side of "name = value" (or "let name = value").
TokenSpan assignedValue(TokenSpan tokens) {
    if (!tokens.empty() && isWord(tokens[0], "let")) tokens = tokens.subspan(1);
    return tokens.size() >= 2 ? tokens.subspan(2) : TokenSpan{};
}

}  // namespace

WindowImport::WindowImport(const ProgramScan& scan, const ScannedWindow& window, ImportReport& report)
    : scan_(scan), window_(window), report_(report) {}

Design WindowImport::read(const Design& start, WindowPlaces* places) {
    const int width =
        windowSize(scan_.settingsOf(window_).width, "WindowWidth", static_cast<int>(kStartWidthTwips) / kTwipsPerPixel);
    const int height = windowSize(scan_.settingsOf(window_).height, "WindowHeight",
                                  static_cast<int>(kStartHeightTwips) / kTwipsPerPixel);
    raw_.width = static_cast<float>(width * kTwipsPerPixel);
    raw_.height = static_cast<float>(height * kTwipsPerPixel);
    raw_.winType = window_.type;
    readCaption();
    readColors();

    for (const size_t statement : window_.conditionalSetup)
        report_.add(scan_.statement(statement),
                    "left out: a control made after THEN or ELSE exists only when the IF says so");
    MenuReader menus(scan_, report_, raw_);
    for (const size_t statement : window_.setup)
        if (isWord(scan_.tokens(statement)[0], "menu")) menus.readMenu(statement);
    const bool menusExact = menus.exact();
    raw_.menuStripShown = raw_.hasMenuBar();

    ControlReader controls(scan_, report_, raw_, {width, height, raw_.hasMenuBar() ? kMenuBarPixels : 0});
    for (const size_t statement : window_.setup)
        if (!isWord(scan_.tokens(statement)[0], "menu")) controls.read(statement);
    WindowCommands commands(scan_, window_, report_, raw_, controls);
    commands.read();
    controls.applyNames();
    readHandle();
    if (places) {
        places->menuItems = menus.items();
        places->menusExact = menusExact;
        places->menuTexts = menus.texts();
        places->menuTexts.insert(places->menuTexts.end(), commands.popupTexts().begin(), commands.popupTexts().end());
        places->popupExact = commands.popupExact();
        places->font = commands.fontString();
        places->fontExact = commands.fontExact();
        places->printsCommands = commands.printsCommands();
        places->rightButtonHooked = commands.rightButtonHooked();
        places->menuItems.insert(places->menuItems.end(), commands.popupItems().begin(), commands.popupItems().end());
        if (const auto popup = commands.popupStatement())
            places->popupmenu = TextRange{scan_.programOffset(*popup, 0),
                                          scan_.programOffset(*popup, scan_.statement(*popup).text.size())};
        placeWindow(*places);
        places->frameWidth = width;
        places->frameHeight = height;
        places->controls = controls.places();
        const std::string window = lowerAscii(places->handle);
        for (ControlPlace& control : places->controls) {
            const std::string lower = lowerAscii(control.handle);
            if (lower.size() > window.size() && lower.compare(0, window.size(), window) == 0 &&
                lower[window.size()] == '.')
                control.extension = control.handle.substr(window.size() + 1);
        }
        placeNewControls(*places);
    }

    // Read back the way Open reads a design file, so the imported design is
    // exactly what opening its saved file gives.
    Design design = start;
    design.controls.clear();
    design.menuTable.fill({});
    design.popupMenuTable.fill({});
    design.menuStripShown = false;
    // Only the design text is kept, and the raw design goes before it is
    // read, so that a huge caption is held as few times as can be.
    const std::string designText = designFileText(raw_);
    const float rawWidth = raw_.width;
    raw_ = Design();
    readDesignText(designText, design);
    if (design.width != rawWidth)
        report_.add(scan_.statement(window_.open), "the window is widened to " +
                                                       integerText(*twipsToPixels(design.width)) +
                                                       " pixels so that its menu titles fit");
    return design;
}

void WindowImport::placeWindow(WindowPlaces& places) const {
    const size_t open = window_.open;
    const TokenSpan tokens = scan_.tokens(open);
    const auto range = [&](const StatementToken& first, const StatementToken& last) {
        return TextRange{scan_.programOffset(open, first.begin), scan_.programOffset(open, last.end)};
    };
    places.handle = window_.handle;
    places.open = {scan_.programOffset(open, 0), scan_.programOffset(open, scan_.statement(open).text.size())};
    places.openLineStart = scan_.statement(open).lineStart;
    const TokenSpan caption = scan_.captionTokens(window_);
    if (!caption.empty()) places.caption = range(caption.front(), caption.back());
    places.type = range(tokens[window_.captionEnd + 1], tokens[window_.captionEnd + 1]);
    places.width = assignedPlace(scan_.settingsOf(window_).width);
    places.height = assignedPlace(scan_.settingsOf(window_).height);
    for (size_t c = 0; c < places.colors.size(); ++c)
        places.colors[c] = assignedPlace(scan_.settingsOf(window_).colors[c]);
    for (const size_t statement : window_.setup)
        if (isWord(scan_.tokens(statement)[0], "menu"))
            places.menus.push_back({scan_.programOffset(statement, 0),
                                    scan_.programOffset(statement, scan_.statement(statement).text.size())});
}

std::optional<ArgumentPlace> WindowImport::assignedPlace(const std::optional<size_t>& assignment) const {
    if (!assignment) return std::nullopt;
    const TokenSpan value = assignedValue(scan_.tokens(*assignment));
    if (value.empty()) return std::nullopt;
    const bool literal = value.size() == 1 && (value[0].kind == StatementToken::Kind::Number ||
                                               value[0].kind == StatementToken::Kind::String);
    return ArgumentPlace{
        {scan_.programOffset(*assignment, value.front().begin), scan_.programOffset(*assignment, value.back().end)},
        literal};
}

void WindowImport::placeNewControls(WindowPlaces& places) const {
    const std::string_view program = scan_.program();
    // After the last control statement in the text, or before the open.
    size_t statementStart = places.open.begin;
    size_t statementEnd = 0;
    for (const ControlPlace& control : places.controls)
        if (control.statement.end > statementEnd) {
            statementEnd = control.statement.end;
            statementStart = control.statement.begin;
        }
    const size_t lineStart = program.rfind('\n', statementStart == 0 ? 0 : statementStart - 1);
    const size_t indentFrom = statementEnd == 0                                            ? places.openLineStart
                              : lineStart == std::string_view::npos || statementStart == 0 ? 0
                                                                                           : lineStart + 1;
    size_t indentTo = indentFrom;
    while (indentTo < program.size() && (program[indentTo] == ' ' || program[indentTo] == '\t')) ++indentTo;
    places.indentation = std::string(program.substr(indentFrom, indentTo - indentFrom));
    // A line that goes on with "_" ends where its last continuation does.
    const size_t lineFrom = program.rfind('\n', statementEnd == 0 ? statementStart : statementEnd - 1);
    size_t lineEnd = logicalLineEnd(program, lineFrom == std::string_view::npos ? 0 : lineFrom + 1);
    if (lineEnd == program.size()) lineEnd = std::string_view::npos;
    const size_t anyEnd = lineEnd != std::string_view::npos ? lineEnd : program.find('\n');
    places.lineEnding = anyEnd != std::string_view::npos && anyEnd > 0 && program[anyEnd - 1] == '\r' ? "\r\n"
                        : anyEnd != std::string_view::npos                                            ? "\n"
                                                                                                      : "\r\n";
    if (statementEnd == 0) {
        places.newControlAt = places.openLineStart;
    } else if (places.open.begin > statementEnd && (lineEnd == std::string_view::npos || places.open.begin < lineEnd)) {
        places.newControlAt = statementEnd;
        places.onTheSameLine = true;
    } else if (lineEnd == std::string_view::npos) {
        places.newControlAt = program.size();
        places.lineEndingFirst = true;
    } else {
        places.newControlAt = lineEnd + 1;
    }
}

int WindowImport::windowSize(const std::optional<size_t>& assignment, const char* name, int fallback) {
    const ScannedStatement& open = scan_.statement(window_.open);
    if (!assignment) {
        report_.add(open, std::string(name) + " is not set before the window opens: the designer's " +
                              integerText(fallback) + " pixels are used");
        return fallback;
    }
    const ScannedStatement& source = scan_.statement(*assignment);
    const NumberValue number = evaluateNumber(assignedValue(scan_.tokens(*assignment)), scan_.numbersAt(*assignment));
    if (number.usesDisplaySize)
        report_.add(source, "DisplayWidth and DisplayHeight are taken as " + integerText(kAssumedDisplayWidth) + " x " +
                                integerText(kAssumedDisplayHeight));
    if (!number.value) {
        report_.add(source, std::string(name) + " is worked out only when the program runs: " + integerText(fallback) +
                                " pixels are used");
        return fallback;
    }
    const double whole = std::trunc(*number.value);
    const int size = static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(kMaxDesignPixels)));
    if (size != whole)
        report_.add(source, std::string(name) + " is taken as " + integerText(size) + ": the design holds 1 to " +
                                integerText(kMaxDesignPixels) + " pixels");
    return size;
}

void WindowImport::readHandle() {
    const std::string handle = window_.handle.substr(window_.handle.starts_with('#') ? 1 : 0);
    const std::string refusal = nameFormRefusal(handle);
    if (refusal.empty()) {
        raw_.handle = handle;
        return;
    }
    report_.add(scan_.statement(window_.open),
                "the handle #" + handle + " is not kept (" + refusal + "): the window is #" + raw_.handle);
}

void WindowImport::readCaption() {
    if (const auto caption = constantText(scan_.captionTokens(window_))) {
        raw_.caption = report_.keptText(scan_.statement(window_.open), *caption);
        return;
    }
    report_.add(scan_.statement(window_.open),
                "the caption is worked out only when the program runs: the window is called Untitled");
}

void WindowImport::readColors() {
    std::int32_t* const targets[] = {&raw_.foregroundColor, &raw_.backColor,     &raw_.texteditorColor,
                                     &raw_.textboxColor,    &raw_.comboboxColor, &raw_.listboxColor};
    for (size_t i = 0; i < kColorVariables.size(); ++i) {
        const auto& assigned = scan_.settingsOf(window_).colors[i];
        if (!assigned) continue;
        const size_t statement = *assigned;
        const ScannedStatement& source = scan_.statement(statement);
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

}  // namespace zrn
