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
    int height = 0;         // the menu bar included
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
    // The position and size a control statement gives, in its order.
    struct Geometry {
        Pixels x, y, width, height;
        bool displayUsed = false;  // DisplayWidth or DisplayHeight in any of them
    };
    // The steps of read(), in their order.

    // The kind the statement makes; none, reported, when it is left out.
    std::optional<ControlKind> acceptedKind(size_t statement);
    // The caption, and a bmpbutton's picture.
    void readTexts(size_t statement, const std::vector<TokenSpan>& arguments, PlacedControl& control);
    // A button's corner ("ul" for other kinds); at moves to the position's
    // first argument when no corner is given, and "UL 100" is split in two.
    std::string readCorner(size_t statement, ControlKind kind, std::vector<TokenSpan>& arguments, size_t& at);
    Geometry readGeometry(size_t statement, const std::vector<TokenSpan>& arguments, size_t at);
    // The control's size in twips: the kind's natural width or height where
    // the program leaves it to run time (then also the pixels used to place it).
    void applySize(size_t statement, bool sizeGiven, Geometry& geometry, PlacedControl& control);
    // The control's place on the window, counted from its corner; a position
    // left to run time goes to a cascade.
    void applyPosition(size_t statement, const Geometry& geometry, const std::string& corner, PlacedControl& control);
    // Where the control is defined in the program, and its handle.
    void remember(size_t statement, const PlacedControl& control, const std::vector<TokenSpan>& arguments, size_t at,
                  const std::string& corner);

    std::string text(size_t statement, TokenSpan argument, ControlKind kind, int index);
    Pixels pixels(size_t statement, const std::vector<TokenSpan>& arguments, size_t at, int low, bool& displayUsed);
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
