#include "LbTokenizer.h"

#include <cctype>

namespace zrn::test {

namespace {

using Kind = LbToken::Kind;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Window types such as dialog_modal carry underscores; names hold dots.
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '_'; }

constexpr std::string_view kSymbols = ",:;|()+-*/=<>";

bool startsStatement(const std::vector<LbToken>& tokens) {
    return tokens.empty() || (tokens.back().kind == Kind::Symbol && tokens.back().text == ":");
}

bool isRem(std::string_view word) {
    return word.size() == 3 && std::tolower(static_cast<unsigned char>(word[0])) == 'r' &&
           std::tolower(static_cast<unsigned char>(word[1])) == 'e' &&
           std::tolower(static_cast<unsigned char>(word[2])) == 'm';
}

size_t nameEnd(std::string_view line, size_t from) {
    while (from < line.size() && isNameCharacter(line[from])) ++from;
    return from;
}

}  // namespace

LbTokenizedLine tokenizeLbLine(std::string_view line) {
    LbTokenizedLine result;
    auto& tokens = result.tokens;
    size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t') {
            ++at;
        } else if (c == '\'') {
            break;
        } else if (c == '"' || c == '[') {
            const char close = c == '"' ? '"' : ']';
            const size_t end = line.find(close, at + 1);
            if (end == std::string_view::npos) {
                result.problems.push_back(c == '"' ? "string literal not closed" : "branch label not closed");
                break;
            }
            tokens.push_back({c == '"' ? Kind::String : Kind::Label, std::string(line.substr(at + 1, end - at - 1))});
            at = end + 1;
        } else if (c == '#') {
            const size_t end = nameEnd(line, at + 1);
            if (end == at + 1 || !isLetter(line[at + 1])) result.problems.push_back("handle without a name");
            tokens.push_back({Kind::Handle, std::string(line.substr(at + 1, end - at - 1))});
            at = end;
        } else if (isLetter(c)) {
            size_t end = nameEnd(line, at);
            if (end < line.size() && line[end] == '$') ++end;
            const std::string_view word = line.substr(at, end - at);
            if (isRem(word) && startsStatement(tokens)) break;
            tokens.push_back({Kind::Word, std::string(word)});
            at = end;
        } else if (isDigit(c)) {
            size_t end = at;
            while (end < line.size() && (isDigit(line[end]) || line[end] == '.')) ++end;
            tokens.push_back({Kind::Number, std::string(line.substr(at, end - at))});
            at = end;
        } else if (kSymbols.find(c) != std::string_view::npos) {
            tokens.push_back({Kind::Symbol, std::string(1, c)});
            ++at;
        } else {
            result.problems.push_back("unexpected character '" + std::string(1, c) + "'");
            ++at;
        }
    }
    return result;
}

}  // namespace zrn::test
