#pragma once

#include <string>
#include <string_view>

namespace zrn {

// Appends pieces to a text in one go, without the temporaries that chains
// of "+" build; the generator assembles hundreds of thousands of them.
template <typename... Pieces>
void append(std::string& text, const Pieces&... pieces) {
    text.reserve(text.size() + (std::string_view(pieces).size() + ...));
    (text.append(std::string_view(pieces)), ...);
}

template <typename... Pieces>
std::string joined(const Pieces&... pieces) {
    std::string text;
    append(text, pieces...);
    return text;
}

}  // namespace zrn
