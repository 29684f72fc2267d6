#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Design.h"

namespace zrn {

// What reading a design's text did.
struct DesignTextRead {
    // False when the text is no design file: its first two lines (empty
    // lines aside) are not a colour line and a size line. The design is then
    // as it was.
    bool isDesign = true;
    // "Line N: ...", one for each value that was beyond what a design holds
    // and was clamped, and each line whose texts held control characters,
    // which were taken out.
    std::vector<std::string> notes;
};

// Rebuilds a design from design-file text (UTF-8) onto a fresh design whose
// menu tables are empty and which holds no controls. Lines end in CR LF, LF,
// or CR alone in a text without LF; a leading byte-order mark is skipped. A
// value that is no number leaves its property as it was.
DesignTextRead readDesignText(std::string_view text, Design& design);

// Reads the bytes of a design file (Windows-1252) as above.
DesignTextRead readDesignFileBytes(std::string_view bytes, Design& design);

struct DesignReadResult {
    enum class Status { Read, Missing, Unreadable, NotDesign };
    Status status = Status::Read;
    std::string error;               // the system's reason when not read; "is not a design file"
    std::vector<std::string> notes;  // when read, as DesignTextRead's
};

// Reads the Windows-1252 file at path as above. A missing or unreadable file,
// or one that is no design file, leaves the design untouched; the result
// says why.
DesignReadResult readDesignFile(const std::string& path, Design& design);

}  // namespace zrn
