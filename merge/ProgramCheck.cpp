#include "ProgramCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <span>
#include <vector>

#include "ProgramLines.h"

namespace zrn {

namespace {

// What the check needs of a line's tokens.
struct Token {
    enum class Kind { Label, String, Handle, Word, Separator, Other } kind;
    std::string_view text;  // a label's name, a string's content, a handle's name, a word
};

// The statements that declare a control, in lower case.
constexpr std::array<std::string_view, 11> kControlWords{
    "button",     "bmpbutton", "statictext",  "groupbox", "textbox",  "texteditor",
    "graphicbox", "checkbox",  "radiobutton", "listbox",  "combobox",
};

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '_'; }

bool isRem(std::string_view word) {
    return word.size() == 3 && std::tolower(static_cast<unsigned char>(word[0])) == 'r' &&
           std::tolower(static_cast<unsigned char>(word[1])) == 'e' &&
           std::tolower(static_cast<unsigned char>(word[2])) == 'm';
}

// The tokens of one line, split as the checker's tokenizer splits them: the
// rest of the line after a comment or a literal or label left open is none.
std::vector<Token> tokensOf(std::string_view line) {
    using Kind = Token::Kind;
    std::vector<Token> tokens;
    const auto startsStatement = [&tokens] { return tokens.empty() || tokens.back().kind == Kind::Separator; };
    size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == '\'') break;
        if (c == '"' || c == '[') {
            const size_t end = line.find(c == '"' ? '"' : ']', at + 1);
            if (end == std::string_view::npos) break;
            tokens.push_back({c == '"' ? Kind::String : Kind::Label, line.substr(at + 1, end - at - 1)});
            at = end + 1;
        } else if (c == '#') {
            const size_t start = ++at;
            while (at < line.size() && isNameCharacter(line[at])) ++at;
            tokens.push_back({Kind::Handle, line.substr(start, at - start)});
        } else if (isLetter(c)) {
            size_t end = at;
            while (end < line.size() && isNameCharacter(line[end])) ++end;
            if (end < line.size() && line[end] == '$') ++end;
            if (isRem(line.substr(at, end - at)) && startsStatement()) break;
            tokens.push_back({Kind::Word, line.substr(at, end - at)});
            at = end;
        } else if (isDigit(c)) {
            while (at < line.size() && (isDigit(line[at]) || line[at] == '.')) ++at;
            tokens.push_back({Kind::Other, {}});
        } else if (c == ':') {
            tokens.push_back({Kind::Separator, {}});
            ++at;
        } else {
            if (std::string_view(",;|()+-*/=<>").find(c) != std::string_view::npos) tokens.push_back({Kind::Other, {}});
            ++at;
        }
    }
    return tokens;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The labels a text printed to a window routes events to: "trapclose
// [label]" and "when event [label]", several joined by ";".
void commandLabels(std::string_view command, std::vector<std::string_view>& labels) {
    for (size_t start = 0; start <= command.size();) {
        const size_t end = std::min(command.find(';', start), command.size());
        std::vector<std::string_view> words;
        const std::string_view part = command.substr(start, end - start);
        for (size_t at = 0; at < part.size();) {
            const size_t wordEnd = std::min(part.find(' ', at), part.size());
            if (wordEnd > at) words.push_back(part.substr(at, wordEnd - at));
            at = wordEnd + 1;
        }
        start = end + 1;
        if (words.empty()) continue;
        const std::string name = lowered(words[0]);
        const size_t labelAt = name == "trapclose" ? 1 : name == "when" ? 2 : 0;
        if (labelAt == 0 || labelAt >= words.size()) continue;
        const std::string_view target = words[labelAt];
        if (target.size() >= 2 && target.front() == '[' && target.back() == ']')
            labels.push_back(target.substr(1, target.size() - 2));
    }
}

// "[a], [b] and [c]", or with "#" before each name and no brackets.
std::string nameList(const std::set<std::string>& names, bool labels) {
    std::string list;
    size_t left = names.size();
    for (const auto& name : names) {
        list += labels ? "[" + name + "]" : "#" + name;
        --left;
        if (left > 1)
            list += ", ";
        else if (left == 1)
            list += " and ";
    }
    return list;
}

std::set<std::string> added(const std::set<std::string>& before, const std::set<std::string>& after) {
    std::set<std::string> names;
    for (const auto& name : after)
        if (!before.contains(name)) names.insert(name);
    return names;
}

}  // namespace

ProgramProblems programProblems(std::string_view program) {
    std::map<std::string_view, int> definitions;
    std::map<std::string_view, int> declarations;
    std::vector<std::string_view> branches;
    for (const auto fileLine : splitLines(program)) {
        const std::vector<Token> tokens = tokensOf(withoutLineEnd(fileLine));
        for (size_t first = 0; first <= tokens.size();) {
            size_t end = first;
            while (end < tokens.size() && tokens[end].kind != Token::Kind::Separator) ++end;
            const std::span statement(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                                      tokens.begin() + static_cast<std::ptrdiff_t>(end));
            first = end + 1;
            if (statement.size() == 1 && statement[0].kind == Token::Kind::Label) {
                ++definitions[statement[0].text];
                continue;
            }
            if (statement.size() >= 2 && statement[0].kind == Token::Kind::Word &&
                statement[1].kind == Token::Kind::Handle &&
                std::find(kControlWords.begin(), kControlWords.end(), lowered(statement[0].text)) !=
                    kControlWords.end())
                ++declarations[statement[1].text];
            const bool toWindow = std::any_of(statement.begin(), statement.end(),
                                              [](const Token& t) { return t.kind == Token::Kind::Handle; });
            for (const Token& token : statement) {
                if (token.kind == Token::Kind::Label)
                    branches.push_back(token.text);
                else if (token.kind == Token::Kind::String && toWindow)
                    commandLabels(token.text, branches);
            }
        }
    }
    ProgramProblems problems;
    for (const auto& [name, count] : definitions)
        if (count > 1) problems.labelsDefinedTwice.emplace(name);
    for (const auto& [handle, count] : declarations)
        if (count > 1) problems.controlsDeclaredTwice.emplace(handle);
    for (const auto name : branches)
        if (!definitions.contains(name)) problems.undefinedLabels.emplace(name);
    return problems;
}

std::string problemsAdded(const ProgramProblems& before, const ProgramProblems& after) {
    std::vector<std::string> phrases;
    if (const auto names = added(before.undefinedLabels, after.undefinedLabels); !names.empty())
        phrases.push_back("branch to " + nameList(names, true) + ", which it does not define");
    if (const auto names = added(before.labelsDefinedTwice, after.labelsDefinedTwice); !names.empty())
        phrases.push_back("define " + nameList(names, true) + " twice");
    if (const auto names = added(before.controlsDeclaredTwice, after.controlsDeclaredTwice); !names.empty())
        phrases.push_back("declare the control" + std::string(names.size() == 1 ? " " : "s ") + nameList(names, false) +
                          " twice");
    std::string phrase;
    for (size_t i = 0; i < phrases.size(); ++i)
        phrase += (i == 0 ? "it would " : i + 1 == phrases.size() ? " and " : ", ") + phrases[i];
    return phrase;
}

}  // namespace zrn
