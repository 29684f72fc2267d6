#pragma once

namespace zrn::cli {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace zrn::cli
