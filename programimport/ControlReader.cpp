#include "ControlReader.h"

#include <algorithm>
#include <cmath>

#include "ConstantText.h"
#include "NumberExpression.h"
#include "model/ControlNames.h"
#include "model/NumberText.h"

namespace zrn {

namespace {

using K = ControlKind;
using Kind = StatementToken::Kind;

// What comes between the handle and the position: the text, branches, the
// listbox's array, the corner.
int argumentsBeforePosition(ControlKind kind) {
    switch (kind) {
        case K::StaticText:
        case K::GroupBox:
            return 1;
        case K::ComboBox:
        case K::ListBox:
            return 2;
        case K::Button:
        case K::CheckBox:
        case K::RadioButton:
        case K::BmpButton:
            return 3;
        default:
            return 0;
    }
}

bool takesCorner(ControlKind kind) { return kind == K::Button || kind == K::BmpButton; }
bool sizeIsOptional(ControlKind kind) { return takesCorner(kind); }

std::string pixelsText(int x, int y) { return integerText(x) + ", " + integerText(y); }

}  // namespace

ControlReader::ControlReader(const ProgramScan& scan, ImportReport& report, Design& design, WindowFrame frame)
    : scan_(scan), report_(report), design_(design), frame_(frame) {}

std::optional<size_t> ControlReader::controlFor(const std::string& lowerHandle) const {
    const auto found = byHandle_.find(lowerHandle);
    if (found == byHandle_.end()) return std::nullopt;
    return found->second;
}

void ControlReader::read(size_t statement) {
    const auto kind = acceptedKind(statement);
    if (!kind) return;
    PlacedControl control;
    control.kind = *kind;
    control.index = ++counts_[static_cast<size_t>(kindOrdinal(*kind))];
    control.backColor = kButtonFace;
    auto arguments = splitHandleArguments(scan_.tokens(statement).subspan(1));
    readTexts(statement, arguments, control);
    size_t at = 1 + static_cast<size_t>(argumentsBeforePosition(*kind));
    const std::string corner = readCorner(statement, *kind, arguments, at);
    Geometry geometry = readGeometry(statement, arguments, at);
    applySize(statement, at + 3 < arguments.size(), geometry, control);
    applyPosition(statement, geometry, corner, control);
    remember(statement, control, arguments, at, corner);
    design_.controls.push_back(std::move(control));
}

std::optional<ControlKind> ControlReader::acceptedKind(size_t statement) {
    const ScannedStatement& source = scan_.statement(statement);
    const std::string word = lowerAscii(scan_.tokens(statement)[0].text);
    const auto kind = kindFromStatement(word);
    if (!kind) {
        report_.add(source, word == "stylebits" ? "left out: the designer keeps no style bits"
                                                : "left out: the designer has no " + word + " controls");
        return std::nullopt;
    }
    if (counts_[static_cast<size_t>(kindOrdinal(*kind))] == kMaxControlIndex) {
        report_.add(source, "left out: the designer holds 255 controls of a kind");
        return std::nullopt;
    }
    return kind;
}

void ControlReader::readTexts(size_t statement, const std::vector<TokenSpan>& arguments, PlacedControl& control) {
    const TokenSpan given = arguments.size() > 1 ? arguments[1] : TokenSpan{};
    if (kindInfo(control.kind).hasCaption) control.text = text(statement, given, control.kind, control.index);
    if (control.kind != K::BmpButton) return;
    std::string path = text(statement, given, control.kind, control.index);
    if (control.index < kBitmapSlots)
        design_.bmpButtonPictures[static_cast<size_t>(control.index)] = std::move(path);
    else if (!path.empty())
        report_.add(scan_.statement(statement),
                    "the picture is left out: the designer keeps pictures for bmpbuttons 1 to 49");
}

std::string ControlReader::readCorner(size_t statement, ControlKind kind, std::vector<TokenSpan>& arguments,
                                      size_t& at) {
    if (!takesCorner(kind)) return "ul";
    const size_t cornerAt = at - 1;
    const TokenSpan given = cornerAt < arguments.size() ? arguments[cornerAt] : TokenSpan{};
    const std::string named = given.empty() || given[0].kind != Kind::Word ? "" : lowerAscii(given[0].text);
    if (named != "ul" && named != "ur" && named != "ll" && named != "lr") {
        at = cornerAt;
        report_.add(scan_.statement(statement), "no corner is given: the position counts from the upper left");
        return "ul";
    }
    // "UL 100, 60": the corner and x without a comma between them.
    if (given.size() > 1) {
        arguments[cornerAt] = given.first(1);
        arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(at), given.subspan(1));
    }
    return named;
}

ControlReader::Geometry ControlReader::readGeometry(size_t statement, const std::vector<TokenSpan>& arguments,
                                                    size_t at) {
    Geometry geometry;
    geometry.x = pixels(statement, arguments, at, -kMaxDesignPixels, geometry.displayUsed);
    geometry.y = pixels(statement, arguments, at + 1, -kMaxDesignPixels, geometry.displayUsed);
    geometry.width = pixels(statement, arguments, at + 2, 0, geometry.displayUsed);
    geometry.height = pixels(statement, arguments, at + 3, 0, geometry.displayUsed);
    return geometry;
}

void ControlReader::applySize(size_t statement, bool sizeGiven, Geometry& geometry, PlacedControl& control) {
    Pixels& width = geometry.width;
    Pixels& height = geometry.height;
    const ControlKindInfo& info = kindInfo(control.kind);
    if (!width.known || !height.known) {
        const std::string what = !width.known && !height.known ? "size" : !width.known ? "width" : "height";
        const ScannedStatement& source = scan_.statement(statement);
        if (!sizeGiven && !sizeIsOptional(control.kind))
            report_.add(source, "no size is given: the kind's natural size is used");
        else if (sizeGiven)
            report_.add(source, "its " + what + " is worked out only when the program runs: the kind's natural " +
                                    what + " is used");
    }
    // A natural size stays in exact twips; pixels are for placing it.
    control.width =
        width.known ? static_cast<float>(width.value * kTwipsPerPixel) : static_cast<float>(info.naturalWidthTwips);
    control.height =
        height.known ? static_cast<float>(height.value * kTwipsPerPixel) : static_cast<float>(info.naturalHeightTwips);
    if (!width.known) width.value = *twipsToPixels(control.width);
    if (!height.known) height.value = *twipsToPixels(control.height);
}

void ControlReader::applyPosition(size_t statement, const Geometry& geometry, const std::string& corner,
                                  PlacedControl& control) {
    const Pixels& x = geometry.x;
    const Pixels& y = geometry.y;
    const ScannedStatement& source = scan_.statement(statement);
    // What the program leaves to run time goes to a cascade of places that
    // keeps each such control visible; a coordinate that is known stays.
    const bool placed = x.known && y.known;
    const int cascade = placed ? 0 : defaultPlaced_++;
    const int step = 10 + 20 * (cascade % 16);
    int left = 120 * (cascade / 16) + step;
    int top = step + frame_.menuBarHeight;
    if (x.known) left = corner[1] == 'r' ? frame_.width - x.value - geometry.width.value : x.value;
    if (y.known)
        top = corner[0] == 'l' ? frame_.height - y.value - geometry.height.value : y.value + frame_.menuBarHeight;
    if (!placed) {
        report_.add(source, "its position is worked out only when the program runs: placed at " +
                                pixelsText(left, top - frame_.menuBarHeight));
    } else if (corner != "ul") {
        const char* name = corner == "ur" ? "upper right" : corner == "ll" ? "lower left" : "lower right";
        report_.add(source, std::string("counted from the ") + name + " corner of a " + integerText(frame_.width) +
                                " x " + integerText(frame_.height) + " window: placed at " +
                                pixelsText(left, top - frame_.menuBarHeight) + " from the upper left");
    }
    if (geometry.displayUsed)
        report_.add(source, "DisplayWidth and DisplayHeight are taken as " + integerText(kAssumedDisplayWidth) + " x " +
                                integerText(kAssumedDisplayHeight));
    const int clampedLeft = std::clamp(left, -kMaxDesignPixels, kMaxDesignPixels);
    const int clampedTop = std::clamp(top, -kMaxDesignPixels, kMaxDesignPixels);
    if (clampedLeft != left || clampedTop != top)
        report_.add(source, "moved to " + pixelsText(clampedLeft, clampedTop - frame_.menuBarHeight) +
                                ": the design holds positions up to " + integerText(kMaxDesignPixels) + " pixels");
    control.left = static_cast<float>(clampedLeft * kTwipsPerPixel);
    control.top = static_cast<float>(clampedTop * kTwipsPerPixel);
}

void ControlReader::remember(size_t statement, const PlacedControl& control, const std::vector<TokenSpan>& arguments,
                             size_t at, const std::string& corner) {
    const auto& handle = scan_.tokens(statement)[1];
    byHandle_[lowerAscii(handle.text)] = design_.controls.size();

    ControlPlace place;
    place.kind = control.kind;
    place.index = control.index;
    place.statement = {scan_.programOffset(statement, 0),
                       scan_.programOffset(statement, scan_.statement(statement).text.size())};
    place.handle = std::string(handle.text);
    place.handleRange = {scan_.programOffset(statement, handle.begin), scan_.programOffset(statement, handle.end)};
    if (kindInfo(control.kind).hasCaption || control.kind == K::BmpButton)
        place.text = argumentPlace(statement, arguments, 1);
    for (size_t g = 0; g < place.geometry.size(); ++g) place.geometry[g] = argumentPlace(statement, arguments, at + g);
    place.corner = corner;
    places_.push_back(std::move(place));

    const size_t dot = handle.text.find('.');
    handleNames_.push_back(
        {statement, std::string(dot == std::string_view::npos ? std::string_view() : handle.text.substr(dot + 1))});
}

std::optional<ArgumentPlace> ControlReader::argumentPlace(size_t statement, const std::vector<TokenSpan>& arguments,
                                                          size_t at) const {
    if (at >= arguments.size() || arguments[at].empty()) return std::nullopt;
    const TokenSpan argument = arguments[at];
    const bool negative = argument.size() == 2 && isSymbol(argument[0], '-');
    const bool literal = (argument.size() == 1 || negative) && argument.back().kind == Kind::Number;
    return ArgumentPlace{
        {scan_.programOffset(statement, argument.front().begin), scan_.programOffset(statement, argument.back().end)},
        literal};
}

void ControlReader::applyNames() {
    NameRegister names(design_);
    for (size_t position = 0; position < handleNames_.size(); ++position) {
        const auto& [statement, extension] = handleNames_[position];
        const std::string refusal = names.refusal(position, extension);
        if (refusal.empty()) {
            names.name(design_, position, extension);
            continue;
        }
        report_.add(scan_.statement(statement), "the name " + extension + " is not kept (" + refusal +
                                                    "): the control is " + runningName(design_, position));
    }
}

std::string ControlReader::text(size_t statement, TokenSpan argument, ControlKind kind, int index) {
    if (auto constant = constantText(argument))
        return report_.keptText(scan_.statement(statement), std::move(*constant));
    const std::string fallback =
        kind == K::BmpButton ? std::string() : std::string(kindInfo(kind).creationText) + integerText(index);
    const ScannedStatement& source = scan_.statement(statement);
    report_.add(source,
                kind == K::BmpButton
                    ? "the picture's file is worked out only when the program runs: the bmpbutton has none"
                    : "its text is worked out only when the program runs: the default text " + fallback + " is used");
    return fallback;
}

ControlReader::Pixels ControlReader::pixels(size_t statement, const std::vector<TokenSpan>& arguments, size_t at,
                                            int low, bool& displayUsed) {
    if (at >= arguments.size()) return {};
    const NumberValue number = evaluateNumber(arguments[at], scan_.numbersAt(statement));
    displayUsed = displayUsed || number.usesDisplaySize;
    if (!number.value) return {};
    const double whole = std::trunc(*number.value);
    const int value =
        static_cast<int>(std::clamp(whole, static_cast<double>(low), static_cast<double>(kMaxDesignPixels)));
    if (value != whole)
        report_.add(scan_.statement(statement),
                    "the value " + std::string(sourceOf(scan_.statement(statement).text, arguments[at])) +
                        " is taken as " + integerText(value) + ": the design holds " + integerText(low) + " to " +
                        integerText(kMaxDesignPixels) + " pixels");
    return {value, true};
}

}  // namespace zrn
