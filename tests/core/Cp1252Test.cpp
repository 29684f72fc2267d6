#include <gtest/gtest.h>

#include "designfile/SavableText.h"
#include "text/Cp1252.h"

namespace zrn {
namespace {

TEST(Cp1252, EveryByteDecodesAndEncodesBack) {
    std::string bytes;
    for (int byte = 0; byte < 0x100; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(bytes)), bytes);
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(cp1252ToUtf8("\xE9"), "é");
    EXPECT_EQ(utf8ToCp1252("Ÿ…é"), "\x9F\x85\xE9");
    // Between runs of ASCII.
    EXPECT_EQ(cp1252ToUtf8("Caf\xE9 \x80 5"), "Café € 5");
    EXPECT_EQ(utf8ToCp1252("Café € 5"), "Caf\xE9 \x80 5");
}

TEST(Cp1252, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(utf8ToCp1252("Ж中😀"), "???");
    EXPECT_EQ(utf8ToCp1252("a\xFF"
                           "b\xE2\x82"),
              "a?b??");
}

TEST(SavableText, RefusesWhatTheFilesCannotHoldWhereItIsTyped) {
    const struct {
        const char* text;
        TextPlace place;
        std::optional<char32_t> refused;
    } cases[] = {
        {"Save/As \"now\" €é?", TextPlace::Caption, std::nullopt},
        {"a中b😀", TextPlace::Caption, U'中'},
        {"a\xFF", TextPlace::Caption, U'\uFFFD'},  // malformed UTF-8
        {"&Open...", TextPlace::MenuEntry, std::nullopt},
        {"Save/As", TextPlace::MenuEntry, U'/'},
        {"Say \"hi\"", TextPlace::MenuEntry, U'"'},
        {"中/", TextPlace::MenuEntry, U'中'},  // the earlier offender is named
        {"/中", TextPlace::MenuEntry, U'/'},
    };
    for (const auto& c : cases) EXPECT_EQ(firstRefusedCharacter(c.text, c.place), c.refused) << c.text;
}

}  // namespace
}  // namespace zrn
