#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/Design.h"

namespace zrn::test {

// The bytes of a file; empty when it cannot be read.
std::string contentsOf(const std::filesystem::path& path);

// The bytes of a fixture file under tests/core/data.
std::string fixture(const std::string& name);

// Lines joined by CR LF, each line ending with one.
std::string crlfLines(std::initializer_list<std::string_view> lines);

PlacedControl control(ControlKind kind, int index, float left, float top, float width, float height,
                      std::string text = {});

// The fuller example design: a File menu (New, separator, Exit), a popup
// menu (Cut, Paste), a button and a listbox.
Design fullerDesign();

// The largest design there can be: 255 controls of each kind, ten full menus
// and a full popup menu, with every bitmap slot in use.
Design largestDesign();

}  // namespace zrn::test
