#include "SaveDesignFiles.h"

#include "FileIo.h"
#include "text/Cp1252.h"

namespace zrn {

namespace {

// Drops the last n characters (not bytes) of a UTF-8 text.
std::string dropLastCharacters(const std::string& text, int n) {
    size_t end = text.size();
    for (int dropped = 0; dropped < n && end > 0; ++dropped) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    return text.substr(0, end);
}

}  // namespace

std::string designPathFor(const std::string& codePath) { return dropLastCharacters(codePath, 4) + ".zrn"; }

std::string codePathFor(const std::string& designPath) { return dropLastCharacters(designPath, 4) + ".bas"; }

std::string fileBytesFor(std::string text) {
    utf8ToCp1252InPlace(text);
    text += "\r\n";
    return text;
}

SaveFilesResult saveDesignFiles(const std::string& codePath, const std::string& designPath,
                                const GeneratedOutput& output) {
    return saveDesignFiles(codePath, fileBytesFor(output.program), designPath, output.designText);
}

SaveFilesResult saveDesignFiles(const std::string& codePath, const std::string& programBytes,
                                const std::string& designPath, const std::string& designText) {
    const auto written = writeFilesTogether({{codePath, programBytes}, {designPath, fileBytesFor(designText)}});
    if (!written.error.empty()) return {false, written.failedPath, written.error};
    return {};
}

}  // namespace zrn
