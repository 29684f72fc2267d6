#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Colors.h"
#include "PlacedControl.h"
#include "Units.h"

namespace zrn {

inline constexpr int kMenuCount = 10;
inline constexpr int kMenuRows = 11;  // row 0 is the title, rows 1 to 10 the items
inline constexpr int kPopupEntries = 10;
inline constexpr int kMaxControlIndex = 255;
// One picture entry for every bmpbutton index.
inline constexpr int kBitmapSlots = kMaxControlIndex + 1;
// The menu bar is a whole number of pixels, so that showing or removing it
// moves every control in the program by exactly that many.
inline constexpr int kMenuStripPixels = 23;
inline constexpr float kMenuStripTwips = kMenuStripPixels * kTwipsPerPixel;
inline constexpr float kStartWidthTwips = 7350;
inline constexpr float kStartHeightTwips = 4245;
// The smallest window: room for its caption's buttons and one control.
inline constexpr float kMinWindowWidthTwips = 1800;
inline constexpr float kMinWindowHeightTwips = 1200;

inline const std::string kSeparatorItem = "|separator|";

// The one design being edited, as a plain value: a copy is a snapshot.
struct Design {
    // The designed window, as the canvas stands for it.
    std::string caption = "Untitled";
    float width = kStartWidthTwips;
    float height = kStartHeightTwips;
    std::int32_t backColor = kButtonFace;
    std::string fontName = "MS Sans Serif";
    std::string winType = "window";
    // The window's handle, without its "#".
    std::string handle = "main";

    std::int32_t foregroundColor = kBlack;
    std::int32_t texteditorColor = kWhite;
    std::int32_t textboxColor = kWhite;
    std::int32_t comboboxColor = kWhite;
    std::int32_t listboxColor = kWhite;

    // Menu m, row r lives at r * 10 + m.
    std::array<std::string, kMenuCount * kMenuRows> menuTable;
    std::array<std::string, kPopupEntries> popupMenuTable;
    std::array<std::string, kBitmapSlots> bmpButtonPictures;

    // Placed controls in the program's statement order, which is also the
    // tab order and the stacking order (the last on top).
    std::vector<PlacedControl> controls;

    // Whether the canvas shows the menu-bar preview strip (and so is
    // kMenuStripTwips taller with every control that much lower).
    bool menuStripShown = false;

    std::string& menu(int m, int r) { return menuTable[static_cast<size_t>(r * kMenuCount + m)]; }
    const std::string& menu(int m, int r) const { return menuTable[static_cast<size_t>(r * kMenuCount + m)]; }
    bool hasMenuBar() const { return !menu(0, 0).empty(); }
    bool hasPopupMenu() const { return !popupMenuTable[0].empty(); }

    PlacedControl* findControl(ControlKind kind, int index);
    // The lowest index from 1 up that no control of the kind holds; none when
    // all 255 are taken.
    std::optional<int> lowestFreeIndex(ControlKind kind) const;
    // The background colour every control of a kind shares (text boxes, combo
    // boxes, list boxes, text editors); none for the other kinds.
    std::int32_t* sharedBackColor(ControlKind kind);
    const std::int32_t* sharedBackColor(ControlKind kind) const;
    // The bitmap path held for a bmpbutton's index; empty beyond the table.
    std::string bitmapFor(int index) const;

    // What New does: a fresh canvas with no controls and no menus. The window
    // type, the shared colours and the bitmap paths belong to the main window
    // and survive it.
    void resetCanvas();

    bool operator==(const Design&) const = default;
};

}  // namespace zrn
