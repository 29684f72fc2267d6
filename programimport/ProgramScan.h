#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "NumberExpression.h"
#include "ProgramStatements.h"
#include "StatementTokens.h"

namespace zrn {

// The colour variables of a window, in the design file's order.
inline constexpr std::array<std::string_view, 6> kColorVariables{
    "foregroundcolor$", "backgroundcolor$", "texteditorcolor$",
    "textboxcolor$",    "comboboxcolor$",   "listboxcolor$",
};

// What the program did about one window it opens, as statement numbers.
struct ScannedWindow {
    size_t open = 0;
    std::string handle;  // as written
    std::string type;    // lower case, spelled as the design spells it
    size_t captionEnd = 1;  // the caption is tokens 1 up to this one of the open
    // Its control, menu and other set-up statements, in program order.
    std::vector<size_t> setup;
    // The assignments in force at the open.
    std::optional<size_t> width;
    std::optional<size_t> height;
    std::array<std::optional<size_t>, kColorVariables.size()> colors;
    // Where the commands sent after the open, up to the next wait, start and
    // end in the scan's log of commands (see ProgramScan::commandsOf).
    size_t commandsFrom = 0;
    size_t commandsTo = 0;
};

// One pass over a program, in text order (the way the statements are
// written, not the way they would run): which windows it opens, what set
// each of them up, and where its branch labels and subs start. Tokens point
// into the statements, so a scan stays where it was made.
class ProgramScan {
public:
    explicit ProgramScan(std::string_view program);
    ProgramScan(const ProgramScan&) = delete;
    ProgramScan& operator=(const ProgramScan&) = delete;

    const std::vector<ProgramStatement>& statements() const { return statements_; }
    TokenSpan tokens(size_t statement) const { return tokens_[statement]; }
    const std::vector<ScannedWindow>& windows() const { return windows_; }
    // The caption expression of a window's open statement.
    TokenSpan captionTokens(const ScannedWindow& window) const {
        return tokens(window.open).subspan(1, window.captionEnd - 1);
    }
    // The commands sent to the window or its controls after its open, before
    // the next wait, in text order.
    std::vector<size_t> commandsOf(const ScannedWindow& window) const;
    // The numeric variables a control statement or a window size assignment
    // uses that hold a certain value before it runs.
    const NumberBindings& numbersAt(size_t statement) const;
    // Where a branch label ("[name]", any case) or a sub is defined.
    std::optional<size_t> labelStatement(std::string_view label) const;
    std::optional<size_t> subStatement(std::string_view name) const;

private:
    struct Pending {
        size_t statement;
        bool taken = false;  // by the open of a window it belongs to
    };

    void scan(size_t statement, NumberBindings numbers);
    void noteAssignment(size_t statement, TokenSpan tokens, NumberBindings& numbers);
    void open(size_t statement, TokenSpan tokens);
    void command(size_t statement, std::string_view handle);
    void stopCollecting();

    std::vector<ProgramStatement> statements_;
    std::vector<std::vector<StatementToken>> tokens_;
    std::vector<ScannedWindow> windows_;
    struct Command {
        size_t statement;
        std::string_view handle;  // as written
    };

    // The windows opened since the last wait.
    std::vector<size_t> collecting_;
    // Every command sent while a window collects them; each window keeps
    // its part of the log, so that many windows open at once share it.
    std::vector<Command> commandLog_;
    // Set-up statements waiting for their window's open; by each handle of
    // a window they may belong to, the positions in pending_.
    std::vector<Pending> pending_;
    std::unordered_map<std::string, std::vector<size_t>> pendingFor_;
    std::unordered_map<std::string, size_t> labels_;
    std::unordered_map<std::string, size_t> subs_;
    std::unordered_map<size_t, NumberBindings> numbers_;
    std::optional<size_t> width_;
    std::optional<size_t> height_;
    std::array<std::optional<size_t>, kColorVariables.size()> colors_;
    bool inColorSection_ = false;
};

}  // namespace zrn
