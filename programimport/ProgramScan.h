#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "NumberExpression.h"
#include "ScannedWindow.h"
#include "ProgramStatements.h"
#include "StatementTokens.h"

namespace zrn {

// A statement the scan kept: a window's set-up, open, size or colour, a
// command sent to it, or a popup menu a branch shows. A joined text lies in
// the scan, any other in the program.
using ScannedStatement = ProgramStatement;

// The popup menu a branch label or sub shows: the first popupmenu statement
// after it, before the next wait or end.
struct BranchPopup {
    bool defined = false;  // the program defines the label or sub
    std::optional<size_t> popupmenu;
};

// Two passes over a program, in text order (the way the statements are
// written, not the way they would run): which windows it opens, what set
// each of them up, and which popup menu each branch shows. Only the
// statements a window uses are kept, as places in the program; tokens are
// read again when asked for. The program must outlive the scan.
class ProgramScan {
public:
    explicit ProgramScan(std::string_view program);
    ProgramScan(const ProgramScan&) = delete;
    ProgramScan& operator=(const ProgramScan&) = delete;

    std::string_view program() const { return program_; }
    ScannedStatement statement(size_t kept) const;
    // Where a byte of a kept statement's text stands in the program.
    size_t programOffset(size_t kept, size_t offset) const;
    TokenSpan tokens(size_t kept) const;
    const std::deque<ScannedWindow>& windows() const { return windows_; }
    const WindowSettings& settingsOf(const ScannedWindow& window) const { return settings_[window.settings]; }
    // The caption expression of a window's open statement.
    TokenSpan captionTokens(const ScannedWindow& window) const {
        return tokens(window.open).subspan(1, window.captionEnd - 1);
    }
    // The commands sent to the window or its controls after its open, before
    // the next wait, in text order.
    std::vector<size_t> commandsOf(const ScannedWindow& window) const;
    // The numeric variables a control statement or a window size assignment
    // uses that hold a certain value before it runs.
    const NumberBindings& numbersAt(size_t kept) const;
    // A branch label ("[name]", any case) or a sub name.
    BranchPopup popupOf(std::string_view branch) const;

private:
    struct Pending {
        size_t statement;
        bool taken = false;        // by the open of a window it belongs to
        bool conditional = false;  // made after THEN: only when the IF holds
    };
    struct Command {
        size_t statement;
        std::string_view handle;  // as written
    };
    // A kept statement, small since a hostile program may have millions:
    // where its text lies in the program, or in joinedTexts_.
    struct Kept {
        std::uint32_t begin = 0;  // in the program, or in joinedTexts_
        std::uint32_t size = 0;
        std::uint32_t lineStart = 0;
        std::uint32_t textStart = 0;
        std::int32_t line = 0;
        bool comment = false;
        bool joined = false;
    };

    void scan(const ProgramStatement& statement, TokenSpan tokens, NumberBindings numbers);
    size_t keep();
    void noteAssignment(TokenSpan tokens, NumberBindings& numbers);
    void open(TokenSpan tokens);
    // A set-up statement waiting for the open of a window its handle names;
    // the number it is kept as.
    size_t addPending(std::string_view handle, bool conditional);
    void noteConditionalControl(TokenSpan tokens);
    void command(std::string_view handle);
    void stopCollecting();
    void watchBranch(std::optional<size_t>& popup);
    void endBranches(std::optional<size_t> popupmenu);

    std::string_view program_;
    std::deque<Kept> kept_;
    // The texts of kept statements that were joined from continuation lines.
    std::deque<std::string> joinedTexts_;
    mutable std::unordered_map<size_t, TokenStarts> tokenStarts_;
    // The statement being scanned, and where it was kept if it was.
    const ProgramStatement* current_ = nullptr;
    std::optional<size_t> currentKept_;

    std::deque<ScannedWindow> windows_;
    std::deque<WindowSettings> settings_;
    WindowSettings inForce_;
    bool inForceChanged_ = true;
    // The windows opened since the last wait.
    std::vector<size_t> collecting_;
    // Every command sent while a window collects them; each window keeps
    // its part of the log, so that many windows open at once share it.
    std::deque<Command> commandLog_;
    // Set-up statements waiting for their window's open; by each handle of
    // a window they may belong to, the positions in pending_.
    std::deque<Pending> pending_;
    std::unordered_map<std::string, std::vector<size_t>> pendingFor_;
    std::unordered_map<std::string, std::optional<size_t>> labels_;
    std::unordered_map<std::string, std::optional<size_t>> subs_;
    // The branches whose popup menu is not found yet.
    std::vector<std::optional<size_t>*> openBranches_;
    std::unordered_map<size_t, NumberBindings> numbers_;
    bool inColorSection_ = false;
};

}  // namespace zrn
