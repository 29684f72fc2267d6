#include "GeneralDate.h"

namespace zrn {

std::string generalDateText(const std::tm& when) {
    const bool midnight = when.tm_hour == 0 && when.tm_min == 0 && when.tm_sec == 0;
    char buffer[128];
    const size_t length = std::strftime(buffer, sizeof buffer, midnight ? "%x" : "%x %X", &when);
    return std::string(buffer, length);
}

std::string currentGeneralDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return generalDateText(local);
}

}  // namespace zrn
