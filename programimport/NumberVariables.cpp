#include "NumberVariables.h"

#include <algorithm>

#include "model/ControlKind.h"

namespace zrn {

namespace {

using Kind = StatementToken::Kind;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Statements that write no variable of their own accord (a function called
// in them still may).
bool leavesVariables(std::string_view lowerWord) {
    return kindFromStatement(lowerWord) ||
           isOneOf(lowerWord,
                   {"print",     "nomainwin", "wait",  "goto",     "open",      "close",   "menu", "popupmenu",
                    "stylebits", "notice",    "cls",   "beep",     "timer",     "return",  "exit", "else",
                    "case",      "dim",       "trace", "playwave", "unloadbmp", "loadbmp", "scan"});
}

bool isLabelDefinition(TokenSpan tokens) { return tokens.size() == 1 && tokens[0].kind == Kind::Label; }

// "[name]" inside a text, as in "trapclose [quit]" or "when leftButtonUp [click]".
void addLabelsIn(std::string_view text, std::unordered_set<std::string>& labels) {
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open);
        if (close == std::string_view::npos) return;
        labels.insert(lowerAscii(text.substr(open, close - open + 1)));
    }
}

}  // namespace

size_t NumberVariables::learn(const ProgramStatement& statement) {
    if (statement.comment) return 0;
    size_t count = 0;
    bool global = false;
    // A label alone is a definition, not a jump: the first token waits for
    // a second one.
    std::optional<StatementToken> leadingLabel;
    const auto noteJump = [this](const StatementToken& token) {
        if (token.kind == Kind::Label)
            jumpedTo_.insert(lowerAscii(token.text));
        else if (token.kind == Kind::String)
            addLabelsIn(token.text, jumpedTo_);
    };
    StatementToken first;
    forEachToken(statement.text, [&](const StatementToken& token) {
        ++count;
        if (count == 1) {
            first = token;
            global = isWord(token, "global");
            if (token.kind == Kind::Label)
                leadingLabel = token;
            else
                noteJump(token);
            return;
        }
        if (leadingLabel) {
            noteJump(*leadingLabel);
            leadingLabel.reset();
        }
        noteJump(token);
        if (count == 2 && isWord(first, "function")) functions_.insert(lowerAscii(token.text));
        if (global && token.kind == Kind::Word) globals_.insert(std::string(token.text));
    });
    return count;
}

NumberBindings NumberVariables::read(const ProgramStatement& statement, TokenSpan tokens) {
    NumberBindings used;
    if (tokens.empty()) return used;
    if (certain(statement) && !known_.empty()) {
        for (const StatementToken token : tokens) {
            if (token.kind != Kind::Word) continue;
            const auto found = known_.find(numberVariable(token.text));
            if (found != known_.end()) used.insert(*found);
        }
    }
    if (isLabelDefinition(tokens)) {
        if (jumpedTo_.contains(lowerAscii(tokens[0].text))) forgetAll();
        return used;
    }
    forgetAnswers(tokens);
    if (callsFunction(tokens)) forgetWords(tokens);
    if (tokens[0].kind == Kind::Word) applyStatement(statement, tokens, lowerAscii(tokens[0].text));
    return used;
}

bool NumberVariables::certain(const ProgramStatement& statement) const {
    return blockDepth_ == 0 && statement.line != conditionalLine_;
}

bool NumberVariables::callsFunction(TokenSpan tokens) const {
    if (functions_.empty()) return false;
    for (size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i].kind == Kind::Word && isSymbol(tokens[i + 1], '(') &&
            functions_.contains(lowerAscii(tokens[i].text)))
            return true;
    return false;
}

void NumberVariables::applyStatement(const ProgramStatement& statement, TokenSpan tokens, std::string_view word) {
    const std::string secondWord = tokens.size() > 1 ? lowerAscii(tokens[1].text) : "";
    const std::string_view second = secondWord;
    if (word == "let") {
        assign(statement, tokens.subspan(1));
    } else if (tokens.size() > 1 && isSymbol(tokens[1], '=')) {
        assign(statement, tokens);
    } else if (word == "sub" || word == "function" || (word == "end" && (second == "sub" || second == "function"))) {
        forgetAll();
        blockDepth_ = 0;
    } else if (word == "end" && (second == "if" || second == "select")) {
        blockDepth_ = std::max(blockDepth_ - 1, 0);
    } else if (word == "if" && isWord(tokens.back(), "then")) {
        ++blockDepth_;
    } else if (word == "if") {
        // What follows THEN on its line runs only sometimes.
        conditionalLine_ = statement.line;
        forgetWords(tokens);
        if (std::any_of(tokens.begin(), tokens.end(), [](const auto& token) { return isWord(token, "gosub"); }))
            forgetAll();
    } else if (isOneOf(word, {"for", "while", "do", "select"})) {
        ++blockDepth_;
        forgetWords(tokens);
    } else if (isOneOf(word, {"next", "wend", "loop"})) {
        blockDepth_ = std::max(blockDepth_ - 1, 0);
    } else if (word == "gosub") {
        forgetAll();
    } else if (word != "end" && !leavesVariables(word)) {
        forgetWords(tokens);
    }
}

void NumberVariables::assign(const ProgramStatement& statement, TokenSpan tokens) {
    if (tokens.size() < 2 || tokens[0].kind != Kind::Word || !isSymbol(tokens[1], '=')) {
        forgetWords(tokens);
        return;
    }
    const std::string name = numberVariable(tokens[0].text);
    if (!certain(statement) || globals_.contains(std::string(tokens[0].text))) {
        known_.erase(name);
        return;
    }
    const NumberValue value = evaluateNumber(tokens.subspan(2), known_);
    if (value.value)
        known_[name] = value;
    else
        known_.erase(name);
}

void NumberVariables::forgetAll() {
    // A fresh table rather than clear(), whose cost follows the buckets the
    // table once grew to.
    if (!known_.empty()) known_ = NumberBindings();
}

void NumberVariables::forgetWords(TokenSpan tokens) {
    if (known_.empty()) return;
    for (const StatementToken token : tokens)
        if (token.kind == Kind::Word) known_.erase(numberVariable(token.text));
}

// A command that asks ("selection? pick", "!contents? text$") answers into the
// variables named after its "?".
void NumberVariables::forgetAnswers(TokenSpan tokens) {
    if (known_.empty()) return;
    for (const StatementToken token : tokens) {
        if (token.kind != Kind::String) continue;
        const size_t asked = token.text.find('?');
        if (asked == std::string_view::npos) continue;
        const std::string_view answers = token.text.substr(asked + 1);
        TokenStarts starts;
        tokenize(answers, starts);
        forgetWords(TokenSpan(answers, starts));
    }
}

}  // namespace zrn
