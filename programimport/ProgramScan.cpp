#include "ProgramScan.h"

#include <algorithm>

#include "NumberVariables.h"
#include "model/ControlKind.h"
#include "model/WindowTypes.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

// Statements that name a control's handle without making a control.
bool isCommandWord(std::string_view lowerWord) {
    static constexpr std::string_view kWords[] = {"print", "input", "line",  "close", "lprint",
                                                  "gettrim", "maphandle", "call", "gosub", "goto"};
    return std::find(std::begin(kWords), std::end(kWords), lowerWord) != std::end(kWords);
}

// A type's base word and its suffixes in order, "graphics_nsb_nf" as
// {"graphics", "nf", "nsb"}.
std::vector<std::string_view> typeParts(std::string_view type) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = type.find('_', start);
        parts.push_back(type.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::sort(parts.begin() + 1, parts.end());
    return parts;
}

// Liberty BASIC takes a type's suffixes in any order: graphics_nsb_nf is
// graphics_nf_nsb.
std::optional<std::string_view> windowType(std::string_view lowerType) {
    const auto parts = typeParts(lowerType);
    for (const std::string_view type : kWindowTypes)
        if (typeParts(type) == parts) return type;
    return std::nullopt;
}

bool belongsTo(std::string_view lowerHandle, std::string_view lowerWindow) {
    return lowerHandle == lowerWindow ||
           (lowerHandle.size() > lowerWindow.size() && lowerHandle.substr(0, lowerWindow.size()) == lowerWindow &&
            lowerHandle[lowerWindow.size()] == '.');
}

// The handles of the windows a handle may belong to: itself ("#main") and
// each part before a "." ("#main" of "#main.ok"). Window handles with more
// dots than any program writes are not looked for, so that a hostile handle
// of many dots is not read over and over.
std::vector<std::string> windowsOf(const std::string& lowerHandle) {
    constexpr size_t kMostDots = 8;
    std::vector<std::string> handles{lowerHandle};
    for (size_t dot = lowerHandle.find('.'); dot != std::string::npos && handles.size() <= kMostDots;
         dot = lowerHandle.find('.', dot + 1))
        handles.push_back(lowerHandle.substr(0, dot));
    return handles;
}

}  // namespace

ProgramScan::ProgramScan(std::string_view program) : statements_(splitStatements(program)) {
    tokens_.resize(statements_.size());
    for (size_t i = 0; i < statements_.size(); ++i)
        if (!statements_[i].comment) tokens_[i] = tokenize(statements_[i].text);
    NumberVariables numbers(statements_, tokens_);
    for (size_t i = 0; i < statements_.size(); ++i) {
        if (!statements_[i].comment) {
            scan(i, numbers.read(statements_[i], tokens_[i]));
            continue;
        }
        // Comments only matter in the colour section, where the program
        // records colours it does not set.
        if (inColorSection_) tokens_[i] = tokenize(statements_[i].text);
        scan(i, {});
    }
    stopCollecting();
}

const NumberBindings& ProgramScan::numbersAt(size_t statement) const {
    static const NumberBindings kNone;
    const auto found = numbers_.find(statement);
    return found == numbers_.end() ? kNone : found->second;
}

std::optional<size_t> ProgramScan::labelStatement(std::string_view label) const {
    const auto found = labels_.find(lowerAscii(label));
    if (found == labels_.end()) return std::nullopt;
    return found->second;
}

std::optional<size_t> ProgramScan::subStatement(std::string_view name) const {
    const auto found = subs_.find(lowerAscii(name));
    if (found == subs_.end()) return std::nullopt;
    return found->second;
}

void ProgramScan::scan(size_t statement, NumberBindings numbers) {
    const TokenSpan tokens = tokens_[statement];
    if (tokens.empty()) return;
    if (statements_[statement].comment) {
        if (tokens.size() > 1 && isSymbol(tokens[1], '=')) noteAssignment(statement, tokens, numbers);
        return;
    }
    const StatementToken& first = tokens.front();
    if (first.kind == Kind::Label && tokens.size() == 1) {
        const std::string label = lowerAscii(first.text);
        labels_.try_emplace(label, statement);
        inColorSection_ = label == "[initcolors]";
        return;
    }
    if (first.kind == Kind::Handle) {
        command(statement, first.text);
        return;
    }
    if (first.kind != Kind::Word) return;
    const std::string word = lowerAscii(first.text);
    if (word == "let") {
        noteAssignment(statement, tokens.subspan(1), numbers);
    } else if (tokens.size() > 1 && isSymbol(tokens[1], '=')) {
        noteAssignment(statement, tokens, numbers);
    } else if (word == "wait") {
        stopCollecting();
    } else if (word == "open") {
        open(statement, tokens);
    } else if (word == "sub" && tokens.size() > 1 && tokens[1].kind == Kind::Word) {
        subs_.try_emplace(lowerAscii(tokens[1].text), statement);
    } else if (word == "print" && tokens.size() > 1 && tokens[1].kind == Kind::Handle) {
        command(statement, tokens[1].text);
    } else if (tokens.size() > 1 && tokens[1].kind == Kind::Handle) {
        const bool controlHandle = tokens[1].text.find('.') != std::string_view::npos;
        if (kindFromStatement(word) || word == "menu" || (controlHandle && !isCommandWord(word))) {
            for (auto& window : windowsOf(lowerAscii(tokens[1].text)))
                pendingFor_[std::move(window)].push_back(pending_.size());
            pending_.push_back({statement});
            if (!numbers.empty()) numbers_[statement] = std::move(numbers);
        }
    }
}

void ProgramScan::noteAssignment(size_t statement, TokenSpan tokens, NumberBindings& numbers) {
    if (tokens.size() < 2 || tokens[0].kind != Kind::Word || !isSymbol(tokens[1], '=')) return;
    const std::string name = lowerAscii(tokens[0].text);
    const bool comment = statements_[statement].comment;
    if (!comment && (name == "windowwidth" || name == "windowheight")) {
        (name == "windowwidth" ? width_ : height_) = statement;
        if (!numbers.empty()) numbers_[statement] = std::move(numbers);
    }
    const auto color = std::find(kColorVariables.begin(), kColorVariables.end(), name);
    if (color != kColorVariables.end()) colors_[static_cast<size_t>(color - kColorVariables.begin())] = statement;
}

void ProgramScan::open(size_t statement, TokenSpan tokens) {
    for (size_t f = 1; f + 3 < tokens.size(); ++f) {
        if (!isWord(tokens[f], "for") || !isWord(tokens[f + 2], "as") || tokens[f + 3].kind != Kind::Handle)
            continue;
        const auto type = windowType(lowerAscii(tokens[f + 1].text));
        if (tokens[f + 1].kind != Kind::Word || !type) return;
        ScannedWindow window;
        window.open = statement;
        window.handle = std::string(tokens[f + 3].text);
        window.type = std::string(*type);
        window.captionEnd = f;
        window.width = width_;
        window.height = height_;
        window.colors = colors_;
        const std::string handle = lowerAscii(window.handle);
        // Set-up statements wait for the open of their window; they belong
        // to the next one with that handle.
        if (const auto waiting = pendingFor_.find(handle); waiting != pendingFor_.end()) {
            for (const size_t entry : waiting->second) {
                if (pending_[entry].taken) continue;
                pending_[entry].taken = true;
                window.setup.push_back(pending_[entry].statement);
            }
            pendingFor_.erase(waiting);
        }
        windows_.push_back(std::move(window));
        windows_.back().commandsFrom = commandLog_.size();
        collecting_.push_back(windows_.size() - 1);
        return;
    }
}

void ProgramScan::command(size_t statement, std::string_view handle) {
    if (!collecting_.empty()) commandLog_.push_back({statement, handle});
}

void ProgramScan::stopCollecting() {
    for (const size_t w : collecting_) windows_[w].commandsTo = commandLog_.size();
    collecting_.clear();
}

std::vector<size_t> ProgramScan::commandsOf(const ScannedWindow& window) const {
    const std::string lowerWindow = lowerAscii(window.handle);
    std::vector<size_t> commands;
    for (size_t i = window.commandsFrom; i < window.commandsTo; ++i)
        if (belongsTo(lowerAscii(commandLog_[i].handle), lowerWindow)) commands.push_back(commandLog_[i].statement);
    return commands;
}

}  // namespace zrn
