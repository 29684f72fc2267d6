#include <gtest/gtest.h>

#include "designfile/Cp1252.h"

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
}

TEST(Cp1252, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(utf8ToCp1252("Ж中😀"), "???");
    EXPECT_EQ(utf8ToCp1252("a\xFF" "b\xE2\x82"), "a?b??");
}

}  // namespace
}  // namespace zrn
