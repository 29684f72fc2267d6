#include "TestData.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zrn::test {

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string fixture(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(ZRN_TEST_DATA) / name;
    if (!std::ifstream(path)) throw std::runtime_error("missing fixture " + name);
    return contentsOf(path);
}

std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const auto line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

PlacedControl control(ControlKind kind, int index, float left, float top, float width, float height, std::string text) {
    PlacedControl placed;
    placed.kind = kind;
    placed.index = index;
    placed.left = left;
    placed.top = top;
    placed.width = width;
    placed.height = height;
    placed.text = std::move(text);
    return placed;
}

Design fullerDesign() {
    Design design;
    design.menu(0, 0) = "File";
    design.menu(0, 1) = "New";
    design.menu(0, 2) = kSeparatorItem;
    design.menu(0, 3) = "Exit";
    design.popupMenuTable[0] = "Cut";
    design.popupMenuTable[1] = "Paste";
    design.height = 4595;
    design.menuStripShown = true;
    design.controls.push_back(control(ControlKind::Button, 1, 600, 950, 1695, 495, "Button1"));
    design.controls.push_back(control(ControlKind::ListBox, 1, 600, 1700, 1455, 855, "ListBox1"));
    return design;
}

Design largestDesign() {
    Design design;
    for (int m = 0; m < kMenuCount; ++m) {
        design.menu(m, 0) = "M" + std::to_string(m);
        for (int r = 1; r < kMenuRows; ++r)
            design.menu(m, r) = r == 5 ? kSeparatorItem : "Item" + std::to_string(m) + "_" + std::to_string(r);
    }
    for (int i = 0; i < kPopupEntries; ++i)
        design.popupMenuTable[static_cast<size_t>(i)] = i == 3 ? kSeparatorItem : "Pop" + std::to_string(i);
    design.width = 20000;
    design.height = 15350;
    design.menuStripShown = true;
    for (int slot = 1; slot < kBitmapSlots; ++slot)
        design.bmpButtonPictures[static_cast<size_t>(slot)] =
            "/home/user/pictures/button" + std::to_string(slot) + ".bmp";
    for (const auto& info : controlKinds()) {
        for (int index = 1; index <= kMaxControlIndex; ++index) {
            const float offset = static_cast<float>(index * 45);
            std::string text =
                info.creationText.empty() ? std::string() : std::string(info.creationText) + std::to_string(index);
            const float width = info.fixedWidthTwips ? static_cast<float>(info.fixedWidthTwips) : 1215;
            const float height = info.fixedHeightTwips ? static_cast<float>(info.fixedHeightTwips) : 375;
            design.controls.push_back(control(info.kind, index, offset, 350 + offset, width, height, std::move(text)));
        }
    }
    return design;
}

}  // namespace zrn::test
