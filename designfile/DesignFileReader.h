#pragma once

#include <string>
#include <string_view>

#include "model/Design.h"

namespace zrn {

struct DesignReadResult {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Read;
    std::string error;  // the system's reason when not read
};

// Rebuilds a design from design-file text (UTF-8) onto a fresh design whose
// menu tables are empty and which holds no controls. Never fails: a value
// that cannot be used leaves its property as it was.
void readDesignText(std::string_view text, Design& design);

// Reads the bytes of a design file (Windows-1252) as above.
void readDesignFileBytes(std::string_view bytes, Design& design);

// Reads the Windows-1252 file at path as above. A missing or unreadable file
// leaves the design untouched; the result says why.
DesignReadResult readDesignFile(const std::string& path, Design& design);

}  // namespace zrn
