#include "DesignFileReader.h"

#include <vector>

#include "Cp1252.h"
#include "DesignLineReader.h"
#include "FileIo.h"

namespace zrn {

namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

void readDesignText(std::string_view text, Design& design) {
    std::vector<std::string_view> lines;
    // Empty lines carry nothing; taking one for a caption line would only
    // undo the menu strip's height a second time.
    for (const auto line : splitLines(text))
        if (!line.empty()) lines.push_back(line);

    DesignLineReader reader(design);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool first = i == 0;
        const bool windowLine = lines.size() >= 2 && i + 1 == lines.size();
        reader.apply(lines[i], first, windowLine);
    }
}

void readDesignFileBytes(std::string_view bytes, Design& design) { readDesignText(cp1252ToUtf8(bytes), design); }

DesignReadResult readDesignFile(const std::string& path, Design& design) {
    const FileReadResult file = readFileBytes(path);
    if (!file.ok)
        return {file.missing ? DesignReadResult::Status::Missing
                             : DesignReadResult::Status::Unreadable,
                file.error};
    readDesignFileBytes(file.bytes, design);
    return {};
}

}  // namespace zrn
