#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zrn {

// Files on disk are Windows-1252, texts in memory UTF-8. The five bytes the
// code page leaves undefined map to the C1 control characters of the same
// number, so every byte survives a read and a write.
std::string cp1252ToUtf8(std::string_view bytes);
// Characters outside the code page become "?".
std::string utf8ToCp1252(std::string_view text);
// The same, in the text's own memory.
void utf8ToCp1252InPlace(std::string& text);
// The first character of a UTF-8 text that the code page cannot hold (a
// malformed sequence counts as U+FFFD), or none.
std::optional<char32_t> firstCharacterOutsideCp1252(std::string_view text);

}  // namespace zrn
