#include "ReferenceRenames.h"

#include <unordered_map>

namespace zrn {

namespace {

bool isWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::string withNamesChanged(std::string_view text, const NameChanges& changes) {
    if (changes.empty()) return std::string(text);
    std::unordered_map<std::string, std::string_view> controls;
    for (const auto& renamed : changes.controls) controls.emplace(lowerCase(renamed.from), renamed.to);
    const std::string handleFrom = lowerCase(changes.handleFrom);

    std::string changed;
    changed.reserve(text.size() + text.size() / 16);
    bool inString = false;
    bool extensionFollows = false;  // the word before was a handle and a "." stands between
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (!isWordCharacter(c)) {
            if (c == '"') inString = !inString;
            if (c == '\n') inString = false;
            if (c != '.') extensionFollows = false;
            changed += c;
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && isWordCharacter(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        const char before = at > 0 ? text[at - 1] : '\n';
        const bool isHandle = before == '#';
        const bool isExtension = extensionFollows && before == '.';
        extensionFollows = false;
        std::string_view replacement = word;
        if (isHandle) {
            if (lowerCase(word) == handleFrom) replacement = changes.handleTo;
            extensionFollows = true;
        } else if (!inString || before == '[' || isExtension) {
            if (const auto found = controls.find(lowerCase(word)); found != controls.end()) replacement = found->second;
        }
        changed += replacement;
        at = end;
    }
    return changed;
}

}  // namespace zrn
