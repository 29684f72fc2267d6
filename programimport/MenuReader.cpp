#include "MenuReader.h"

#include <algorithm>

#include "ConstantText.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

bool isSeparator(TokenSpan argument) { return argument.size() == 1 && isSymbol(argument[0], '|'); }

}  // namespace

MenuReader::MenuReader(const ProgramScan& scan, ImportReport& report, Design& design)
    : scan_(scan), report_(report), design_(design), notesBefore_(report.size()) {}

void MenuReader::readMenu(size_t statement) {
    const ScannedStatement& source = scan_.statement(statement);
    const auto arguments = splitHandleArguments(scan_.tokens(statement).subspan(1));
    if (menuBarEnded_) {
        report_.add(source, "left out: a menu with an empty title ends the menu bar before it");
        return;
    }
    if (menus_ == kMenuCount) {
        report_.add(source, "left out: the designer holds 10 menus");
        return;
    }
    const std::string title = arguments.size() > 1 ? entryText(statement, source.text, arguments[1]).value_or("") : "";
    if (title.empty()) {
        menuBarEnded_ = true;
        report_.add(source, "left out: the menu has no title, and an empty title ends the menu bar");
        return;
    }
    const int menu = menus_++;
    design_.menu(menu, 0) = title;
    const auto rows = entries(statement, arguments, 2);
    for (size_t r = 0; r < rows.size() && r + 1 < kMenuRows; ++r) design_.menu(menu, static_cast<int>(r + 1)) = rows[r];
    if (rows.size() >= kMenuRows) report_.add(source, "the items after the tenth are left out: a menu holds 10 items");
}

bool MenuReader::readPopupFrom(size_t command, std::string_view branch) {
    const ScannedStatement& source = scan_.statement(command);
    const BranchPopup shown = scan_.popupOf(branch);
    if (!shown.defined) {
        const bool label = !branch.empty() && branch.front() == '[';
        report_.add(source, "no popup menu: the program has no " + std::string(label ? "branch label " : "sub ") +
                                std::string(branch));
        return false;
    }
    if (!shown.popupmenu) {
        report_.add(source, "no popup menu: " + std::string(branch) + " shows none before its wait");
        return false;
    }
    const size_t popupmenu = *shown.popupmenu;
    popupStatement_ = popupmenu;
    const auto items = entries(popupmenu, splitArguments(scan_.tokens(popupmenu).subspan(1)), 0);
    for (size_t e = 0; e < items.size() && e < kPopupEntries; ++e) design_.popupMenuTable[e] = items[e];
    if (items.size() > kPopupEntries)
        report_.add(scan_.statement(popupmenu), "the entries after the tenth are left out: a popup menu holds 10");
    return true;
}

std::vector<std::string> MenuReader::entries(size_t statement, const std::vector<TokenSpan>& arguments,
                                             size_t firstArgument) {
    const ScannedStatement& source = scan_.statement(statement);
    std::vector<std::string> texts;
    for (size_t a = firstArgument; a < arguments.size(); ++a) {
        if (arguments[a].empty()) continue;
        if (isSeparator(arguments[a])) {
            texts.push_back(kSeparatorItem);
            continue;
        }
        auto text = entryText(statement, source.text, arguments[a]);
        std::string branch;
        if (a + 1 < arguments.size() && !isSeparator(arguments[a + 1])) {
            const TokenSpan given = arguments[++a];  // the item's branch
            branch = std::string(sourceOf(source.text, given));
            const bool oneLabel = given.size() == 1 && given[0].kind == Kind::Label && branch.back() == ']' &&
                                  branch.find_first_of(" \t") == std::string::npos;
            oddBranch_ = oddBranch_ || !oneLabel;
        }
        if (!text) continue;
        if (text->empty()) {
            report_.add(source, "an item without a text is left out: an empty item ends a menu");
            continue;
        }
        items_.push_back({*text, std::move(branch)});
        texts.push_back(std::move(*text));
    }
    return texts;
}

// An entry's text: a string, or the words as written when unquoted (menu
// items need no quotes). The design file separates its fields with "/", and
// the menu statement cannot hold a double quote, so both are taken out.
std::optional<std::string> MenuReader::entryText(size_t statement, std::string_view source, TokenSpan argument) {
    const ScannedStatement& where = scan_.statement(statement);
    if (!argument.empty())
        texts_.push_back({scan_.programOffset(statement, argument.front().begin),
                          scan_.programOffset(statement, argument.back().end)});
    const bool quoted = std::any_of(argument.begin(), argument.end(),
                                    [](const StatementToken& token) { return token.kind == Kind::String; });
    std::string text;
    if (const auto constant = constantText(argument)) {
        text = *constant;
    } else if (!quoted) {
        text = std::string(sourceOf(source, argument));
        // Unquoted words are an item's text; a stray symbol is not.
        const auto wordCharacter = [](char c) {
            return (isNameCharacter(c) && c != '_' && c != '.') || static_cast<unsigned char>(c) >= 0x80;
        };
        if (std::none_of(text.begin(), text.end(), wordCharacter)) {
            report_.add(where, "an entry that is not a text is left out: " + text);
            return std::nullopt;
        }
    } else {
        report_.add(where, "an entry given by an expression is left out: " + std::string(sourceOf(source, argument)));
        return std::nullopt;
    }
    text = report_.keptText(where, std::move(text));
    const auto refused = [](char c) { return c == '/' || c == '"'; };
    if (std::any_of(text.begin(), text.end(), refused)) {
        std::erase_if(text, refused);
        report_.add(where, "\"/\" and double quotes cannot be kept in a menu entry: it reads " + text);
    }
    return text;
}

}  // namespace zrn
