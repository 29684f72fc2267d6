#include <gtest/gtest.h>

#include <string>

#include "merge/MergedText.h"

namespace zrn {
namespace {

TEST(MergedText, MarkersAreOfALengthNoLineHas) {
    EXPECT_EQ(markerSizeFor({"a\r\nb\r\n"}), 7);
    EXPECT_EQ(markerSizeFor({"a\r\n", "=======\r\n"}), 8);
    EXPECT_EQ(markerSizeFor({"<<<<<<<\r\n", "||||||||| x\r\n", ">>>>>>>>"}), 10);
    // Only a run that ends the line or meets a blank reads as a marker.
    EXPECT_EQ(markerSizeFor({"========x\r\n'<<<<<<<\r\n" + std::string(70000, '=') + "\r\n"}), 7);
}

TEST(MergedText, SplitsCleanLinesAndConflicts) {
    const std::string merged =
        "a\r\n<<<<<<<< designer\r\nd\r\n|||||||| base\r\nb\r\n========\r\nu1\r\n<<<<<<< u2\r\n>>>>>>>> user\r\nz";
    const auto pieces = splitMergedText(merged, 8);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 3u);
    EXPECT_EQ((*pieces)[0].lines, std::vector<std::string_view>{"a\r\n"});
    EXPECT_TRUE((*pieces)[1].conflict);
    EXPECT_EQ((*pieces)[1].designer, std::vector<std::string_view>{"d\r\n"});
    EXPECT_EQ((*pieces)[1].base, std::vector<std::string_view>{"b\r\n"});
    EXPECT_EQ((*pieces)[1].user, (std::vector<std::string_view>{"u1\r\n", "<<<<<<< u2\r\n"}));
    EXPECT_EQ((*pieces)[2].lines, std::vector<std::string_view>{"z"});
}

TEST(MergedText, MarkersOutOfOrderAreRefused) {
    for (const char* merged : {"<<<<<<<\na\n=======\nb\n>>>>>>>\n", "a\n=======\n", "<<<<<<<\na\n|||||||\nb\n",
                               "<<<<<<<\n|||||||\n=======\n<<<<<<<\n"})
        EXPECT_FALSE(splitMergedText(merged, 7)) << merged;
}

}  // namespace
}  // namespace zrn
