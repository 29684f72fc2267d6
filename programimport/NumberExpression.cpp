#include "NumberExpression.h"

#include <cmath>

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

// Deeper nesting than any program writes; it keeps hostile input from
// exhausting the stack.
constexpr int kMaxDepth = 64;

class ExpressionReader {
public:
    ExpressionReader(TokenSpan tokens, const NumberBindings& variables) : tokens_(tokens), variables_(variables) {}

    NumberValue read() {
        const auto value = sum(0);
        if (!value || next_ != tokens_.size() || !std::isfinite(*value)) return {std::nullopt, usesDisplay_};
        return {value, usesDisplay_};
    }

private:
    // The token at next_, read from the text once however often it is asked for.
    const StatementToken& nextToken() {
        if (!readAt_ || *readAt_ != next_) {
            read_ = tokens_[next_];
            readAt_ = next_;
        }
        return read_;
    }

    bool takeSymbol(char symbol) {
        if (next_ < tokens_.size() && isSymbol(nextToken(), symbol)) {
            ++next_;
            return true;
        }
        return false;
    }

    std::optional<double> sum(int depth) {
        auto value = product(depth);
        while (value) {
            if (takeSymbol('+'))
                value = add(value, product(depth), 1);
            else if (takeSymbol('-'))
                value = add(value, product(depth), -1);
            else
                break;
        }
        return value;
    }

    static std::optional<double> add(std::optional<double> a, std::optional<double> b, int sign) {
        if (!b) return std::nullopt;
        return *a + sign * *b;
    }

    std::optional<double> product(int depth) {
        auto value = signedPower(depth);
        while (value) {
            if (takeSymbol('*')) {
                const auto factor = signedPower(depth);
                value = factor ? std::optional(*value * *factor) : std::nullopt;
            } else if (takeSymbol('/')) {
                const auto divisor = signedPower(depth);
                value = divisor && *divisor != 0 ? std::optional(*value / *divisor) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> signedPower(int depth) {
        if (depth > kMaxDepth) return std::nullopt;
        if (takeSymbol('-')) {
            const auto value = signedPower(depth + 1);
            return value ? std::optional(-*value) : std::nullopt;
        }
        if (takeSymbol('+')) return signedPower(depth + 1);
        const auto base = primary(depth);
        if (!base || !takeSymbol('^')) return base;
        const auto exponent = signedPower(depth + 1);
        if (!exponent) return std::nullopt;
        return std::pow(*base, *exponent);
    }

    std::optional<double> primary(int depth) {
        if (next_ == tokens_.size() || depth > kMaxDepth) return std::nullopt;
        const StatementToken token = nextToken();
        if (token.kind == Kind::Number) {
            ++next_;
            return std::strtod(std::string(token.text).c_str(), nullptr);
        }
        if (isWord(token, "displaywidth") || isWord(token, "displayheight")) {
            ++next_;
            usesDisplay_ = true;
            return isWord(token, "displaywidth") ? kAssumedDisplayWidth : kAssumedDisplayHeight;
        }
        if (const auto bound = variable(token)) {
            ++next_;
            usesDisplay_ = usesDisplay_ || bound->usesDisplaySize;
            return bound->value;
        }
        const bool whole = isWord(token, "int");
        if (whole) ++next_;
        if (!takeSymbol('(')) return std::nullopt;
        const auto inside = sum(depth + 1);
        if (!inside || !takeSymbol(')')) return std::nullopt;
        return whole ? std::floor(*inside) : *inside;
    }

    // A bound variable, not an array or a function of the same name.
    const NumberValue* variable(const StatementToken& token) const {
        if (token.kind != Kind::Word || variables_.empty()) return nullptr;
        if (next_ + 1 < tokens_.size() && isSymbol(tokens_[next_ + 1], '(')) return nullptr;
        const auto found = variables_.find(numberVariable(token.text));
        return found == variables_.end() ? nullptr : &found->second;
    }

    TokenSpan tokens_;
    const NumberBindings& variables_;
    size_t next_ = 0;
    StatementToken read_;
    std::optional<size_t> readAt_;
    bool usesDisplay_ = false;
};

}  // namespace

std::string numberVariable(std::string_view word) {
    if (word.size() != 11 && word.size() != 12) return std::string(word);
    std::string lower = lowerAscii(word);
    const std::string_view lowered = lower;
    return lowered == "windowwidth" || lowered == "windowheight" ? lower : std::string(word);
}

NumberValue evaluateNumber(TokenSpan expression, const NumberBindings& variables) {
    return ExpressionReader(expression, variables).read();
}

}  // namespace zrn
