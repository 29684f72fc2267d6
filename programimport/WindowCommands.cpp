#include "WindowCommands.h"

#include <algorithm>

#include "CommandWords.h"
#include "MenuReader.h"
#include "model/Colors.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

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

WindowCommands::WindowCommands(const ProgramScan& scan, const ScannedWindow& window, ImportReport& report,
                               Design& design, const ControlReader& controls)
    : scan_(scan),
      window_(window),
      report_(report),
      design_(design),
      controls_(controls),
      windowHandle_(lowerAscii(window.handle)) {}

void WindowCommands::read() {
    const std::vector<size_t> commands = scan_.commandsOf(window_);
    if (!commands.empty()) printsCommands_ = scan_.tokens(commands.front())[0].kind != Kind::Handle;
    for (const size_t statement : commands) {
        const TokenSpan tokens = scan_.tokens(statement);
        const std::string handle = lowerAscii(commandHandle(tokens));
        const SentText sent = sentText(commandTokens(tokens));
        std::string_view text = sent.text;
        // Unfinished, the last command runs on into what the program works out.
        std::string_view unfinished;
        if (!sent.complete) {
            const size_t cut = text.rfind(';');
            unfinished = trimmedSpaces(cut == std::string_view::npos ? text : text.substr(cut + 1));
            text = cut == std::string_view::npos ? std::string_view() : text.substr(0, cut);
        }
        for (const std::string_view command : pieces(text, ';')) readCommand(statement, handle, command, true);
        if (!unfinished.empty()) readCommand(statement, handle, unfinished, false);
    }
    readPopup();
}

void WindowCommands::readCommand(size_t statement, const std::string& handle, std::string_view command, bool finished) {
    const std::string lower = lowerAscii(command);
    const ScannedStatement& source = scan_.statement(statement);
    const bool window = handle == windowHandle_;
    if (startsWithWord(lower, "when")) {
        hookPopup(statement, command.substr(4), finished, window);
    } else if (window && startsWithWord(lower, "font")) {
        placeFont(statement, finished && trimmedSpaces(command) ==
                                             trimmedSpaces(sentText(commandTokens(scan_.tokens(statement))).text));
        if (finished)
            readFont(statement, command.substr(4));
        else
            report_.add(source, "the font is worked out only when the program runs: " + design_.fontName + " is kept");
    } else if (const auto control = controls_.controlFor(handle);
               control && design_.controls[*control].kind == ControlKind::GraphicBox && startsWithWord(lower, "fill")) {
        PlacedControl& box = design_.controls[*control];
        if (finished)
            readFill(statement, command.substr(4), box);
        else
            report_.add(source, "the colour is worked out only when the program runs: the graphicbox keeps " +
                                    colorValueToName(box.backColor));
    }
}

// The last font command is the one in force: it can be rewritten where it
// stands when it is the whole of one string.
void WindowCommands::placeFont(size_t statement, bool aloneInItsString) {
    const TokenSpan command = commandTokens(scan_.tokens(statement));
    fontExact_ = aloneInItsString && command.size() == 1 && command[0].kind == Kind::String;
    fontString_.reset();
    if (fontExact_)
        fontString_ =
            TextRange{scan_.programOffset(statement, command[0].begin), scan_.programOffset(statement, command[0].end)};
}

// "font Courier_New 10 bold": the design keeps the face name only.
void WindowCommands::readFont(size_t statement, std::string_view command) {
    // An "_" stands for a blank in a face name.
    std::string spaced(command);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    std::vector<std::string_view> parts = pieces(spaced, ' ');
    static constexpr std::string_view kStyles[] = {"bold", "italic", "strikeout", "underscore", "default"};
    const auto isSizeOrStyle = [](std::string_view part) {
        const std::string lower = lowerAscii(part);
        return parseSingle(lower).has_value() ||
               std::find(std::begin(kStyles), std::end(kStyles), lower) != std::end(kStyles);
    };
    const size_t given = parts.size();
    while (!parts.empty() && isSizeOrStyle(parts.back())) parts.pop_back();
    std::string name;
    for (const auto part : parts) name += (name.empty() ? "" : " ") + std::string(part);
    std::erase(name, '/');
    const ScannedStatement& source = scan_.statement(statement);
    name = report_.keptText(source, std::move(name));
    if (name.empty()) {
        report_.add(source, "the font names no face: " + design_.fontName + " is kept");
        return;
    }
    design_.fontName = name;
    if (parts.size() < given)
        report_.add(source, "the font's size and style are left out: the design keeps its face, " + name);
}

void WindowCommands::readFill(size_t statement, std::string_view color, PlacedControl& control) {
    if (const auto value = namedColor(color)) {
        control.backColor = *value;
        return;
    }
    report_.add(scan_.statement(statement), "\"" + std::string(trimmedSpaces(color)) +
                                                "\" is not a colour the designer names: the graphicbox keeps " +
                                                colorValueToName(control.backColor));
}

// "when rightButtonUp [branch]" sent to the window or to one of its controls.
void WindowCommands::hookPopup(size_t statement, std::string_view command, bool finished, bool window) {
    const std::string_view event = trimmedSpaces(command);
    const size_t blank = event.find(' ');
    if (lowerAscii(event.substr(0, blank)) != "rightbuttonup") return;
    if (window) rightButtonHooked_ = true;
    if (!finished) {
        report_.add(scan_.statement(statement), "no popup menu: the branch is worked out only when the program runs");
        return;
    }
    if (blank == std::string_view::npos) return;
    PopupHook hook{std::string(trimmedSpaces(event.substr(blank))), statement};
    if (window)
        windowPopup_ = std::move(hook);
    else
        controlPopups_.push_back(std::move(hook));
}

// The design has one popup menu, the window's. The window's own comes first;
// without one that shows a menu, the first control's that does is taken.
void WindowCommands::readPopup() {
    MenuReader menus(scan_, report_, design_);
    std::optional<size_t> taken;
    bool windowsOwn = false;
    if (windowPopup_ && menus.readPopupFrom(windowPopup_->statement, windowPopup_->branch)) {
        taken = windowPopup_->statement;
        windowsOwn = true;
    }
    for (const PopupHook& hook : controlPopups_) {
        const ScannedStatement& source = scan_.statement(hook.statement);
        if (taken) {
            report_.add(source, windowsOwn ? std::string("left out: the design holds one popup menu, the window's")
                                           : "left out: the design holds one popup menu, the one of line " +
                                                 integerText(scan_.statement(*taken).line));
        } else if (menus.readPopupFrom(hook.statement, hook.branch)) {
            taken = hook.statement;
            report_.add(source, "taken as the window's popup menu: the designer gives a popup menu to the window only");
        }
    }
    popupStatement_ = menus.popupStatement();
    popupItems_ = menus.items();
    popupExact_ = menus.exact();
    popupTexts_ = menus.texts();
}

}  // namespace zrn
