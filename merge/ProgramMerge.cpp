#include "ProgramMerge.h"

#include <algorithm>
#include <limits>
#include <list>
#include <optional>
#include <utility>
#include <unordered_set>

#include "ConflictResolver.h"
#include "GitMerge.h"
#include "HandlerOrder.h"
#include "MergedText.h"
#include "ProgramCheck.h"
#include "ProgramLines.h"
#include "codegen/ProgramBanner.h"

namespace zrn {

namespace {

constexpr std::string_view kLoopLabel = "[loop]";
constexpr size_t kNowhere = std::numeric_limits<size_t>::max();

// Where the banner's date line is in a program: its offset and length (with
// its line end); none when there is no such line.
std::optional<std::pair<size_t, size_t>> bannerDateLine(std::string_view program) {
    for (size_t start = 0; start < program.size();) {
        const size_t newline = program.find('\n', start);
        const size_t end = newline == std::string_view::npos ? program.size() : newline + 1;
        if (program.substr(start).starts_with(kBannerDatePrefix)) return std::pair(start, end - start);
        start = end;
    }
    return std::nullopt;
}

// The new banner date line in place of the one text holds.
std::string withBannerDate(std::string text, std::string_view dateLine) {
    const auto line = bannerDateLine(text);
    if (dateLine.empty() || !line) return text;
    return text.replace(line->first, line->second, dateLine);
}

// The user's program as the merge compares it: CR LF line ends throughout
// (an editor may have left bare LFs) and a line end after the last line.
std::string withCrLfLines(std::string_view edited) {
    std::string text;
    text.reserve(edited.size() + 2);
    size_t from = 0;
    for (size_t lf = edited.find('\n'); lf != std::string_view::npos; lf = edited.find('\n', lf + 1)) {
        if (lf > 0 && edited[lf - 1] == '\r') continue;
        text.append(edited.substr(from, lf - from)).append("\r\n");
        from = lf + 1;
    }
    text.append(edited.substr(from));
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    return text;
}

// The labels of the base program from "[loop]" on: once one of them is
// passed, the merge is among the handler sections.
std::unordered_set<std::string_view> handlerPartLabels(const std::vector<std::string_view>& baseLines) {
    std::unordered_set<std::string_view> labels;
    bool inHandlerPart = false;
    for (const auto line : baseLines) {
        if (withoutLineEnd(line) == kLoopLabel) inHandlerPart = true;
        if (inHandlerPart && line.starts_with('[')) labels.insert(line);
    }
    return labels;
}

// The handler section the generated program has for a label (handlerPart
// runs from the line break before "[loop]" to its end): its label line
// down to the blank line that ends every generated section, with their line
// ends; empty when it has none. Not every section ends in "Wait" ([quit]
// ends the program), so the blank line, not a "Wait", marks where the next
// begins. The set-up sections before "[loop]" are never handed out: they
// declare the controls, which the program does already.
std::string_view generatedSection(std::string_view handlerPart, const std::string& label) {
    const size_t start = handlerPart.find("\n[" + label + "]\r\n");
    if (start == std::string_view::npos) return {};
    const size_t blank = handlerPart.find("\r\n\r\n", start);
    if (blank == std::string_view::npos) return {};
    return handlerPart.substr(start + 1, blank + 2 - start - 1);
}

// Adds back the designer's section of every label the program branches to
// and no longer defines, and of the labels those sections branch to in turn
// (the popup menu's section names its items'); says which.
std::vector<std::string> restoreMissingSections(std::string& program, std::string_view generated) {
    std::vector<std::string> restored;
    const size_t handlers = generated.find("\n" + std::string(kLoopLabel));
    if (handlers == std::string_view::npos) return restored;
    const std::string_view handlerPart = generated.substr(handlers);
    for (bool added = true; added;) {
        added = false;
        for (const auto& label : programProblems(program).undefinedLabels) {
            const std::string_view section = generatedSection(handlerPart, label);
            if (section.empty() || std::find(restored.begin(), restored.end(), label) != restored.end()) continue;
            if (!program.empty() && !program.ends_with("\r\n\r\n")) program += "\r\n";
            program.append(section).append("\r\n");
            restored.push_back(label);
            added = true;
        }
    }
    return restored;
}

}  // namespace

ProgramMergeResult mergeProgram(std::string_view generatedBase, std::string_view edited, std::string_view generated) {
    ProgramMergeResult result;
    // Neither the date nor the line ends count as an edit.
    const auto newDate = bannerDateLine(generated);
    const std::string_view dateLine = newDate ? generated.substr(newDate->first, newDate->second) : std::string_view();
    const std::string user = withBannerDate(withCrLfLines(edited), dateLine);
    if (user == withBannerDate(std::string(generatedBase), dateLine)) {
        result.ok = true;
        result.program = generated;
        return result;
    }
    const std::string base = inHandlerOrderOf(withBannerDate(std::string(generatedBase), dateLine), user);
    const std::string designed = inHandlerOrderOf(generated, user);
    result.userEdited = true;
    // libgit2 looks for a NUL only near the start; any NUL makes a program
    // binary here, wherever it is.
    if (user.find('\0') != std::string::npos) {
        result.error = "it holds a NUL byte, so it is no text";
        return result;
    }
    if (base.find('\0') != std::string::npos || designed.find('\0') != std::string::npos) {
        result.error = "the design's program holds a NUL byte, so it is no text";
        return result;
    }
    const int markerSize = markerSizeFor({base, user, designed});
    const auto merged = GitMerge::mergeWithMarkers(base, designed, user, markerSize);
    if (!merged.ok) {
        result.error = merged.error;
        return result;
    }
    const auto pieces = splitMergedText(merged.text, markerSize);
    if (!pieces) {
        result.error = "the merge's conflict markers could not be read back";
        return result;
    }

    const std::vector<std::string_view> baseLines = splitLines(base);
    const auto labels = handlerPartLabels(baseLines);
    bool inHandlerPart = false;
    std::vector<std::string_view> out;
    std::list<std::string> keptComments;
    for (const auto& piece : *pieces) {
        if (!piece.conflict) {
            for (const auto line : piece.lines) {
                if (labels.contains(line)) inHandlerPart = true;
                out.push_back(line);
            }
            continue;
        }
        size_t userPartFrom = inHandlerPart ? 0 : kNowhere;
        for (size_t i = 0; i < piece.base.size() && userPartFrom == kNowhere; ++i)
            if (labels.contains(piece.base[i])) userPartFrom = i;
        if (userPartFrom != kNowhere) inHandlerPart = true;
        auto resolved = resolveConflict(piece, userPartFrom);
        if (!resolved) {
            result.error = "a conflict could not be settled";
            return result;
        }
        for (auto& conflict : resolved->conflicts) {
            conflict.line += static_cast<int>(out.size());
            result.conflicts.push_back(std::move(conflict));
        }
        out.insert(out.end(), resolved->lines.begin(), resolved->lines.end());
        keptComments.splice(keptComments.end(), resolved->keptComments);
    }
    std::string program = joinedLines(out);
    result.restoredLabels = restoreMissingSections(program, generated);
    // A program with a label defined twice or branched to and never defined,
    // or a control declared twice, does not run: the merge never makes one,
    // though it keeps what the user's program already had.
    const std::string broken = problemsAdded(programProblems(user), programProblems(program));
    if (!broken.empty()) {
        result.error = "the merged program would not run: " + broken;
        result.conflicts.clear();
        return result;
    }
    result.ok = true;
    result.program = std::move(program);
    return result;
}

}  // namespace zrn
