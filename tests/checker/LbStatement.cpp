#include "LbStatement.h"

#include <array>
#include <cctype>

namespace zrn::test {

namespace {

using Kind = LbToken::Kind;

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

constexpr std::array<std::string_view, 4> kCorners{"UL", "UR", "LL", "LR"};

}  // namespace

bool LbStatement::take(Kind kind) {
    if (!peek() || peek()->kind != kind) return false;
    ++at_;
    return true;
}

bool LbStatement::symbol(char c) {
    if (!peek() || peek()->kind != Kind::Symbol || peek()->text[0] != c) return false;
    ++at_;
    return true;
}

bool LbStatement::keyword(std::string_view word) {
    if (!peek() || peek()->kind != Kind::Word || !sameWord(peek()->text, word)) return false;
    ++at_;
    return true;
}

bool LbStatement::wordIn(std::span<const std::string_view> words) {
    for (const auto word : words)
        if (keyword(word)) return true;
    return false;
}

bool LbStatement::label() {
    if (!peek() || peek()->kind != Kind::Label) return false;
    labels_.push_back(peek()->text);
    ++at_;
    return true;
}

bool LbStatement::number() {
    const size_t start = at_;
    symbol('-');
    if (take(Kind::Number)) return true;
    at_ = start;
    return false;
}

bool LbStatement::handle(bool withExtension) {
    if (!peek() || peek()->kind != Kind::Handle) return false;
    const std::string& name = peek()->text;
    if ((name.find('.') != std::string::npos) != withExtension) return false;
    handles_.push_back(name);
    ++at_;
    return true;
}

bool LbStatement::corner() { return wordIn(kCorners); }

bool LbStatement::arrayArgument() {
    if (!peek() || peek()->kind != Kind::Word || peek()->text.back() != '$') return false;
    ++at_;
    return symbol('(') && symbol(')');
}

bool LbStatement::arrayDimension() {
    if (!peek() || peek()->kind != Kind::Word || peek()->text.back() != '$') return false;
    ++at_;
    return symbol('(') && take(Kind::Number) && symbol(')');
}

bool LbStatement::stringExpression() {
    do {
        if (take(Kind::String)) continue;
        if (keyword("chr$")) {
            if (!(symbol('(') && take(Kind::Number) && symbol(')'))) return false;
            continue;
        }
        if (!peek() || peek()->kind != Kind::Word || peek()->text.back() != '$') return false;
        ++at_;
    } while (symbol('+'));
    return true;
}

bool LbStatement::operand() {
    symbol('-');
    if (take(Kind::Number) || take(Kind::String)) return true;
    if (symbol('(')) return expression() && symbol(')');
    if (!take(Kind::Word)) return false;
    if (!symbol('(')) return true;
    do {
        if (!expression()) return false;
    } while (symbol(','));
    return symbol(')');
}

bool LbStatement::expression() {
    do {
        if (!operand()) return false;
    } while (symbol('+') || symbol('-') || symbol('*') || symbol('/'));
    return true;
}

bool LbStatement::element(char kind) {
    switch (kind) {
        case ',':
            return symbol(',');
        case 'H':
            return handle(false);
        case 'E':
            return handle(true);
        case 'S':
            return stringExpression();
        case 'L':
            return label();
        case 'C':
            return corner();
        case 'N':
            return number();
        case 'A':
            return arrayArgument();
    }
    return false;
}

bool LbStatement::shape(std::string_view pattern) {
    for (const char kind : pattern) {
        if (kind == '?') {
            if (atEnd()) return true;
        } else if (!element(kind)) {
            return false;
        }
    }
    return atEnd();
}

}  // namespace zrn::test
