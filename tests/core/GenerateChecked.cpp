#include "GenerateChecked.h"

#include <gtest/gtest.h>

#include "LbChecker.h"

namespace zrn::test {

GeneratedOutput generateChecked(const Design& design, std::string_view dateTime) {
    GeneratedOutput output = generateCode(design, dateTime);
    for (const auto& problem : checkLibertyBasic(output.program)) ADD_FAILURE() << "generated program: " << problem;
    return output;
}

}  // namespace zrn::test
