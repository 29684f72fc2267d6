#pragma once

#include <vector>

#include "model/ControlId.h"

// What one change of the design touched, so that the views refresh only
// that: some controls, the window's own properties, or everything (a new
// design, colours shared by many controls, the menu strip that shifts every
// control); and whether the controls' order changed.
struct DesignChange {
    bool everything = false;
    bool window = false;
    std::vector<zrn::ControlId> controls;
    bool order = false;

    static DesignChange all() { return {true, true, {}}; }
    static DesignChange ofWindow() { return {false, true, {}}; }
    static DesignChange ofControl(zrn::ControlId id) { return {false, false, {id}}; }
    static DesignChange ofOrder() { return {false, false, {}, true}; }
};
