#pragma once

#include <array>
#include <string_view>

namespace zrn {

// The Liberty BASIC window types the designed window can be, in the order
// the panel offers them.
inline constexpr std::array<std::string_view, 15> kWindowTypes{
    "window",    "window_nf",       "window_popup", "dialog",          "dialog_modal",
    "dialog_nf", "dialog_nf_modal", "dialog_fs",    "dialog_nf_fs",    "dialog_popup",
    "graphics",  "graphics_fs",     "graphics_nsb", "graphics_fs_nsb", "graphics_nf_nsb",
};

}  // namespace zrn
