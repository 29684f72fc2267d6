#pragma once

#include "ControlKind.h"

namespace zrn {

// A placed control's identity: its kind and its index in the kind's array.
struct ControlId {
    ControlKind kind;
    int index;
    bool operator==(const ControlId&) const = default;
};

}  // namespace zrn
