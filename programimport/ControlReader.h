#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ImportReport.h"
#include "ProgramScan.h"
#include "WindowPlaces.h"
#include "model/Design.h"
#include "model/Units.h"

namespace zrn {

// The largest pixel value whose twips still fit in the 16 bits the
// generator writes.
inline constexpr int kMaxDesignPixels = 32767 / kTwipsPerPixel;

// The window a control statement is placed in, in pixels.
struct WindowFrame {
    int width = 0;
    int height = 0;        // the menu bar included
    int menuBarHeight = 0;  // what the menu bar takes off the top, 0 without one
};

// Reads the control statements of a window into a design's controls, in
// order, numbering each kind from 1.
class ControlReader {
public:
    ControlReader(const ProgramScan& scan, ImportReport& report, Design& design, WindowFrame frame);

    // A control statement, or another statement naming a control's handle
    // before the open (stylebits...), which is left out.
    void read(size_t statement);
    // The control a handle (lower case) made, as its place in the design.
    std::optional<size_t> controlFor(const std::string& lowerHandle) const;
    // Where each control read is defined, in the design's order.
    const std::vector<ControlPlace>& places() const { return places_; }
    // After the last control: each keeps its handle's extension as its name
    // where that is a name it may take, in program order; the others keep
    // their running names, reported.
    void applyNames();

private:
    struct Pixels {
        int value = 0;
        bool known = false;
    };
    std::string text(size_t statement, TokenSpan argument, ControlKind kind, int index);
    Pixels pixels(size_t statement, const std::vector<TokenSpan>& arguments, size_t at, int low,
                  bool& displayUsed);
    std::optional<ArgumentPlace> argumentPlace(size_t statement, const std::vector<TokenSpan>& arguments,
                                               size_t at) const;

    const ProgramScan& scan_;
    ImportReport& report_;
    Design& design_;
    WindowFrame frame_;
    std::array<int, kControlKindCount> counts_{};
    int defaultPlaced_ = 0;
    std::unordered_map<std::string, size_t> byHandle_;
    std::vector<ControlPlace> places_;
    struct HandleName {
        size_t statement;
        std::string extension;
    };
    std::vector<HandleName> handleNames_;  // one for each control, in order
};

}  // namespace zrn
