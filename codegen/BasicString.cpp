#include "BasicString.h"

#include "TextAppend.h"

namespace zrn {

namespace {

constexpr std::string_view kQuoteCharacter = "chr$(34)";

}  // namespace

std::string basicString(std::string_view text) {
    size_t quote = text.find('"');
    if (quote == std::string_view::npos) return joined("\"", text, "\"");

    std::string expression;
    const auto appendTerm = [&expression](std::string_view term) {
        if (!expression.empty()) expression += " + ";
        expression += term;
    };
    size_t start = 0;
    for (; quote != std::string_view::npos; quote = text.find('"', start)) {
        if (quote > start) appendTerm(joined("\"", text.substr(start, quote - start), "\""));
        appendTerm(kQuoteCharacter);
        start = quote + 1;
    }
    if (start < text.size()) appendTerm(joined("\"", text.substr(start), "\""));
    return expression;
}

}  // namespace zrn
