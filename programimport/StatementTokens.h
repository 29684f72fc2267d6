#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zrn {

struct StatementToken {
    enum class Kind {
        Word,    // a keyword or variable name: letters, digits, "." and "_", maybe "$" last
        Number,  // digits with an optional fraction
        String,  // a string literal; text is what lies between the quotes
        Handle,  // "#" and the name after it, dots included: "#main.ok"
        Label,   // a branch label, brackets included: "[quit]"
        Symbol,  // any other single character
    };
    Kind kind = Kind::Symbol;
    std::string_view text;
    size_t begin = 0;  // where the token starts and ends in the statement
    size_t end = 0;
};

// The token that starts at begin in a statement (begin is not a blank).
StatementToken tokenAt(std::string_view statement, size_t begin);

// Bytes between tokens; a line feed ends a line instead.
bool isBlank(char c);

// Hands each token of a statement to take, in order, keeping none.
template <typename Take>
void forEachToken(std::string_view statement, Take take) {
    size_t p = 0;
    while (p < statement.size()) {
        if (isBlank(statement[p])) {
            ++p;
            continue;
        }
        const StatementToken token = tokenAt(statement, p);
        take(token);
        p = token.end;
    }
}

// Where each token of a statement starts, in order. A token is kept as its
// start alone and read again from the text when asked for, so that a
// statement of millions of one-character tokens takes four bytes for each.
using TokenStarts = std::vector<std::uint32_t>;

// Reads a statement's tokens the way Liberty BASIC does: blanks between them
// are optional (textbox#w.t, open"x"for window as#w), and a string without
// its closing quote runs to the statement's end. starts is filled again,
// its storage reused (reserve it for the most tokens a statement of the
// program has, so that it never grows by doubling past what is needed).
// Statements are at most a program file long, far below 4 GB.
void tokenize(std::string_view statement, TokenStarts& starts);
// How many tokens a statement has.
size_t countTokens(std::string_view statement);

// Some consecutive tokens of a statement, read from its text on demand.
class TokenSpan {
public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = StatementToken;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = StatementToken;

        Iterator() = default;
        Iterator(std::string_view statement, const std::uint32_t* start) : statement_(statement), start_(start) {}
        StatementToken operator*() const { return tokenAt(statement_, *start_); }
        StatementToken operator[](difference_type n) const { return tokenAt(statement_, start_[n]); }
        Iterator& operator++() {
            ++start_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++start_;
            return was;
        }
        Iterator& operator--() {
            --start_;
            return *this;
        }
        Iterator operator--(int) {
            Iterator was = *this;
            --start_;
            return was;
        }
        Iterator& operator+=(difference_type n) {
            start_ += n;
            return *this;
        }
        Iterator& operator-=(difference_type n) {
            start_ -= n;
            return *this;
        }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.start_ - b.start_; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.start_ == b.start_; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.start_ <=> b.start_; }

    private:
        std::string_view statement_;
        const std::uint32_t* start_ = nullptr;
    };

    TokenSpan() = default;
    TokenSpan(std::string_view statement, std::span<const std::uint32_t> starts)
        : statement_(statement), starts_(starts) {}

    size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    StatementToken operator[](size_t i) const { return tokenAt(statement_, starts_[i]); }
    StatementToken front() const { return (*this)[0]; }
    StatementToken back() const { return (*this)[size() - 1]; }
    TokenSpan subspan(size_t offset, size_t count = std::dynamic_extent) const {
        return {statement_, starts_.subspan(offset, count)};
    }
    TokenSpan first(size_t count) const { return {statement_, starts_.first(count)}; }
    Iterator begin() const { return {statement_, starts_.data()}; }
    Iterator end() const { return {statement_, starts_.data() + starts_.size()}; }
    std::string_view statement() const { return statement_; }

private:
    std::string_view statement_;
    std::span<const std::uint32_t> starts_;
};

// The comma-separated arguments of a token list; commas inside parentheses
// do not separate, but a "(" that is never closed does not open anything (the
// array shorthand "names$(, [pick], 10, ..."). An empty argument is an empty
// span.
std::vector<TokenSpan> splitArguments(TokenSpan tokens);
// The same for what follows a statement's word when it starts with a handle:
// the handle is an argument of its own even when no comma follows it
// (button #w.ok "OK", [ok], ...).
std::vector<TokenSpan> splitHandleArguments(TokenSpan tokens);

// The statement text an argument was written as, blanks around it trimmed.
std::string_view sourceOf(std::string_view statement, TokenSpan argument);

// What a keyword, a variable or a handle is made of after its first letter
// (a variable may also end in "$").
bool isNameCharacter(char c);

std::string lowerAscii(std::string_view text);
bool isWord(const StatementToken& token, std::string_view lowerWord);
bool isSymbol(const StatementToken& token, char symbol);

}  // namespace zrn
