#include <gtest/gtest.h>

#include "TestData.h"
#include "model/DesignEdits.h"
#include "model/MenuStrip.h"

namespace zrn {
namespace {

using K = ControlKind;

PlacedControl placed(K kind, int index, std::string text = {}, TwipsRect at = {600, 600, 1500, 900}) {
    return test::control(kind, index, at.left, at.top, at.width, at.height, std::move(text));
}

// Every colour setting distinct, so that a control taking the wrong one shows.
Design colouredDesign() {
    Design d;
    d.backColor = 0x00FFFF;
    d.foregroundColor = 0x0000FF;
    d.textboxColor = 0x10;
    d.comboboxColor = 0x20;
    d.listboxColor = 0x30;
    d.texteditorColor = 0x40;
    return d;
}

// One control of every kind, index 1, all with the same text and colours.
Design oneOfEachKind() {
    Design d = colouredDesign();
    for (const auto& info : controlKinds()) {
        d.controls.push_back(placed(info.kind, 1, "old"));
        d.controls.back().backColor = 0x123;
        d.controls.back().foreColor = 0x456;
    }
    return d;
}

TEST(DesignEdits, CreationTakesTheKindsSizesTextsAndColours) {
    // Dragged from (1500, 900) to (600, 1500): the band's upper-left corner
    // is the corner's x and the anchor's y. A click puts the natural size at
    // the anchor.
    const CreationGesture band{1500, 900, 600, 1500, false};
    const CreationGesture click{1500, 900, 1500, 900, true};
    const struct {
        K kind;
        TwipsRect dragged, natural;
        const char* text;
        std::int32_t back, fore;
    } cases[] = {
        {K::GraphicBox, {600, 900, 900, 600}, {1500, 900, 1800, 1350}, "", kButtonFace, kBlack},
        {K::StaticText, {600, 900, 900, 600}, {1500, 900, 1500, 300}, "StaticText1", kButtonFace, 0xFF},
        {K::TextBox, {600, 900, 900, 285}, {1500, 900, 1500, 285}, "TextBox1", 0x10, 0xFF},
        {K::GroupBox, {600, 900, 900, 600}, {1500, 900, 2250, 1500}, "GroupBox1", kButtonFace, 0xFF},
        {K::Button, {600, 900, 900, 600}, {1500, 900, 1125, 375}, "Button1", kButtonFace, kBlack},
        {K::CheckBox, {600, 900, 900, 600}, {1500, 900, 1500, 300}, "CheckBox1", kButtonFace, 0xFF},
        {K::RadioButton, {600, 900, 900, 600}, {1500, 900, 1500, 300}, "RadioButton1", kButtonFace, 0xFF},
        {K::ComboBox, {600, 900, 900, 315}, {1500, 900, 1500, 315}, "comboBox1", 0x20, kBlack},
        {K::ListBox, {600, 900, 900, 600}, {1500, 900, 1500, 1200}, "ListBox1", 0x30, kBlack},
        {K::TextEditor, {600, 900, 900, 600}, {1500, 900, 2250, 1500}, "TextEditor1", 0x40, 0xFF},
        {K::BmpButton, {600, 900, 1150, 400}, {1500, 900, 1150, 400}, "BMPButton1", kButtonFace, kBlack},
    };
    for (const auto& c : cases) {
        for (const bool natural : {false, true}) {
            Design d = colouredDesign();
            d.controls.push_back(placed(K::Button, 7));
            const auto id = createControl(d, c.kind, natural ? click : band, false);
            SCOPED_TRACE(std::string(kindInfo(c.kind).arrayName) + (natural ? " natural" : " dragged"));
            ASSERT_EQ(id, (ControlId{c.kind, 1}));
            ASSERT_EQ(d.controls.size(), 2u);
            const PlacedControl& made = d.controls.back();
            EXPECT_EQ(rectOf(made), natural ? c.natural : c.dragged);
            EXPECT_EQ(made.text, c.text);
            EXPECT_EQ(made.backColor, c.back);
            EXPECT_EQ(made.foreColor, c.fore);
        }
    }
}

TEST(DesignEdits, CreationSnapsOnlyThePosition) {
    const struct {
        CreationGesture gesture;
        bool snap;
        TwipsRect result;
    } cases[] = {
        {{1540, 960, 2000, 2000, false}, false, {1540, 960, 460, 1040}},
        {{1540, 960, 2000, 2000, false}, true, {1500, 1000, 460, 1040}},
        {{1550, 1551, 1550, 1551, false}, true, {1500, 1600, 0, 0}},  // no band: nothing to see
        {{-40, 149, -40, 149, true}, true, {0, 100, 1500, 1200}},
    };
    for (const auto& c : cases) {
        Design d;
        createControl(d, K::ListBox, c.gesture, c.snap);
        EXPECT_EQ(rectOf(d.controls.back()), c.result) << c.gesture.anchorX << " snap " << c.snap;
    }
}

TEST(DesignEdits, CreationTakesTheLowestFreeIndexUntilAllAreTaken) {
    Design d;
    d.controls = {placed(K::Button, 3), placed(K::Button, 1), placed(K::CheckBox, 2)};
    EXPECT_EQ(createControl(d, K::Button, {}, false), (ControlId{K::Button, 2}));
    EXPECT_EQ(d.controls.back().text, "Button2");
    EXPECT_EQ(createControl(d, K::Button, {}, false), (ControlId{K::Button, 4}));

    Design full;
    for (int i = 1; i <= kMaxControlIndex; ++i) full.controls.push_back(placed(K::Button, i));
    const Design before = full;
    EXPECT_EQ(createControl(full, K::Button, {}, false), std::nullopt);
    EXPECT_EQ(full, before);
    EXPECT_EQ(createControl(full, K::BmpButton, {}, false), (ControlId{K::BmpButton, 1}));
    EXPECT_EQ(full.controls.back().text, "BMPButton1");
}

TEST(DesignEdits, DeletionResetsTheColourItsTextAndWayName) {
    using Setting = std::int32_t Design::*;
    const Setting none = nullptr;
    const struct {
        K kind;
        const char* text;
        DeleteWay way;
        Setting reset;
    } cases[] = {
        {K::ComboBox, "comboBox1", DeleteWay::DeleteKey, &Design::comboboxColor},
        {K::ComboBox, "comboBox1", DeleteWay::Command, &Design::comboboxColor},
        {K::ComboBox, "comboBox2", DeleteWay::Command, none},
        {K::ListBox, "ListBox1", DeleteWay::DeleteKey, none},
        {K::ListBox, "ListBox1", DeleteWay::Command, &Design::listboxColor},
        {K::ListBox, "listbox1", DeleteWay::Command, none},
        {K::TextBox, "TextBox1", DeleteWay::DeleteKey, none},
        {K::TextBox, "TextBox1", DeleteWay::Command, &Design::textboxColor},
        {K::TextEditor, "TextEditor1", DeleteWay::DeleteKey, none},
        {K::TextEditor, "TextEditor1", DeleteWay::Command, &Design::texteditorColor},
        // The text names the colour, whatever kind carries it, as long as
        // the kind's text counts; the key resets only a combobox's.
        {K::StaticText, "ListBox1", DeleteWay::Command, &Design::listboxColor},
        {K::GroupBox, "TextEditor1", DeleteWay::Command, &Design::texteditorColor},
        {K::StaticText, "comboBox1", DeleteWay::DeleteKey, none},
        {K::ComboBox, "ListBox1", DeleteWay::DeleteKey, none},
        {K::Button, "TextBox1", DeleteWay::Command, none},
        {K::CheckBox, "comboBox1", DeleteWay::Command, none},
    };
    for (const auto& c : cases) {
        Design d = colouredDesign();
        d.controls = {placed(K::Button, 1), placed(c.kind, 2, c.text), placed(K::Button, 3)};
        Design expected = d;
        expected.controls.erase(expected.controls.begin() + 1);
        if (c.reset) expected.*c.reset = kWhite;
        EXPECT_TRUE(deleteControl(d, {c.kind, 2}, c.way));
        EXPECT_EQ(d, expected) << kindInfo(c.kind).arrayName << " " << c.text << " key "
                               << (c.way == DeleteWay::DeleteKey);
    }
}

TEST(DesignEdits, DeletingABmpbuttonEmptiesItsIndexsBitmapEntry) {
    for (const DeleteWay way : {DeleteWay::DeleteKey, DeleteWay::Command}) {
        Design d;
        d.bmpButtonPictures[2] = "two.bmp";
        d.bmpButtonPictures[3] = "three.bmp";
        d.controls = {placed(K::BmpButton, 2, "BMPButton3"), placed(K::BmpButton, 60)};
        EXPECT_TRUE(deleteControl(d, {K::BmpButton, 2}, way));
        EXPECT_EQ(d.bmpButtonPictures[2], "");
        EXPECT_EQ(d.bmpButtonPictures[3], "three.bmp");
        EXPECT_TRUE(deleteControl(d, {K::BmpButton, 60}, way));  // beyond the table
        EXPECT_TRUE(d.controls.empty());
        const Design before = d;
        EXPECT_FALSE(deleteControl(d, {K::BmpButton, 2}, way));
        EXPECT_EQ(d, before);
    }
}

TEST(DesignEdits, MoveAddsTheTravelToThePressPositionAndSnaps) {
    const struct {
        TwipsPoint start;
        float dx, dy;
        bool snap;
        TwipsPoint result;
    } cases[] = {
        {{600, 600}, 45, -30, false, {645, 570}},  {{100, 100}, -300, -150, false, {-200, -50}},
        {{600, 600}, 50, 60, true, {600, 700}},     // exactly 50 goes down
        {{100, 100}, -255, -120, true, {-100, 0}},  // negatives go up
        {{0, 0}, 1e6f, 0, true, {1e6f, 0}},         // beyond 16 bits stays
    };
    for (const auto& c : cases) {
        for (const K kind : {K::Button, K::GroupBox}) {
            Design d;
            d.controls = {placed(kind, 1, "", {9, 9, 1215, 375})};
            EXPECT_TRUE(moveControl(d, {kind, 1}, c.start, c.dx, c.dy, c.snap));
            EXPECT_EQ(rectOf(d.controls[0]), (TwipsRect{c.result.x, c.result.y, 1215, 375}))
                << c.start.x << "+" << c.dx << " snap " << c.snap;
        }
    }
    Design empty;
    EXPECT_FALSE(moveControl(empty, {K::Button, 1}, {}, 15, 15, false));
}

TEST(DesignEdits, HandlesResizeByKindAndRuleText) {
    constexpr unsigned all = 0xFF, sidesOnly = (1u << 6) | (1u << 7), never = 0;
    const struct {
        K kind;
        const char* text;
        unsigned handles;  // bit i: handle i resizes
    } cases[] = {
        {K::GroupBox, "GroupBox1", all},
        {K::ListBox, "ListBox1", all},
        {K::BmpButton, "BMPButton1", never},
        {K::BmpButton, "", never},
        {K::ComboBox, "anything", sidesOnly},
        {K::TextBox, "TextBox1", sidesOnly},
        {K::TextBox, "Name", sidesOnly},      // typed into: still a textbox
        {K::TextBox, "textbox1", sidesOnly},  // as a file gives it
        {K::StaticText, "My TextBoxes", sidesOnly},
        {K::GroupBox, "TextBox", sidesOnly},
        {K::Button, "TextBox1", all},
        {K::CheckBox, "TextBox1", all},
    };
    for (const auto& c : cases) {
        const PlacedControl control = placed(c.kind, 1, c.text);
        for (int handle = -1; handle <= kHandleCount; ++handle) {
            const bool expected = handle >= 0 && handle < kHandleCount && ((c.handles >> handle) & 1u);
            EXPECT_EQ(handleResizes(control, handle), expected)
                << kindInfo(c.kind).arrayName << " " << c.text << " handle " << handle;
        }
    }
}

TEST(DesignEdits, ResizeMovesTheHandlesEdgesFromThePressOutline) {
    Design d;
    d.controls = {placed(K::GroupBox, 1, "GroupBox1", {0, 0, 10, 10}), placed(K::TextBox, 1, "TextBox1")};
    const TwipsRect start{600, 600, 1500, 900};
    EXPECT_TRUE(resizeControl(d, {K::GroupBox, 1}, 6, start, 45, 99));
    EXPECT_EQ(rectOf(d.controls[0]), (TwipsRect{645, 600, 1455, 900}));
    EXPECT_TRUE(resizeControl(d, {K::GroupBox, 1}, 0, start, 2000, 2000));
    EXPECT_EQ(rectOf(d.controls[0]), (TwipsRect{2085, 1485, 15, 15}));

    const Design before = d;
    EXPECT_FALSE(resizeControl(d, {K::TextBox, 1}, 4, start, 0, 300));
    EXPECT_FALSE(resizeControl(d, {K::ListBox, 1}, 4, start, 0, 300));
    EXPECT_EQ(d, before);
    EXPECT_TRUE(resizeControl(d, {K::TextBox, 1}, 7, {600, 600, 1500, 285}, 300, 300));
    EXPECT_EQ(rectOf(d.controls[1]), (TwipsRect{600, 600, 1800, 285}));
}

TEST(DesignEdits, CaptionGoesToTheWindowOrACaptionedKind) {
    for (const auto& info : controlKinds()) {
        const K kind = info.kind;
        Design d = oneOfEachKind();
        Design expected = d;
        const bool takes = kind == K::StaticText || kind == K::GroupBox || kind == K::Button || kind == K::CheckBox ||
                           kind == K::RadioButton;
        if (takes) expected.findControl(kind, 1)->text = "New";
        EXPECT_EQ(setCaption(d, ControlId{kind, 1}, "New"), takes) << kindInfo(kind).arrayName;
        EXPECT_EQ(d, expected) << kindInfo(kind).arrayName;
    }
    Design d = oneOfEachKind();
    EXPECT_FALSE(setCaption(d, ControlId{K::Button, 2}, "New"));
    EXPECT_TRUE(setCaption(d, std::nullopt, "Main"));
    EXPECT_EQ(d.caption, "Main");

    EXPECT_TRUE(setControlText(d, {K::TextEditor, 1}, "line 1\nline 2"));
    EXPECT_EQ(d.findControl(K::TextEditor, 1)->text, "line 1\nline 2");
    EXPECT_FALSE(setControlText(d, {K::TextEditor, 2}, "x"));
}

TEST(DesignEdits, ForegroundRecoloursEveryKindThatShowsText) {
    Design d = oneOfEachKind();
    setForegroundColor(d, 0xABCDEF);
    EXPECT_EQ(d.foregroundColor, 0xABCDEF);
    for (const auto& control : d.controls) {
        const bool shows = control.kind != K::Button && control.kind != K::BmpButton;
        EXPECT_EQ(control.foreColor, shows ? 0xABCDEF : 0x456) << kindInfo(control.kind).arrayName;
        EXPECT_EQ(control.backColor, 0x123);
    }
}

TEST(DesignEdits, WindowBackgroundReachesTheKindsShowingIt) {
    Design d = oneOfEachKind();
    EXPECT_TRUE(setBackgroundColor(d, std::nullopt, 0xABCDEF));
    EXPECT_EQ(d.backColor, 0xABCDEF);
    for (const auto& control : d.controls) {
        const bool follows = control.kind == K::StaticText || control.kind == K::RadioButton ||
                             control.kind == K::CheckBox || control.kind == K::GroupBox;
        EXPECT_EQ(control.backColor, follows ? 0xABCDEF : 0x123) << kindInfo(control.kind).arrayName;
    }
    EXPECT_EQ(d.textboxColor, 0x10);
}

TEST(DesignEdits, ControlBackgroundIsTheKindsSharedOneOrAGraphicboxsOwn) {
    using Setting = std::int32_t Design::*;
    const struct {
        K kind;
        Setting shared;  // none: only the chosen graphicbox, or nothing
        bool takes;
    } cases[] = {
        {K::TextBox, &Design::textboxColor, true},
        {K::ComboBox, &Design::comboboxColor, true},
        {K::ListBox, &Design::listboxColor, true},
        {K::TextEditor, &Design::texteditorColor, true},
        {K::GraphicBox, nullptr, true},
        {K::StaticText, nullptr, false},
        {K::GroupBox, nullptr, false},
        {K::Button, nullptr, false},
        {K::CheckBox, nullptr, false},
        {K::RadioButton, nullptr, false},
        {K::BmpButton, nullptr, false},
    };
    for (const auto& c : cases) {
        Design d = oneOfEachKind();
        d.controls.push_back(placed(c.kind, 2));  // a second control of the kind
        d.controls.back().backColor = 0x123;
        Design expected = d;
        if (c.shared) {
            expected.*c.shared = 0xABCDEF;
            expected.findControl(c.kind, 2)->backColor = 0xABCDEF;
        }
        if (c.takes) expected.findControl(c.kind, 1)->backColor = 0xABCDEF;
        SCOPED_TRACE(kindInfo(c.kind).arrayName);
        EXPECT_EQ(setBackgroundColor(d, ControlId{c.kind, 1}, 0xABCDEF), c.takes);
        EXPECT_EQ(d, expected);
    }
    Design d = oneOfEachKind();
    const Design before = d;
    EXPECT_FALSE(setBackgroundColor(d, ControlId{K::TextBox, 9}, 0xABCDEF));
    EXPECT_EQ(d, before);
}

TEST(DesignEdits, WindowPropertiesAreStoredAsGiven) {
    Design d;
    setWindowType(d, "dialog_modal");
    setFontName(d, "Courier New");
    setCanvasSize(d, 9000.5f, 2999);
    EXPECT_EQ(d.winType, "dialog_modal");
    EXPECT_EQ(d.fontName, "Courier New");
    EXPECT_EQ(d.width, 9000.5f);
    EXPECT_EQ(d.height, 2999);
}

TEST(DesignEdits, BitmapFillsTheSlotEmptiesTheCaptionAndTakesThePicturesSize) {
    const struct {
        std::optional<TwipsPoint> picture;
        TwipsRect result;
    } cases[] = {
        {TwipsPoint{2194.5f, 1097.25f}, {600, 600, 2194.5f, 1097.25f}},
        {std::nullopt, {600, 600, 1150, 400}},
    };
    for (const auto& c : cases) {
        Design d;
        d.controls = {placed(K::BmpButton, 4, "BMPButton4", {600, 600, 1150, 400})};
        EXPECT_TRUE(setBitmap(d, {K::BmpButton, 4}, 4, "/p/ok.bmp", c.picture));
        EXPECT_EQ(d.bmpButtonPictures[4], "/p/ok.bmp");
        EXPECT_EQ(d.controls[0].text, "");
        EXPECT_EQ(rectOf(d.controls[0]), c.result);
    }

    Design d;
    d.controls = {placed(K::BmpButton, 4, "BMPButton4"), placed(K::Button, 1, "Button1")};
    const Design before = d;
    EXPECT_FALSE(setBitmap(d, {K::Button, 1}, 1, "x.bmp", std::nullopt));
    EXPECT_FALSE(setBitmap(d, {K::BmpButton, 5}, 5, "x.bmp", std::nullopt));
    EXPECT_FALSE(setBitmap(d, {K::BmpButton, 4}, kBitmapSlots, "x.bmp", std::nullopt));
    EXPECT_FALSE(setBitmap(d, {K::BmpButton, 4}, -1, "x.bmp", std::nullopt));
    setBitmapPath(d, kBitmapSlots, "x.bmp");
    EXPECT_EQ(d, before);
    setBitmapPath(d, 4, "/gone.bmp");
    EXPECT_EQ(d.bmpButtonPictures[4], "/gone.bmp");
    EXPECT_EQ(d.controls[0].text, "BMPButton4");
}

TEST(DesignEdits, StoringTheMenuBarShowsOrRemovesTheStrip) {
    Design d;
    d.controls = {placed(K::Button, 1, "Button1", {600, 600, 1215, 375})};
    storeMenuBar(d, {"&File", "....&Open", "&Edit"});
    EXPECT_EQ(d.menu(0, 0), "&File");
    EXPECT_EQ(d.menu(0, 1), "&Open");
    EXPECT_TRUE(d.menuStripShown);
    EXPECT_EQ(d.height, kStartHeightTwips + kMenuStripTwips);
    EXPECT_EQ(d.controls[0].top, 600 + kMenuStripTwips);
    EXPECT_EQ(d.width, kStartWidthTwips);

    // Storing again lays the titles out again without a second shift, and
    // widens the canvas by the strip's rule when they no longer fit.
    const std::string wide(60, 'W');
    storeMenuBar(d, {wide, wide, "&Help"});
    EXPECT_EQ(d.controls[0].top, 600 + kMenuStripTwips);
    const TitleLabel last = layoutMenuTitles(d).back();
    EXPECT_EQ(d.width, last.left + last.width + kTitleGap);
    EXPECT_GT(d.width, kStartWidthTwips);

    const float widened = d.width;
    storeMenuBar(d, {"....orphan item"});  // items without a title make no bar
    EXPECT_FALSE(d.hasMenuBar());
    EXPECT_FALSE(d.menuStripShown);
    EXPECT_EQ(d.height, kStartHeightTwips);
    EXPECT_EQ(d.controls[0].top, 600);
    EXPECT_EQ(d.width, widened);  // never narrower again

    storeMenuBar(d, {"&File"});
    storeMenuBar(d, {});  // Delete Entire Menu
    for (const auto& cell : d.menuTable) EXPECT_EQ(cell, "");
    EXPECT_FALSE(d.menuStripShown);
    EXPECT_EQ(d.controls[0].top, 600);

    const Design before = d;
    storeMenuBar(d, {});
    EXPECT_EQ(d, before);
}

TEST(DesignEdits, StoringThePopupMenuLeavesTheStripAlone) {
    Design d;
    d.controls = {placed(K::Button, 1, "Button1", {600, 600, 1215, 375})};
    storePopupMenu(d, {kSeparatorItem, "Cut", kSeparatorItem, "Paste"});
    EXPECT_EQ(d.popupMenuTable[0], "Cut");
    EXPECT_EQ(d.popupMenuTable[1], kSeparatorItem);
    EXPECT_EQ(d.popupMenuTable[2], "Paste");
    EXPECT_FALSE(d.menuStripShown);
    EXPECT_EQ(d.controls[0].top, 600);
    EXPECT_EQ(d.height, kStartHeightTwips);

    storePopupMenu(d, {});
    EXPECT_FALSE(d.hasPopupMenu());
    EXPECT_EQ(d.popupMenuTable[2], "");
}

}  // namespace
}  // namespace zrn
