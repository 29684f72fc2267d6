#include "TextEdits.h"

#include <algorithm>

namespace zrn {

std::string applyEdits(std::string_view text, std::vector<TextEdit> edits) {
    // At one place, what is inserted goes before what is replaced there.
    std::stable_sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) {
        const bool aInserts = a.range.begin == a.range.end;
        const bool bInserts = b.range.begin == b.range.end;
        return a.range.begin < b.range.begin || (a.range.begin == b.range.begin && aInserts && !bInserts);
    });
    std::string result;
    size_t grown = 0;
    for (const TextEdit& edit : edits) grown += edit.text.size();
    result.reserve(text.size() + grown);
    size_t at = 0;
    for (const TextEdit& edit : edits) {
        if (edit.range.begin > at) result.append(text.substr(at, edit.range.begin - at));
        result += edit.text;
        at = std::max(at, edit.range.end);
    }
    result.append(text.substr(at));
    return result;
}

}  // namespace zrn
