#include "DesignFileReader.h"

#include <algorithm>
#include <optional>

#include "DesignLineReader.h"
#include "FileIo.h"
#include "model/NumberText.h"
#include "text/Cp1252.h"

namespace zrn {

namespace {

struct NumberedLine {
    std::string_view text;
    int number;  // counted from 1
};

// The byte-order mark some editors put first, as UTF-8 and as the three
// Windows-1252 characters its bytes read as.
constexpr std::string_view kByteOrderMarks[] = {"\xEF\xBB\xBF", "\xC3\xAF\xC2\xBB\xC2\xBF"};

// The lines that are not empty, one by one. A text that holds a line feed
// ends its lines there (a CR before it belongs to the line end); one without
// ends them at each CR.
class LineCursor {
public:
    explicit LineCursor(std::string_view text)
        : text_(text), end_(text.find('\n') == std::string_view::npos ? '\r' : '\n') {}

    std::optional<NumberedLine> next() {
        while (start_ < text_.size()) {
            size_t stop = text_.find(end_, start_);
            if (stop == std::string_view::npos) stop = text_.size();
            std::string_view line = text_.substr(start_, stop - start_);
            if (end_ == '\n' && !line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++number_;
            start_ = stop + 1;
            // Empty lines carry nothing; taking one for a caption line would
            // only undo the menu strip's height a second time.
            if (!line.empty()) return NumberedLine{line, number_};
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    char end_;
    size_t start_ = 0;
    int number_ = 0;
};

// A line that starts with a number closed by "/" or by the line's end.
bool startsWithNumber(std::string_view line, bool minusAllowed) {
    const bool numberStart = (line.front() >= '0' && line.front() <= '9') || (minusAllowed && line.front() == '-');
    return numberStart && parseNumber(line.substr(0, line.find('/'))).has_value();
}

}  // namespace

DesignTextRead readDesignText(std::string_view text, Design& design) {
    for (const auto mark : kByteOrderMarks)
        if (text.starts_with(mark)) text.remove_prefix(mark.size());
    LineCursor lines(text);
    const auto colorLine = lines.next();
    auto line = lines.next();
    if (!colorLine || !line || !startsWithNumber(colorLine->text, true) ||
        colorLine->text.find('/') == std::string_view::npos || !startsWithNumber(line->text, false))
        return {false, {}};

    // Room for a control on every line, as far as a design can hold them:
    // the array is then not copied again and again as it grows.
    const auto lineCount = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    design.controls.reserve(std::min(lineCount, static_cast<size_t>(kControlKindCount * kMaxControlIndex)));

    // The last line is the window's, so each line waits for the next.
    DesignLineReader reader(design);
    reader.apply(colorLine->text, colorLine->number, true, false);
    for (auto after = lines.next(); after; after = lines.next()) {
        reader.apply(line->text, line->number, false, false);
        line = after;
    }
    reader.apply(line->text, line->number, false, true);
    reader.applyNames();
    reader.finish();
    return {true, reader.takeNotes()};
}

DesignTextRead readDesignFileBytes(std::string_view bytes, Design& design) {
    return readDesignText(cp1252ToUtf8(bytes), design);
}

DesignReadResult readDesignFile(const std::string& path, Design& design) {
    const FileReadResult file = readFileBytes(path);
    if (!file.ok)
        return {
            file.missing ? DesignReadResult::Status::Missing : DesignReadResult::Status::Unreadable, file.error, {}};
    auto read = readDesignFileBytes(file.bytes, design);
    if (!read.isDesign) return {DesignReadResult::Status::NotDesign, "is not a design file", {}};
    return {DesignReadResult::Status::Read, {}, std::move(read.notes)};
}

}  // namespace zrn
