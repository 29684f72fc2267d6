#include "LbChecker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <span>

#include "LbStatement.h"
#include "LbTokenizer.h"

namespace zrn::test {

namespace {

using Kind = LbToken::Kind;

// The window types that take controls.
constexpr std::array<std::string_view, 15> kWindowTypes{
    "window",    "window_nf",       "window_popup", "dialog",          "dialog_modal",
    "dialog_nf", "dialog_nf_modal", "dialog_fs",    "dialog_nf_fs",    "dialog_popup",
    "graphics",  "graphics_fs",     "graphics_nsb", "graphics_fs_nsb", "graphics_nf_nsb",
};

// The control statements, each with the shape of what follows its word.
const std::map<std::string, std::string_view, std::less<>> kControlShapes = {
    {"button", "E,S,L,C,N,N?,N,N"}, {"bmpbutton", "E,S,L,C,N,N"},    {"statictext", "E,S,N,N,N,N"},
    {"groupbox", "E,S,N,N,N,N"},    {"textbox", "E,N,N,N,N"},        {"texteditor", "E,N,N,N,N"},
    {"graphicbox", "E,N,N,N,N"},    {"checkbox", "E,S,L,L,N,N,N,N"}, {"radiobutton", "E,S,L,L,N,N,N,N"},
    {"listbox", "E,A,L,N,N,N,N"},   {"combobox", "E,A,L,N,N,N,N"},
};

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool isValidLabel(std::string_view name) {
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') return false;
    return true;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::string windowOf(const std::string& handle) { return handle.substr(0, handle.find('.')); }

class ProgramChecker {
public:
    void checkLine(std::string_view line, int number);
    std::vector<std::string> finish();

private:
    void problem(int line, const std::string& what) {
        problems_.push_back("line " + std::to_string(line) + ": " + what);
    }
    void checkStatement(std::span<const LbToken> tokens);
    bool checkKeywordStatement(const std::string& word, LbStatement& statement);
    static bool menuItems(LbStatement& statement, bool leadingComma);
    void checkCommandText(std::string_view command);
    void reference(const std::string& name);
    void declareControl(const std::string& handle);

    int line_ = 0;
    std::vector<std::string> problems_;
    std::map<std::string, int> definitions_;
    std::vector<std::pair<std::string, int>> references_;
    std::set<std::string> openedWindows_;
    std::set<std::string> declaredControls_;
};

void ProgramChecker::checkLine(std::string_view line, int number) {
    line_ = number;
    if (line.find_first_of("\r\n") != std::string_view::npos) problem(line_, "line break other than CR LF");
    const auto tokenized = tokenizeLbLine(line);
    for (const auto& what : tokenized.problems) problem(line_, what);
    std::span<const LbToken> rest(tokenized.tokens);
    while (!rest.empty()) {
        size_t end = 0;
        while (end < rest.size() && !(rest[end].kind == Kind::Symbol && rest[end].text == ":")) ++end;
        checkStatement(rest.first(end));
        rest = rest.subspan(end == rest.size() ? end : end + 1);
    }
}

void ProgramChecker::checkStatement(std::span<const LbToken> tokens) {
    if (tokens.empty()) return;
    const LbToken& first = tokens.front();
    if (first.kind == Kind::Label && tokens.size() == 1) {
        if (!isValidLabel(first.text)) problem(line_, "[" + first.text + "] is no valid label");
        const auto [defined, isNew] = definitions_.emplace(first.text, line_);
        if (!isNew)
            problem(line_,
                    "[" + first.text + "] defined again (first on line " + std::to_string(defined->second) + ")");
        return;
    }
    LbStatement statement(tokens);
    bool sound = false;
    std::string word;
    if (first.kind == Kind::Handle) {
        word = "command";
        const bool toControl = first.text.find('.') != std::string::npos;
        sound = statement.handle(toControl) && statement.stringExpression() && statement.atEnd();
        if (!openedWindows_.contains(windowOf(first.text)))
            problem(line_, "command to #" + first.text + " before its window was opened");
        if (sound && tokens.size() == 2) checkCommandText(tokens[1].text);
    } else if (first.kind == Kind::Word) {
        word = lowered(first.text);
        sound = checkKeywordStatement(word, statement);
    } else {
        problem(line_, "statement starting with \"" + first.text + "\"");
        return;
    }
    if (!sound) problem(line_, "malformed " + word + " statement");
    for (const auto& name : statement.labels()) reference(name);
}

bool ProgramChecker::checkKeywordStatement(const std::string& word, LbStatement& statement) {
    statement.keyword(word);
    if (word == "nomainwin" || word == "wait" || word == "end") return statement.atEnd();
    if (word == "dim") return statement.arrayDimension() && statement.atEnd();
    if (word == "close") return statement.shape("H");
    if (word == "open") {
        const bool sound = statement.stringExpression() && statement.keyword("for") && statement.wordIn(kWindowTypes) &&
                           statement.keyword("as") && statement.shape("H");
        if (sound) openedWindows_.insert(statement.handles().back());
        return sound;
    }
    if (word == "menu") {
        const bool sound = statement.handle(false) && statement.symbol(',') && statement.stringExpression() &&
                           menuItems(statement, true);
        if (sound && openedWindows_.contains(statement.handles().back()))
            problem(line_, "menu added after its window was opened");
        return sound;
    }
    if (word == "popupmenu") return menuItems(statement, false);
    if (const auto control = kControlShapes.find(word); control != kControlShapes.end()) {
        const bool sound = statement.shape(control->second);
        if (sound) declareControl(statement.handles().front());
        return sound;
    }
    // An assignment: name = value, or name$(n) = value.
    if (statement.symbol('(') && !(statement.expression() && statement.symbol(')'))) return false;
    return statement.symbol('=') && statement.expression() && statement.atEnd();
}

// "text", [label] pairs and "|" separators, separated by commas, to the end.
bool ProgramChecker::menuItems(LbStatement& statement, bool leadingComma) {
    if (!leadingComma && statement.atEnd()) return false;
    for (bool first = true; !statement.atEnd(); first = false) {
        if ((leadingComma || !first) && !statement.symbol(',')) return false;
        if (statement.symbol('|')) continue;
        if (!(statement.stringExpression() && statement.symbol(',') && statement.label())) return false;
    }
    return true;
}

// A command printed to a window or control may route an event to a label:
// "trapclose [label]" and "when event [label]", several joined by ";".
void ProgramChecker::checkCommandText(std::string_view command) {
    size_t start = 0;
    while (start <= command.size()) {
        const size_t end = std::min(command.find(';', start), command.size());
        const auto words = wordsOf(command.substr(start, end - start));
        start = end + 1;
        if (words.empty()) continue;
        const std::string name = lowered(words[0]);
        // "when event" alone stops routing the event.
        const size_t labelAt = name == "trapclose" ? 1 : name == "when" ? 2 : 0;
        if (labelAt == 0 || (name == "when" && words.size() == 2)) continue;
        const std::string target = labelAt < words.size() ? words[labelAt] : "";
        if (target.size() < 2 || target.front() != '[' || target.back() != ']')
            problem(line_, name + " without a branch label");
        else
            reference(target.substr(1, target.size() - 2));
    }
}

void ProgramChecker::reference(const std::string& name) {
    if (!isValidLabel(name)) problem(line_, "[" + name + "] is no valid label");
    references_.emplace_back(name, line_);
}

void ProgramChecker::declareControl(const std::string& handle) {
    if (openedWindows_.contains(windowOf(handle)))
        problem(line_, "control #" + handle + " added after its window was opened");
    if (!declaredControls_.insert(handle).second) problem(line_, "control #" + handle + " declared twice");
}

std::vector<std::string> ProgramChecker::finish() {
    for (const auto& [name, line] : references_)
        if (!definitions_.contains(name)) problem(line, "[" + name + "] is never defined");
    return std::move(problems_);
}

}  // namespace

std::vector<std::string> checkLibertyBasic(std::string_view program) {
    ProgramChecker checker;
    int number = 1;
    size_t start = 0;
    while (start < program.size()) {
        size_t end = program.find("\r\n", start);
        if (end == std::string_view::npos) end = program.size();
        checker.checkLine(program.substr(start, end - start), number++);
        start = end + 2;
    }
    return checker.finish();
}

}  // namespace zrn::test
