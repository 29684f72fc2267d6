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
    static constexpr std::string_view kWords[] = {"print",   "input",     "line", "close", "lprint",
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

ProgramScan::ProgramScan(std::string_view program) : program_(program) {
    NumberVariables numbers;
    size_t mostTokens = 0;
    forEachStatement(program, [&](const ProgramStatement& statement) {
        mostTokens = std::max(mostTokens, numbers.learn(statement));
    });
    TokenStarts starts;
    starts.reserve(mostTokens);
    forEachStatement(program, [&](const ProgramStatement& statement) {
        current_ = &statement;
        currentKept_.reset();
        if (!statement.comment) {
            tokenize(statement.text, starts);
            const TokenSpan tokens(statement.text, starts);
            scan(statement, tokens, numbers.read(statement, tokens));
            return;
        }
        // Comments only matter in the colour section, where the program
        // records colours it does not set.
        if (inColorSection_)
            tokenize(statement.text, starts);
        else
            starts.clear();
        scan(statement, TokenSpan(statement.text, starts), {});
    });
    current_ = nullptr;
    stopCollecting();
}

ScannedStatement ProgramScan::statement(size_t kept) const {
    const Kept& found = kept_[kept];
    ProgramStatement statement;
    statement.line = found.line;
    statement.text =
        found.joined ? std::string_view(joinedTexts_[found.begin]) : program_.substr(found.begin, found.size);
    statement.comment = found.comment;
    statement.joined = found.joined;
    statement.lineStart = found.lineStart;
    statement.textStart = found.textStart;
    return statement;
}

size_t ProgramScan::programOffset(size_t kept, size_t offset) const {
    return zrn::programOffset(program_, statement(kept), offset);
}

TokenSpan ProgramScan::tokens(size_t kept) const {
    const std::string_view text = statement(kept).text;
    auto [found, added] = tokenStarts_.try_emplace(kept);
    if (added) tokenize(text, found->second);
    return TokenSpan(text, found->second);
}

const NumberBindings& ProgramScan::numbersAt(size_t kept) const {
    static const NumberBindings kNone;
    const auto found = numbers_.find(kept);
    return found == numbers_.end() ? kNone : found->second;
}

BranchPopup ProgramScan::popupOf(std::string_view branch) const {
    const bool label = !branch.empty() && branch.front() == '[';
    const auto& branches = label ? labels_ : subs_;
    const auto found = branches.find(lowerAscii(branch));
    if (found == branches.end()) return {};
    return {true, found->second};
}

size_t ProgramScan::keep() {
    if (currentKept_) return *currentKept_;
    Kept kept;
    kept.line = current_->line;
    kept.comment = current_->comment;
    kept.joined = current_->joined;
    kept.lineStart = static_cast<std::uint32_t>(current_->lineStart);
    kept.textStart = static_cast<std::uint32_t>(current_->textStart);
    if (kept.joined) {
        kept.begin = static_cast<std::uint32_t>(joinedTexts_.size());
        joinedTexts_.emplace_back(current_->text);
    } else {
        kept.begin = static_cast<std::uint32_t>(current_->text.data() - program_.data());
        kept.size = static_cast<std::uint32_t>(current_->text.size());
    }
    kept_.push_back(kept);
    currentKept_ = kept_.size() - 1;
    return *currentKept_;
}

void ProgramScan::watchBranch(std::optional<size_t>& popup) { openBranches_.push_back(&popup); }

void ProgramScan::endBranches(std::optional<size_t> popupmenu) {
    for (std::optional<size_t>* popup : openBranches_) *popup = popupmenu;
    openBranches_.clear();
}

void ProgramScan::scan(const ProgramStatement& statement, TokenSpan tokens, NumberBindings numbers) {
    if (tokens.empty()) return;
    if (statement.comment) {
        if (tokens.size() > 1 && isSymbol(tokens[1], '=')) noteAssignment(tokens, numbers);
        return;
    }
    const StatementToken first = tokens.front();
    if (first.kind == Kind::Label && tokens.size() == 1) {
        const std::string label = lowerAscii(first.text);
        if (const auto [added, isNew] = labels_.try_emplace(label); isNew) watchBranch(added->second);
        inColorSection_ = label == "[initcolors]";
        return;
    }
    if (first.kind == Kind::Handle) {
        command(first.text);
        return;
    }
    if (first.kind != Kind::Word) return;
    const std::string lowered = lowerAscii(first.text);
    const std::string_view word = lowered;
    if (word == "wait" || word == "end")
        endBranches(std::nullopt);
    else if (word == "popupmenu" && !openBranches_.empty())
        endBranches(keep());
    if (word == "let") {
        noteAssignment(tokens.subspan(1), numbers);
    } else if (tokens.size() > 1 && isSymbol(tokens[1], '=')) {
        noteAssignment(tokens, numbers);
    } else if (word == "wait") {
        stopCollecting();
    } else if (word == "open") {
        open(tokens);
    } else if (word == "sub" && tokens.size() > 1 && tokens[1].kind == Kind::Word) {
        if (const auto [added, isNew] = subs_.try_emplace(lowerAscii(tokens[1].text)); isNew)
            watchBranch(added->second);
    } else if (word == "print" && tokens.size() > 1 && tokens[1].kind == Kind::Handle) {
        command(tokens[1].text);
    } else if (word == "if") {
        noteConditionalControl(tokens);
    } else if (tokens.size() > 1 && tokens[1].kind == Kind::Handle) {
        const bool controlHandle = tokens[1].text.find('.') != std::string_view::npos;
        if (kindFromStatement(word) || word == "menu" || (controlHandle && !isCommandWord(word))) {
            const size_t kept = addPending(tokens[1].text, false);
            if (!numbers.empty()) numbers_[kept] = std::move(numbers);
        }
    }
}

size_t ProgramScan::addPending(std::string_view handle, bool conditional) {
    for (auto& window : windowsOf(lowerAscii(handle))) pendingFor_[std::move(window)].push_back(pending_.size());
    const size_t kept = keep();
    pending_.push_back({kept, false, conditional});
    return kept;
}

// "if ready then button #w.go, ...": a control the window has only sometimes.
void ProgramScan::noteConditionalControl(TokenSpan tokens) {
    for (size_t t = 1; t + 2 < tokens.size(); ++t) {
        if (!isWord(tokens[t], "then") && !isWord(tokens[t], "else")) continue;
        const StatementToken& handle = tokens[t + 2];
        if (tokens[t + 1].kind == Kind::Word && kindFromStatement(lowerAscii(tokens[t + 1].text)) &&
            handle.kind == Kind::Handle && handle.text.find('.') != std::string_view::npos)
            addPending(handle.text, true);
    }
}

void ProgramScan::noteAssignment(TokenSpan tokens, NumberBindings& numbers) {
    if (tokens.size() < 2 || tokens[0].kind != Kind::Word || !isSymbol(tokens[1], '=')) return;
    const std::string name = lowerAscii(tokens[0].text);
    const bool comment = current_->comment;
    if (!comment && (name == "windowwidth" || name == "windowheight")) {
        const size_t kept = keep();
        (name == "windowwidth" ? inForce_.width : inForce_.height) = kept;
        inForceChanged_ = true;
        if (!numbers.empty()) numbers_[kept] = std::move(numbers);
    }
    const auto color = std::find(kColorVariables.begin(), kColorVariables.end(), name);
    if (color != kColorVariables.end()) {
        inForce_.colors[static_cast<size_t>(color - kColorVariables.begin())] = keep();
        inForceChanged_ = true;
    }
}

void ProgramScan::open(TokenSpan tokens) {
    for (size_t f = 1; f + 3 < tokens.size(); ++f) {
        if (!isWord(tokens[f], "for") || !isWord(tokens[f + 2], "as") || tokens[f + 3].kind != Kind::Handle) continue;
        const auto type = windowType(lowerAscii(tokens[f + 1].text));
        if (tokens[f + 1].kind != Kind::Word || !type) return;
        ScannedWindow window;
        window.open = keep();
        window.handle = std::string(tokens[f + 3].text);
        window.type = *type;
        window.captionEnd = f;
        if (inForceChanged_) settings_.push_back(inForce_);
        inForceChanged_ = false;
        window.settings = settings_.size() - 1;
        const std::string handle = lowerAscii(window.handle);
        // Set-up statements wait for the open of their window; they belong
        // to the next one with that handle.
        if (const auto waiting = pendingFor_.find(handle); waiting != pendingFor_.end()) {
            for (const size_t entry : waiting->second) {
                if (pending_[entry].taken) continue;
                pending_[entry].taken = true;
                (pending_[entry].conditional ? window.conditionalSetup : window.setup)
                    .push_back(pending_[entry].statement);
            }
            pendingFor_.erase(waiting);
        }
        windows_.push_back(std::move(window));
        windows_.back().commandsFrom = commandLog_.size();
        collecting_.push_back(windows_.size() - 1);
        return;
    }
}

void ProgramScan::command(std::string_view handle) {
    if (collecting_.empty()) return;
    const size_t kept = keep();
    // The handle as it stands in the kept text, which outlives the statement.
    const size_t at = static_cast<size_t>(handle.data() - current_->text.data());
    commandLog_.push_back({kept, statement(kept).text.substr(at, handle.size())});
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
