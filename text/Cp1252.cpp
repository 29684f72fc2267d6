#include "Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zrn {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

char encodeCodePoint(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
    return '?';
}

// Where the run of ASCII bytes from start ends.
size_t endOfAscii(std::string_view text, size_t start) {
    const auto found = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return static_cast<size_t>(found - text.begin());
}

// Decodes one UTF-8 sequence at text[i]; malformed input gives U+FFFD and
// moves on by one byte, so nothing can loop.
char32_t nextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(length);
    return code;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (size_t i = 0; i < bytes.size();) {
        // Programs and designs are nearly all ASCII, which both encodings
        // share: such runs are copied whole.
        const size_t asciiEnd = endOfAscii(bytes, i);
        out.append(bytes.data() + i, asciiEnd - i);
        if (asciiEnd == bytes.size()) break;
        const auto byte = static_cast<unsigned char>(bytes[asciiEnd]);
        appendUtf8(out, byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
        i = asciiEnd + 1;
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string bytes(text);
    utf8ToCp1252InPlace(bytes);
    return bytes;
}

void utf8ToCp1252InPlace(std::string& text) {
    // A character never takes more bytes in the code page than in UTF-8, so
    // the bytes written never overtake the text still to be read.
    size_t written = endOfAscii(text, 0);
    for (size_t read = written; read < text.size();) {
        const size_t asciiEnd = endOfAscii(text, read);
        // A malformed byte takes one byte either way, so the run may stay
        // where it is.
        if (written != read)
            std::copy(text.begin() + static_cast<std::ptrdiff_t>(read),
                      text.begin() + static_cast<std::ptrdiff_t>(asciiEnd),
                      text.begin() + static_cast<std::ptrdiff_t>(written));
        written += asciiEnd - read;
        read = asciiEnd;
        if (read < text.size()) text[written++] = encodeCodePoint(nextCodePoint(text, read));
    }
    text.resize(written);
}

std::optional<char32_t> firstCharacterOutsideCp1252(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        if (code != U'?' && encodeCodePoint(code) == '?') return code;
    }
    return std::nullopt;
}

}  // namespace zrn
