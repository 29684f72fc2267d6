#include "StatementTokens.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
size_t skipWhile(std::string_view text, size_t p, bool (*accept)(char)) {
    while (p < text.size() && accept(text[p])) ++p;
    return p;
}

}  // namespace

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool isNameCharacter(char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '_'; }

StatementToken tokenAt(std::string_view statement, size_t p) {
    StatementToken token;
    token.begin = p;
    const char c = statement[p];
    if (isLetter(c)) {
        token.kind = Kind::Word;
        p = skipWhile(statement, p + 1, isNameCharacter);
        if (p < statement.size() && statement[p] == '$') ++p;
    } else if (isDigit(c) || (c == '.' && p + 1 < statement.size() && isDigit(statement[p + 1]))) {
        token.kind = Kind::Number;
        p = skipWhile(statement, p, isDigit);
        if (p < statement.size() && statement[p] == '.') p = skipWhile(statement, p + 1, isDigit);
    } else if (c == '"') {
        token.kind = Kind::String;
        const size_t close = statement.find('"', p + 1);
        const size_t contentEnd = close == std::string_view::npos ? statement.size() : close;
        token.text = statement.substr(p + 1, contentEnd - p - 1);
        p = close == std::string_view::npos ? statement.size() : close + 1;
    } else if (c == '#') {
        token.kind = Kind::Handle;
        p = skipWhile(statement, p + 1, isNameCharacter);
        if (p < statement.size() && statement[p] == '$') ++p;
    } else if (c == '[') {
        token.kind = Kind::Label;
        const size_t close = statement.find(']', p + 1);
        p = close == std::string_view::npos ? statement.size() : close + 1;
    } else {
        token.kind = Kind::Symbol;
        ++p;
    }
    token.end = p;
    if (token.kind != Kind::String) token.text = statement.substr(token.begin, p - token.begin);
    return token;
}

size_t countTokens(std::string_view statement) {
    size_t count = 0;
    forEachToken(statement, [&count](const StatementToken&) { ++count; });
    return count;
}

void tokenize(std::string_view statement, TokenStarts& starts) {
    starts.clear();
    // Starts that run out of room in a long statement grow once by the
    // exact count still to come, never doubled past it.
    constexpr size_t kLongStatement = 4096;
    forEachToken(statement, [&](const StatementToken& token) {
        if (starts.size() == starts.capacity() && statement.size() > kLongStatement)
            starts.reserve(starts.size() + countTokens(statement.substr(token.begin)));
        starts.push_back(static_cast<std::uint32_t>(token.begin));
    });
}

std::vector<TokenSpan> splitArguments(TokenSpan tokens) {
    // The parentheses that are closed later, found first so that one left
    // open cannot hide the commas after it.
    std::vector<bool> closed(tokens.size(), false);
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (isSymbol(tokens[i], '(')) {
            open.push_back(i);
        } else if (isSymbol(tokens[i], ')') && !open.empty()) {
            closed[open.back()] = true;
            open.pop_back();
        }
    }
    std::vector<TokenSpan> arguments;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const StatementToken token = tokens[i];
        if (token.kind != Kind::Symbol) continue;
        if (token.text == "(" && closed[i])
            ++depth;
        else if (token.text == ")" && depth > 0)
            --depth;
        else if (token.text == "," && depth == 0) {
            arguments.push_back(tokens.subspan(start, i - start));
            start = i + 1;
        }
    }
    arguments.push_back(tokens.subspan(start));
    return arguments;
}

std::vector<TokenSpan> splitHandleArguments(TokenSpan tokens) {
    auto arguments = splitArguments(tokens);
    const TokenSpan first = arguments.front();
    if (first.size() > 1 && first[0].kind == Kind::Handle) {
        arguments.front() = first.first(1);
        arguments.insert(arguments.begin() + 1, first.subspan(1));
    }
    return arguments;
}

std::string_view sourceOf(std::string_view statement, TokenSpan argument) {
    if (argument.empty()) return {};
    return statement.substr(argument.front().begin, argument.back().end - argument.front().begin);
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return lower;
}

bool isWord(const StatementToken& token, std::string_view lowerWord) {
    if (token.kind != Kind::Word || token.text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < lowerWord.size(); ++i) {
        char c = token.text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != lowerWord[i]) return false;
    }
    return true;
}

bool isSymbol(const StatementToken& token, char symbol) {
    return token.kind == Kind::Symbol && token.text[0] == symbol;
}

}  // namespace zrn
