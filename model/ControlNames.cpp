#include "ControlNames.h"

#include <algorithm>
#include <array>

#include "NumberText.h"

namespace zrn {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = lower(c);
    return lowered;
}

// A kind's statement word followed by digits only, letter case aside.
bool hasRunningNameForm(std::string_view text) {
    for (const auto& info : controlKinds()) {
        const std::string_view word = info.statement;
        if (text.size() <= word.size() || !sameNameIgnoringCase(text.substr(0, word.size()), word)) continue;
        const std::string_view number = text.substr(word.size());
        if (std::all_of(number.begin(), number.end(), isDigit)) return true;
    }
    return false;
}

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string runningName(const Design& design, size_t position) {
    const ControlKind kind = design.controls[position].kind;
    long long number = 0;
    for (size_t i = 0; i <= position; ++i)
        if (design.controls[i].kind == kind) ++number;
    return std::string(kindInfo(kind).statement) + integerText(number);
}

std::string generatedName(const Design& design, size_t position) {
    const std::string& own = design.controls[position].name;
    return own.empty() ? runningName(design, position) : own;
}

std::vector<std::string> generatedNames(const Design& design) {
    std::vector<std::string> names;
    names.reserve(design.controls.size());
    std::array<long long, kControlKindCount> counts{};
    for (const auto& control : design.controls) {
        const long long number = ++counts[static_cast<size_t>(kindOrdinal(control.kind))];
        names.push_back(control.name.empty() ? std::string(kindInfo(control.kind).statement) + integerText(number)
                                             : control.name);
    }
    return names;
}

size_t positionOf(const Design& design, ControlKind kind, int index) {
    const auto found = std::find_if(design.controls.begin(), design.controls.end(),
                                    [&](const PlacedControl& c) { return c.kind == kind && c.index == index; });
    return static_cast<size_t>(found - design.controls.begin());
}

std::string nameFormRefusal(std::string_view text) {
    if (text.empty()) return "a name cannot be empty";
    if (!isLetter(text.front())) return "a name starts with a letter";
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isLetter(c) || isDigit(c); }))
        return "a name holds only letters and digits";
    if (text.size() > kMostNameCharacters) return "a name holds at most 40 letters and digits";
    return {};
}

std::string controlNameRefusal(const Design& design, size_t position, std::string_view text) {
    return NameRegister(design).refusal(position, text);
}

NameRegister::NameRegister(const Design& design) : names_(generatedNames(design)) {
    runningNames_.reserve(names_.size());
    std::array<long long, kControlKindCount> counts{};
    for (size_t i = 0; i < names_.size(); ++i) {
        const ControlKind kind = design.controls[i].kind;
        runningNames_.push_back(std::string(kindInfo(kind).statement) +
                                integerText(++counts[static_cast<size_t>(kindOrdinal(kind))]));
        ++taken_[lowerCase(names_[i])];
    }
}

std::string NameRegister::refusal(size_t position, std::string_view text) const {
    if (text.empty() || sameNameIgnoringCase(text, runningNames_[position])) return {};
    if (auto form = nameFormRefusal(text); !form.empty()) return form;
    if (hasRunningNameForm(text)) return "a kind's word with a number is kept for the running names";
    const std::string lower = lowerCase(text);
    const auto found = taken_.find(lower);
    const int others = found == taken_.end() ? 0 : found->second - (lowerCase(names_[position]) == lower ? 1 : 0);
    if (others == 0) return {};
    for (size_t i = 0; i < names_.size(); ++i)
        if (i != position && lowerCase(names_[i]) == lower) return "another control is named " + names_[i];
    return {};
}

void NameRegister::name(Design& design, size_t position, std::string_view text) {
    std::string stored = sameNameIgnoringCase(text, runningNames_[position]) ? std::string() : std::string(text);
    --taken_[lowerCase(names_[position])];
    names_[position] = stored.empty() ? runningNames_[position] : stored;
    ++taken_[lowerCase(names_[position])];
    design.controls[position].name = std::move(stored);
}

std::string storedName(const Design& design, size_t position, std::string_view text) {
    return sameNameIgnoringCase(text, runningName(design, position)) ? std::string() : std::string(text);
}

bool setControlName(Design& design, ControlKind kind, int index, std::string_view text) {
    const size_t position = positionOf(design, kind, index);
    if (position == design.controls.size() || !controlNameRefusal(design, position, text).empty()) return false;
    std::string name = storedName(design, position, text);
    if (design.controls[position].name == name) return false;
    design.controls[position].name = std::move(name);
    return true;
}

bool setWindowHandle(Design& design, std::string_view text) {
    const std::string handle(text.empty() ? kDefaultHandle : text);
    if (!nameFormRefusal(handle).empty() || design.handle == handle) return false;
    design.handle = handle;
    return true;
}

}  // namespace zrn
