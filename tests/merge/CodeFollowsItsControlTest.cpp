// The code a user wrote for a control stays with that control when the
// design deletes, moves or renames controls between two saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestData.h"
#include "codegen/GenerateCode.h"
#include "designfile/SaveDesignFiles.h"
#include "merge/ProgramMerge.h"
#include "model/ReferenceRenames.h"
#include "model/ControlNames.h"
#include "model/NameChanges.h"

namespace zrn {
namespace {

using K = ControlKind;

TEST(ReferenceRenames, ChangesReferencesAllAtOnceAndLeavesWordsInTexts) {
    NameChanges changes{"main", "calc", {{"button1", "button2"}, {"button2", "ok"}, {"listbox1", "leads"}}, {}, {}};
    const struct {
        const char* text;
        const char* changed;
    } cases[] = {
        {"button  #main.button1, \"Go\", [button1.click], UL, 1, 2, 3, 4",
         "button  #calc.button2, \"Go\", [button2.click], UL, 1, 2, 3, 4"},
        {"[button2.click]\r\nprint #main.button2, \"!\"\r\ngoto [button1.click]\r\n",
         "[ok.click]\r\nprint #calc.ok, \"!\"\r\ngoto [button2.click]\r\n"},
        {"#Main.Button1 \"enable\" : gosub [BUTTON2.click]", "#calc.button2 \"enable\" : gosub [ok.click]"},
        {"DIM listbox1$(10) : listbox1$(1) = \"listbox1 item\"", "DIM leads$(10) : leads$(1) = \"listbox1 item\""},
        {"notice \"button1 and button2\" : h$ = \"#main.button2\"",
         "notice \"button1 and button2\" : h$ = \"#calc.ok\""},
        {"#main.g \"when mouseMove [button1.move]\"", "#calc.g \"when mouseMove [button2.move]\""},
        {"button10 = button1x + mybutton1 : x.button1 = 1", "button10 = button1x + mybutton1 : x.button2 = 1"},
        {"close #main : open \"x\" for input as #mainfile", "close #calc : open \"x\" for input as #mainfile"},
        {"' button1 goes\r\nprint \"a\r\nbutton1\"", "' button2 goes\r\nprint \"a\r\nbutton2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(withNamesChanged(c.text, changes), c.changed);
    }
    EXPECT_EQ(withNamesChanged("#main.button1", NameChanges{"main", "main", {}, {}, {}}), "#main.button1");
}

// Three radio buttons and two buttons, the program's code written by hand
// under each of them.
Design optionsDesign() {
    Design design;
    design.controls = {test::control(K::RadioButton, 1, 300, 300, 1500, 300, "Small"),
                       test::control(K::RadioButton, 2, 300, 700, 1500, 300, "Medium"),
                       test::control(K::RadioButton, 3, 300, 1100, 1500, 300, "Large"),
                       test::control(K::Button, 1, 2400, 300, 1200, 375, "Order"),
                       test::control(K::Button, 2, 2400, 800, 1200, 375, "Cancel")};
    return design;
}

// The line a user wrote under each control's click handler, by its text.
std::string userLine(const std::string& text) { return "notice \"" + text + " chosen\"\r\n"; }

std::string withUserCode(const Design& design, std::string program) {
    const auto names = generatedNames(design);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string label = "[" + names[i] + ".click]\r\n";
        const size_t at = program.find(label);
        EXPECT_NE(at, std::string::npos);
        program.insert(at + label.size(), userLine(design.controls[i].text));
    }
    return program;
}

// The lines of the section a label opens, up to its "Wait".
std::string sectionOf(const std::string& program, const std::string& label) {
    const size_t at = program.find("\r\n" + label + "\r\n");
    if (at == std::string::npos) return {};
    return program.substr(at + 2, program.find("\r\nWait\r\n", at) - at);
}

struct DesignChangeCase {
    const char* name;
    std::function<void(Design&)> change;
    std::vector<std::string> deletedTexts;
};

class CodeFollowsItsControl : public ::testing::TestWithParam<DesignChangeCase> {};

// A control created where a deleted one stood (same kind, same index) is
// another control: the document forgets the deleted one's saved name.
TEST(NameChanges, AControlCreatedAtADeletedOnesIndexIsANewControl) {
    const Design saved = optionsDesign();
    Design now = saved;
    now.controls.erase(now.controls.begin() + 1);
    now.controls.push_back(test::control(K::RadioButton, 2, 300, 1500, 1500, 300, "Extra"));
    SavedNames names = savedNamesOf(saved);
    EXPECT_EQ(nameChangesSince(names, now).deleted.size(), 0u);
    names.forget({K::RadioButton, 2});
    const NameChanges changes = nameChangesSince(names, now);
    ASSERT_EQ(changes.deleted.size(), 1u);
    EXPECT_EQ(changes.deleted[0].from, "radiobutton2");
    EXPECT_EQ(changes.deleted[0].to, "radiobutton2Deleted");
}

// The code of a control deleted at an earlier save already stands under
// radiobutton2Deleted: the next one deleted there takes another name.
TEST(NameChanges, AKeptNameIsNeverOneTheProgramUses) {
    const Design saved = optionsDesign();
    Design now = saved;
    now.controls.erase(now.controls.begin() + 1);
    const std::string program = withUserCode(saved, fileBytesFor(generateCode(saved, "").program)) +
                                "[radiobutton2Deleted.click]\r\nnotice \"an older one\"\r\nWait\r\n";
    const NameChanges changes = withKeptNamesUnusedIn(nameChangesSince(savedNamesOf(saved), now), program);
    ASSERT_EQ(changes.deleted.size(), 1u);
    EXPECT_EQ(changes.deleted[0].to, "radiobutton2Deleted2");
    const std::string base = withNamesChanged(fileBytesFor(generateCode(saved, "").program), changes);
    const auto merged =
        mergeProgram(base, withNamesChanged(program, changes), fileBytesFor(generateCode(now, "").program));
    ASSERT_TRUE(merged.ok) << merged.error;
    EXPECT_NE(sectionOf(merged.program, "[radiobutton2Deleted2.click]").find(userLine("Medium")), std::string::npos);
    EXPECT_NE(sectionOf(merged.program, "[radiobutton2Deleted.click]").find("an older one"), std::string::npos);
}

TEST_P(CodeFollowsItsControl, EveryControlKeepsItsCode) {
    const Design saved = optionsDesign();
    const std::string program = withUserCode(saved, fileBytesFor(generateCode(saved, "").program));
    Design now = saved;
    GetParam().change(now);

    const NameChanges changes = nameChangesSince(savedNamesOf(saved), now);
    const std::string base = withNamesChanged(fileBytesFor(generateCode(saved, "").program), changes);
    const auto merged =
        mergeProgram(base, withNamesChanged(program, changes), fileBytesFor(generateCode(now, "").program));
    ASSERT_TRUE(merged.ok) << merged.error;
    // Only a deleted control's edited code is a place both changed.
    EXPECT_EQ(merged.conflicts.empty(), GetParam().deletedTexts.empty());
    const auto names = generatedNames(now);
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string section = sectionOf(merged.program, "[" + names[i] + ".click]");
        EXPECT_NE(section.find(userLine(now.controls[i].text)), std::string::npos) << merged.program;
        // Reached from its own control's statement.
        EXPECT_NE(merged.program.find("#" + now.handle + "." + names[i] + ", \"" + now.controls[i].text + "\", [" +
                                      names[i] + ".click]"),
                  std::string::npos);
    }
    // A deleted control's code stays, under a label no control uses.
    ASSERT_EQ(changes.deleted.size(), GetParam().deletedTexts.size());
    for (size_t i = 0; i < changes.deleted.size(); ++i) {
        const std::string& kept = changes.deleted[i].to;
        EXPECT_EQ(std::count(names.begin(), names.end(), kept), 0);
        EXPECT_NE(sectionOf(merged.program, "[" + kept + ".click]").find(userLine(GetParam().deletedTexts[i])),
                  std::string::npos)
            << merged.program;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, CodeFollowsItsControl,
    ::testing::Values(
        DesignChangeCase{"NothingChanged", [](Design&) {}, {}},
        DesignChangeCase{"MiddleRadioDeleted", [](Design& d) { d.controls.erase(d.controls.begin() + 1); }, {"Medium"}},
        DesignChangeCase{"FirstOfEachKindDeleted",
                         [](Design& d) {
                             d.controls.erase(d.controls.begin() + 3);
                             d.controls.erase(d.controls.begin());
                         },
                         {"Small", "Order"}},
        DesignChangeCase{"ButtonsSwapped", [](Design& d) { std::swap(d.controls[3], d.controls[4]); }, {}},
        DesignChangeCase{"FirstRadioSentToTheEnd",
                         [](Design& d) { std::rotate(d.controls.begin(), d.controls.begin() + 1, d.controls.end()); },
                         {}},
        DesignChangeCase{
            "LastBroughtToTheFront",
            [](Design& d) { std::rotate(d.controls.rbegin(), d.controls.rbegin() + 1, d.controls.rend()); },
            {}},
        DesignChangeCase{"Renamed",
                         [](Design& d) {
                             d.controls[2].name = "large";
                             d.controls[3].name = "order";
                         },
                         {}},
        DesignChangeCase{"RenamedToAnothersFormerName",
                         [](Design& d) {
                             d.controls.erase(d.controls.begin());
                             d.controls[1].name = "big";
                             d.handle = "opts";
                         },
                         {"Small"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zrn
