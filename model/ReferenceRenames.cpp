#include "ReferenceRenames.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "model/NumberText.h"

namespace zrn {

namespace {

bool isWordCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::vector<NameReference> nameReferences(std::string_view text, const NameChanges& changes,
                                          const ReferenceScope& scope) {
    std::vector<NameReference> references;
    if (changes.empty()) return references;
    std::unordered_map<std::string, std::string_view> controls;
    for (const auto& renamed : changes.controls) controls.emplace(lowerCase(renamed.from), renamed.to);
    const std::string handleFrom = lowerCase(changes.handleFrom);
    const auto isArray = [&scope, &text](const std::string& lowerWord, size_t end) {
        return text.substr(end, 2) == "$(" &&
               std::find(scope.arrays.begin(), scope.arrays.end(), lowerWord) != scope.arrays.end();
    };

    bool inString = false;
    bool extensionFollows = false;  // the word before was a handle and a "." stands between
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (!isWordCharacter(c)) {
            if (c == '"') inString = !inString;
            if (c == '\n') inString = false;
            if (c != '.') extensionFollows = false;
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && isWordCharacter(text[end])) ++end;
        const std::string word = lowerCase(text.substr(at, end - at));
        const char before = at > 0 ? text[at - 1] : '\n';
        const bool isHandle = before == '#';
        const bool isExtension = extensionFollows && before == '.';
        extensionFollows = false;
        if (isHandle) {
            const bool ofTheWindow = word == handleFrom;
            if (ofTheWindow && changes.handleFrom != changes.handleTo)
                references.push_back({at, end, changes.handleTo});
            extensionFollows = ofTheWindow || scope.everyWord;
        } else if (before == '[' || isExtension || (!inString && (scope.everyWord || isArray(word, end)))) {
            if (const auto found = controls.find(word); found != controls.end())
                references.push_back({at, end, std::string(found->second)});
        }
        at = end;
    }
    return references;
}

std::string withNamesChanged(std::string_view text, const NameChanges& changes, const ReferenceScope& scope) {
    std::string changed;
    changed.reserve(text.size() + text.size() / 16);
    size_t at = 0;
    for (const NameReference& reference : nameReferences(text, changes, scope)) {
        changed.append(text.substr(at, reference.begin - at));
        changed += reference.to;
        at = reference.end;
    }
    changed.append(text.substr(at));
    return changed;
}

NameChanges withKeptNamesUnusedIn(NameChanges changes, std::string_view program) {
    if (changes.deleted.empty()) return changes;
    std::unordered_set<std::string> used;
    for (size_t at = 0; at < program.size();) {
        if (!isWordCharacter(program[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < program.size() && isWordCharacter(program[end])) ++end;
        used.insert(lowerCase(program.substr(at, end - at)));
        at = end;
    }
    // The names of the live controls (the deleted ones' are what is checked).
    for (const auto& renamed : changes.controls)
        if (std::none_of(changes.deleted.begin(), changes.deleted.end(),
                         [&renamed](const NameChanges::Renamed& deleted) { return deleted.from == renamed.from; }))
            used.insert(lowerCase(renamed.to));
    for (auto& deleted : changes.deleted) {
        if (!used.contains(lowerCase(deleted.to))) continue;
        const std::string before = deleted.to;
        for (long long repeat = 2; used.contains(lowerCase(deleted.to)); ++repeat)
            deleted.to = deleted.from + "Deleted" + integerText(repeat);
        used.insert(lowerCase(deleted.to));
        for (auto& renamed : changes.controls)
            if (renamed.from == deleted.from && renamed.to == before) renamed.to = deleted.to;
    }
    return changes;
}

}  // namespace zrn
