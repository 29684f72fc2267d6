#include <gtest/gtest.h>

#include <algorithm>

#include <map>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "codegen/ProgramMap.h"

namespace zrn {
namespace {

using test::control;
using K = ControlKind;

std::vector<std::string> linesOf(const std::string& program) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = program.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(program.substr(start, end - start));
    lines.push_back(program.substr(start));
    return lines;
}

// The lines each control owns, by its generated name.
std::map<std::string, std::vector<std::string>> ownedLines(const Design& design) {
    const std::string program = generateCode(design, "D").program;
    const auto lines = linesOf(program);
    const ProgramMap map = mapProgram(design, program);
    EXPECT_EQ(map.ownerOfLine.size(), lines.size());
    const auto names = generatedNames(design);
    std::map<std::string, std::vector<std::string>> owned;
    for (size_t i = 0; i < lines.size(); ++i)
        if (const int owner = map.ownerOf(static_cast<int>(i)); owner != ProgramMap::kNoControl)
            owned[names[static_cast<size_t>(owner)]].push_back(lines[i]);
    for (size_t c = 0; c < names.size(); ++c) {
        if (const int line = map.statementLine[c]; line != ProgramMap::kNoControl) {
            EXPECT_EQ(map.ownerOf(line), static_cast<int>(c)) << names[c];
        }
    }
    return owned;
}

TEST(ProgramMap, NamesFollowCreationOrderPerKind) {
    Design design;
    design.controls = {control(K::Button, 4, 0, 0, 15, 15), control(K::BmpButton, 1, 0, 0, 15, 15),
                       control(K::Button, 2, 0, 0, 15, 15)};
    EXPECT_EQ(generatedNames(design), (std::vector<std::string>{"button1", "bmpbutton1", "button2"}));
}

TEST(ProgramMap, EachControlOwnsItsStatementSetUpAndHandlers) {
    const auto owned = ownedLines(test::fullerDesign());
    const std::map<std::string, std::vector<std::string>> expected{
        {"button1",
         {"button  #main.button1, \"Button1\", [button1.click], UL, 40, 40, 113, 33", "[button1.click]",
          "'Place your code here", "Wait"}},
        {"listbox1",
         {"DIM listbox1$(10)", "listbox1$(1) = \"First Item\"", "listbox1$(2) = \"Second Item\"",
          "listbox  #main.listbox1, listbox1$(), [listbox1.click], 40, 90, 97, 57", "#main.listbox1 \"selectindex 1\"",
          "[listbox1.click]", "#main.listbox1 \"selection? selected$\"", "Wait"}},
    };
    EXPECT_EQ(owned, expected);
}

TEST(ProgramMap, SimilarNamesAndTextsThatLookLikeCodeStayApart) {
    Design design;
    design.controls = {
        control(K::BmpButton, 1, 15, 15, 300, 300), control(K::Button, 1, 15, 15, 300, 300, "[bmpbutton1.click]"),
        control(K::CheckBox, 1, 15, 15, 300, 300, "#main.button1 Wait"), control(K::GraphicBox, 1, 15, 15, 300, 300)};
    const auto owned = ownedLines(design);
    EXPECT_EQ(owned.at("bmpbutton1"),
              (std::vector<std::string>{"bmpbutton  #main.bmpbutton1, \"\", [bmpbutton1.click], UL, 1, 1",
                                        "[bmpbutton1.click]", "'Place your code here", "Wait"}));
    EXPECT_EQ(owned.at("button1").front(),
              "button  #main.button1, \"[bmpbutton1.click]\", [button1.click], UL, 1, 1, 20, 20");
    EXPECT_EQ(owned.at("checkbox1").size(), 7u);  // statement, two sections of three lines
    EXPECT_EQ(owned.at("graphicbox1"),
              (std::vector<std::string>{
                  "graphicbox  #main.graphicbox1, 1, 1, 20, 20", "#main.graphicbox1 \"down; fill Buttonface; flush\"",
                  "#main.graphicbox1 \"setfocus; when mouseMove [graphicbox1.MouseMove]\"", "[graphicbox1.MouseMove]",
                  "'MouseX and MouseY contain mouse coordinates", "Wait"}));
}

TEST(ProgramMap, MenusAndWindowLinesBelongToNoControl) {
    const Design design = test::fullerDesign();
    const std::string program = generateCode(design, "D").program;
    const auto lines = linesOf(program);
    const ProgramMap map = mapProgram(design, program);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool menuOrWindowSection = line.rfind('[', 0) == 0 && line.find('.') == std::string::npos;
        const bool windowOrMenu =
            menuOrWindowSection || line.find("Menu") != std::string::npos || line.rfind("#main \"", 0) == 0;
        if (windowOrMenu) {
            EXPECT_EQ(map.ownerOf(static_cast<int>(i)), ProgramMap::kNoControl) << line;
        }
    }
    EXPECT_EQ(map.ownerOf(-1), ProgramMap::kNoControl);
    EXPECT_EQ(map.ownerOf(static_cast<int>(lines.size())), ProgramMap::kNoControl);
}

TEST(ProgramMap, FarOffControlHasItsStatement) {
    Design design;
    design.controls = {control(K::Button, 1, 15, 15, 1e9f, 300)};
    const std::string program = generateCode(design, "D").program;
    const size_t statement = program.find("button  #main.button1, ");
    ASSERT_NE(statement, std::string::npos);
    EXPECT_EQ(mapProgram(design, program).statementLine.at(0),
              std::count(program.begin(), program.begin() + static_cast<long>(statement), '\n'));
}

}  // namespace
}  // namespace zrn
