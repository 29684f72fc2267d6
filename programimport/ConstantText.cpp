#include "ConstantText.h"

#include "NumberExpression.h"
#include "text/Cp1252.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

// chr$(n) at the start of tokens: the character and how many tokens it took.
std::optional<std::pair<std::string, size_t>> character(TokenSpan tokens) {
    if (tokens.size() < 3 || !isWord(tokens[0], "chr$") || !isSymbol(tokens[1], '(')) return std::nullopt;
    size_t depth = 0;
    for (size_t i = 1; i < tokens.size(); ++i) {
        if (isSymbol(tokens[i], '(')) ++depth;
        if (isSymbol(tokens[i], ')') && --depth == 0) {
            const auto code = evaluateNumber(tokens.subspan(2, i - 2)).value;
            if (!code || *code < 1 || *code > 255) return std::nullopt;
            return std::pair(cp1252ToUtf8(std::string(1, static_cast<char>(static_cast<int>(*code)))), i + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> constantText(TokenSpan expression) {
    std::string text;
    size_t i = 0;
    while (true) {
        if (i < expression.size() && expression[i].kind == Kind::String) {
            text += expression[i].text;
            ++i;
        } else if (const auto piece = character(expression.subspan(i))) {
            text += piece->first;
            i += piece->second;
        } else {
            return std::nullopt;
        }
        if (i == expression.size()) return text;
        if (!isSymbol(expression[i], '+')) return std::nullopt;
        ++i;
    }
}

}  // namespace zrn
