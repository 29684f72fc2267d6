#pragma once

#include <ctime>
#include <string>

namespace zrn {

// The desktop's general date format: the short date, a blank and the long
// time, in the current locale; at exactly midnight the time is left out.
std::string generalDateText(const std::tm& when);
std::string currentGeneralDateText();

}  // namespace zrn
