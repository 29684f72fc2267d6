#include "ProgramStatements.h"

#include <string>

#include "StatementTokens.h"

namespace zrn {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where the "'" comment of a line starts (outside string literals), or the
// line's length.
size_t commentStart(std::string_view line) {
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            inString = !inString;
        else if (line[i] == '\'' && !inString)
            return i;
    }
    return line.size();
}

bool startsWithRem(std::string_view text) {
    if (text.size() < 3) return false;
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    return lower(text[0]) == 'r' && lower(text[1]) == 'e' && lower(text[2]) == 'm' &&
           (text.size() == 3 || (!isNameCharacter(text[3]) && text[3] != '$'));
}

// Splits one logical line (continuations joined) into its statements.
class LineSplitter {
public:
    // base is the program, or the line joined from continuation lines that
    // start at lineStart.
    LineSplitter(const std::function<void(const ProgramStatement&)>& take, int line, std::string_view base,
                 size_t lineStart, bool joined)
        : take_(take), line_(line), base_(base), lineStart_(lineStart), joined_(joined) {}

    void split(std::string_view text) {
        size_t p = 0;
        bool codeSeen = false;
        // The first "]" at or after p, found again only once p has passed
        // it, so that a line of many "[" is read in one pass.
        size_t nextClose = 0;
        bool closeFound = false;
        while (p < text.size()) {
            while (p < text.size() && (isBlank(text[p]) || text[p] == ':')) ++p;
            if (p == text.size()) return;
            const std::string_view rest = text.substr(p);
            if (rest.front() == '\'' || startsWithRem(rest)) {
                if (!codeSeen) emit(rest.substr(rest.front() == '\'' ? 1 : 3), true);
                return;
            }
            codeSeen = true;
            if (rest.front() == '[') {
                if (!closeFound || (nextClose != std::string_view::npos && nextClose < p)) {
                    nextClose = text.find(']', p);
                    closeFound = true;
                }
                if (nextClose != std::string_view::npos) {
                    const size_t close = nextClose - p;
                    emit(rest.substr(0, close + 1), false);
                    p += close + 1;
                    continue;
                }
            }
            const size_t end = statementEnd(rest);
            emit(rest.substr(0, end), false);
            p += end;
            if (p < text.size() && text[p] == '\'') return;
        }
    }

private:
    static size_t statementEnd(std::string_view text) {
        bool inString = false;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"')
                inString = !inString;
            else if (!inString && (text[i] == ':' || text[i] == '\''))
                return i;
        }
        return text.size();
    }

    void emit(std::string_view text, bool comment) {
        const std::string_view kept = trimmed(text);
        if (kept.empty() && !comment) return;
        ProgramStatement statement;
        statement.line = line_;
        statement.text = kept;
        statement.comment = comment;
        statement.joined = joined_;
        statement.lineStart = lineStart_;
        statement.textStart = static_cast<size_t>(kept.data() - base_.data());
        take_(statement);
    }

    const std::function<void(const ProgramStatement&)>& take_;
    int line_;
    std::string_view base_;
    size_t lineStart_;
    bool joined_;
};

}  // namespace

size_t logicalLineEnd(std::string_view program, size_t lineStart) {
    for (;;) {
        size_t end = program.find('\n', lineStart);
        if (end == std::string_view::npos) return program.size();
        const std::string_view line = program.substr(lineStart, end - lineStart);
        const std::string_view code = trimmed(line.substr(0, commentStart(line)));
        if (code.empty() || code.back() != '_') return end;
        lineStart = end + 1;
    }
}

size_t programOffset(std::string_view program, const ProgramStatement& statement, size_t offset) {
    const size_t at = statement.textStart + offset;
    if (!statement.joined) return at;
    // Join the lines again as forEachStatement does, up to the byte asked for.
    size_t joined = 0;
    size_t start = statement.lineStart;
    while (start < program.size()) {
        size_t end = program.find('\n', start);
        if (end == std::string_view::npos) end = program.size();
        const std::string_view line = program.substr(start, end - start);
        start = end + 1;
        const std::string_view code = trimmed(line.substr(0, commentStart(line)));
        if (code.empty() || code.back() != '_')
            return static_cast<size_t>(line.data() - program.data()) + (at - joined);
        const size_t kept = code.size() - 1;
        // The blank that stands for the "_" ends the piece before it.
        if (at <= joined + kept) return static_cast<size_t>(code.data() - program.data()) + (at - joined);
        joined += kept + 1;
    }
    return program.size();
}

void forEachStatement(std::string_view program, const std::function<void(const ProgramStatement&)>& take) {
    std::string logical;
    int logicalStart = 0;
    size_t logicalAt = 0;
    int lineNumber = 0;
    size_t start = 0;
    while (start < program.size()) {
        size_t end = program.find('\n', start);
        if (end == std::string_view::npos) end = program.size();
        const std::string_view line = program.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        const bool continuing = !logical.empty();
        if (!continuing) {
            logicalStart = lineNumber;
            logicalAt = static_cast<size_t>(line.data() - program.data());
        }
        // A comment may follow the "_" that continues a line.
        const std::string_view code = trimmed(line.substr(0, commentStart(line)));
        if (!code.empty() && code.back() == '_') {
            logical.append(code.substr(0, code.size() - 1));
            logical += ' ';
            continue;
        }
        if (!continuing) {
            LineSplitter(take, logicalStart, program, logicalAt, false).split(line);
            continue;
        }
        logical.append(line);
        LineSplitter(take, logicalStart, logical, logicalAt, true).split(logical);
        logical.clear();
    }
    if (!logical.empty()) LineSplitter(take, logicalStart, logical, logicalAt, true).split(logical);
}

}  // namespace zrn
