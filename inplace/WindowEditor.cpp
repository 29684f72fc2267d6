#include "WindowEditor.h"

#include <algorithm>

#include "MenuStatements.h"
#include "NewControlStatement.h"
#include "codegen/BasicString.h"
#include "codegen/GenerationPass.h"
#include "model/Colors.h"
#include "model/ControlNames.h"
#include "model/NumberText.h"
#include "model/Units.h"
#include "model/WindowFont.h"
#include "programimport/StatementTokens.h"

namespace zrn {

namespace {

const char* const kGeometryNames[] = {"x", "y", "width", "height"};

int pixels(float twips) { return twipsToPixels(twips).value_or(0); }

bool isLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The bytes a statement takes away with it: its whole lines when nothing
// but blanks and a comment shares them, else itself and one ":" beside it.
TextRange removedRange(std::string_view program, TextRange statement) {
    size_t lineStart = statement.begin;
    while (lineStart > 0 && isLineBlank(program[lineStart - 1]) && program[lineStart - 1] != '\r') --lineStart;
    size_t after = statement.end;
    while (after < program.size() && isLineBlank(program[after])) ++after;
    const bool aloneBefore = lineStart == 0 || program[lineStart - 1] == '\n';
    const bool aloneAfter = after == program.size() || program[after] == '\n' || program[after] == '\'';
    if (aloneBefore && aloneAfter) {
        const size_t lineEnd = program.find('\n', statement.end);
        return {lineStart, lineEnd == std::string_view::npos ? program.size() : lineEnd + 1};
    }
    if (after < program.size() && program[after] == ':') {
        ++after;
        while (after < program.size() && program[after] == ' ') ++after;
        return {statement.begin, after};
    }
    size_t before = statement.begin;
    while (before > 0 && program[before - 1] == ' ') --before;
    if (before > 0 && program[before - 1] == ':') return {before - 1, statement.end};
    return statement;
}

}  // namespace

WindowEditor::WindowEditor(std::string_view program, const WindowPlaces& places, const Design& atOpen,
                           const Design& now)
    : program_(program), places_(places), atOpen_(atOpen), now_(now) {}

bool WindowEditor::edit() {
    if (places_.controls.size() != atOpen_.controls.size()) {
        fail("the window's controls are not the ones it was opened with");
        return false;
    }
    matchControls();
    editWindow();
    for (size_t i = 0; i < places_.controls.size() && error_.empty(); ++i) {
        if (nowIndex_[i])
            editControl(places_.controls[i], atOpen_.controls[i], *nowIndex_[i]);
        else
            deleteControl(places_.controls[i]);
    }
    if (error_.empty()) editMenus();
    if (error_.empty()) addControls();
    if (error_.empty()) renameReferences();
    if (error_.empty()) addStubs();
    return error_.empty();
}

// The designer keeps its controls in order and adds new ones at the end,
// where a new control may take the number of a deleted one: the controls
// kept are the longest run from the start that follows the order at open.
void WindowEditor::matchControls() {
    nowIndex_.assign(atOpen_.controls.size(), std::nullopt);
    size_t i = 0;
    for (firstNew_ = 0; firstNew_ < now_.controls.size(); ++firstNew_) {
        const PlacedControl& control = now_.controls[firstNew_];
        while (i < atOpen_.controls.size() &&
               (atOpen_.controls[i].kind != control.kind || atOpen_.controls[i].index != control.index))
            ++i;
        if (i == atOpen_.controls.size()) break;
        nowIndex_[i++] = firstNew_;
    }
}

void WindowEditor::fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
}

void WindowEditor::replace(const ArgumentPlace& place, std::string text, std::string_view what) {
    if (!place.literal) {
        const std::string_view old = program_.substr(place.range.begin, place.range.end - place.range.begin);
        notes_.push_back(std::string(what) + " was " + std::string(old) + ": it is now " + text);
    }
    replaceRange(place.range, std::move(text));
}

void WindowEditor::replaceRange(TextRange range, std::string text) {
    // Blanks between tokens are optional: a number written right after a
    // handle would run on into it ("textbox#w x" is not "textbox#w12").
    const auto joins = [](char c) { return isNameCharacter(c) || c == '$' || c == '#'; };
    if (!text.empty() && range.begin > 0 && joins(program_[range.begin - 1]) && isNameCharacter(text.front()))
        text.insert(text.begin(), ' ');
    if (!text.empty() && range.end < program_.size() && isNameCharacter(program_[range.end]) && joins(text.back()))
        text.push_back(' ');
    edits_.push_back({range, std::move(text)});
}

void WindowEditor::editWindow() {
    editSize(places_.width, atOpen_.width, now_.width, "WindowWidth");
    editSize(places_.height, atOpen_.height, now_.height, "WindowHeight");
    if (atOpen_.caption != now_.caption) {
        if (places_.caption)
            replaceRange(*places_.caption, basicString(now_.caption));
        else
            fail("the window's caption is not in its open statement");
    }
    if (atOpen_.winType != now_.winType) replaceRange(places_.type, now_.winType);
    editColors();
    editFont();
}

// The font command in force gets the new font, or one is sent just after
// the open statement, as the program sends its window's other commands.
void WindowEditor::editFont() {
    if (atOpen_.fontName == now_.fontName) return;
    const std::string command = basicString("font " + WindowFont::read(now_.fontName).fontName());
    if (!places_.fontExact)
        fail(
            "the window's font is set by a command the designer cannot rewrite (see the import report): change it "
            "in the program's text");
    else if (places_.font)
        replaceRange(*places_.font, command);
    else
        insertAfterOpen(windowCommand(command));
}

// On a line of its own after the open statement's, or after a ":" when
// more statements follow the open on its line.
void WindowEditor::insertAfterOpen(const std::string& statement) {
    size_t after = places_.open.end;
    while (after < program_.size() && isLineBlank(program_[after])) ++after;
    if (after < program_.size() && program_[after] != '\n' && program_[after] != '\'') {
        edits_.push_back({{places_.open.end, places_.open.end}, " : " + statement});
        return;
    }
    const std::string line = indentationOf(places_.openLineStart) + statement;
    const size_t lineEnd = program_.find('\n', places_.open.end);
    if (lineEnd == std::string_view::npos) {
        edits_.push_back({{program_.size(), program_.size()}, places_.lineEnding + line});
        return;
    }
    const bool crLf = lineEnd > 0 && program_[lineEnd - 1] == '\r';
    edits_.push_back({{lineEnd + 1, lineEnd + 1}, line + (crLf ? "\r\n" : "\n")});
}

// A changed colour's assignment in force gets the colour's name, or one
// is written just before the open statement.
void WindowEditor::editColors() {
    static constexpr std::array<std::string_view, 6> kNames{"ForegroundColor$", "BackgroundColor$", "TexteditorColor$",
                                                            "TextboxColor$",    "ComboboxColor$",   "ListboxColor$"};
    const auto colors = [](const Design& d) {
        return std::array{d.foregroundColor, d.backColor,     d.texteditorColor,
                          d.textboxColor,    d.comboboxColor, d.listboxColor};
    };
    const auto before = colors(atOpen_);
    const auto after = colors(now_);
    for (size_t c = 0; c < kNames.size(); ++c) {
        if (before[c] == after[c]) continue;
        const std::string name = colorValueToName(after[c]);
        if (name.empty()) {
            fail(std::string(kNames[c]) + " holds a colour without a name");
            return;
        }
        if (places_.colors[c])
            replace(*places_.colors[c], "\"" + name + "\"", kNames[c]);
        else
            insertBeforeOpen(std::string(kNames[c]) + " = \"" + name + "\"");
    }
}

void WindowEditor::insertBeforeOpen(const std::string& statement) {
    const size_t lineStart = places_.openLineStart;
    edits_.push_back({{lineStart, lineStart}, indentationOf(lineStart) + statement + places_.lineEnding});
}

void WindowEditor::editSize(const std::optional<ArgumentPlace>& place, float atOpen, float now, std::string_view name) {
    if (pixels(atOpen) == pixels(now)) return;
    const std::string value = integerText(pixels(now));
    if (place) {
        replace(*place, value, name);
        return;
    }
    // None was in force: one line just before the open statement.
    insertBeforeOpen(std::string(name) + " = " + value);
}

size_t WindowEditor::lineStartOf(size_t at) const {
    while (at > 0 && program_[at - 1] != '\n') --at;
    return at;
}

std::string WindowEditor::indentationOf(size_t at) const {
    const size_t lineStart = lineStartOf(at);
    size_t indentEnd = lineStart;
    while (indentEnd < program_.size() && (program_[indentEnd] == ' ' || program_[indentEnd] == '\t')) ++indentEnd;
    return std::string(program_.substr(lineStart, indentEnd - lineStart));
}

const std::string& WindowEditor::lowerProgram() {
    if (lowerProgram_.empty()) lowerProgram_ = lowerAscii(program_);
    return lowerProgram_;
}

// The menu bar's statements are rewritten where the first stands (the
// others go), or written just before the open statement when there were
// none; the popupmenu statement is rewritten where it stands.
void WindowEditor::editMenus() {
    MenuStatements menus(places_, lowerProgram(), [this](const std::string& branch) { return renamed(branch); });
    if (atOpen_.menuTable != now_.menuTable) {
        if (!places_.menusExact) {
            fail(
                "the menus hold what the designer cannot write back (see the import report): change them in the "
                "program's text");
        } else if (!places_.menus.empty()) {
            const TextRange first = places_.menus.front();
            const std::string separator = places_.lineEnding + indentationOf(first.begin);
            if (now_.hasMenuBar())
                edits_.push_back({first, menus.menuBar(now_, separator)});
            else
                edits_.push_back({removedRange(program_, first), ""});
            for (size_t m = 1; m < places_.menus.size(); ++m)
                edits_.push_back({removedRange(program_, places_.menus[m]), ""});
        } else {
            const size_t lineStart = places_.openLineStart;
            const std::string indentation = indentationOf(lineStart);
            edits_.push_back(
                {{lineStart, lineStart},
                 indentation + menus.menuBar(now_, places_.lineEnding + indentation) + places_.lineEnding});
        }
    }
    if (atOpen_.popupMenuTable != now_.popupMenuTable) {
        if (!places_.popupmenu)
            addPopupMenu(menus);
        else if (!places_.popupExact)
            fail(
                "the popup menu holds what the designer cannot write back (see the import report): change it in "
                "the program's text");
        else if (!now_.hasPopupMenu())
            removePopupMenu();
        else
            edits_.push_back({*places_.popupmenu, menus.popupMenu(now_)});
    }
    stubs_.insert(stubs_.end(), menus.stubs().begin(), menus.stubs().end());
}

// Its statement goes; the branch to it stays. Where the program holds
// another popupmenu statement, which a branch label defined twice could
// reach instead, the user decides.
void WindowEditor::removePopupMenu() {
    const TextRange statement = *places_.popupmenu;
    const std::string_view lower = lowerProgram();
    for (size_t at = lower.find("popupmenu"); at != std::string_view::npos; at = lower.find("popupmenu", at + 1)) {
        const bool word =
            (at == 0 || !isNameCharacter(lower[at - 1])) && (at + 9 == lower.size() || !isNameCharacter(lower[at + 9]));
        if (word && (at < statement.begin || at >= statement.end)) {
            fail(
                "the popup menu cannot be taken away: the program holds another popupmenu statement, which the "
                "right button might show instead");
            return;
        }
    }
    edits_.push_back({removedRange(program_, statement), ""});
}

// As the designer writes it: the right button sent to a section at the
// end that shows the menu.
void WindowEditor::addPopupMenu(MenuStatements& menus) {
    if (places_.rightButtonHooked) {
        fail(
            "the program already sends the window's right button elsewhere: add the popup menu in the program's "
            "text");
        return;
    }
    std::string label = "[popupMenu]";
    for (int number = 2; lowerProgram().find(lowerAscii(label)) != std::string::npos; ++number)
        label = "[popupMenu" + integerText(number) + "]";
    insertAfterOpen(windowCommand(basicString("when rightButtonUp " + label)));
    stubs_.push_back(label + places_.lineEnding + menus.popupMenu(now_) + places_.lineEnding + "Wait");
}

// A command to the window, sent as the program sends its others.
std::string WindowEditor::windowCommand(const std::string& command) const {
    return places_.printsCommands ? "print " + places_.handle + ", " + command : places_.handle + " " + command;
}

WindowEditor::Geometry WindowEditor::written(const Design& design, const PlacedControl& control,
                                             const std::string& corner) const {
    const int menuBar = design.hasMenuBar() ? kMenuStripPixels : 0;
    const int left = pixels(control.left);
    const int top = pixels(control.top);
    const int width = pixels(control.width);
    const int height = pixels(control.height);
    // The program's own size unless the user changed the window's.
    const int frameWidth = pixels(design.width) == pixels(atOpen_.width) ? places_.frameWidth : pixels(design.width);
    const int frameHeight =
        pixels(design.height) == pixels(atOpen_.height) ? places_.frameHeight : pixels(design.height);
    const int x = corner.size() == 2 && corner[1] == 'r' ? frameWidth - left - width : left;
    const int y = corner.size() == 2 && corner[0] == 'l' ? frameHeight - top - height : top - menuBar;
    return {x, y, width, height};
}

void WindowEditor::editControl(const ControlPlace& place, const PlacedControl& atOpen, size_t nowPosition) {
    const PlacedControl& now = now_.controls[nowPosition];
    editName(place, atOpen, nowPosition);
    const Geometry before = written(atOpen_, atOpen, place.corner);
    const Geometry after = written(now_, now, place.corner);
    bool sizeAdded = false;
    // A bmpbutton takes its picture's size: its statement has none.
    const size_t given = atOpen.kind == ControlKind::BmpButton ? 2 : after.size();
    for (size_t g = 0; g < given; ++g) {
        if (before[g] == after[g]) continue;
        const std::string value = integerText(*after[g]);
        if (place.geometry[g]) {
            replace(*place.geometry[g], value, place.handle + "'s " + kGeometryNames[g]);
        } else if (g >= 2 && place.geometry[1] && !place.geometry[2] && !place.geometry[3]) {
            // The kind's natural size was used: the size is written after y.
            if (!sizeAdded)
                edits_.push_back({{place.geometry[1]->range.end, place.geometry[1]->range.end},
                                  ", " + integerText(*after[2]) + ", " + integerText(*after[3])});
            sizeAdded = true;
        } else {
            fail("the " + std::string(kGeometryNames[g]) + " of " + place.handle + " is not in its statement");
        }
    }
    if (atOpen.kind == ControlKind::BmpButton)
        editText(place, atOpen_.bitmapFor(atOpen.index), now_.bitmapFor(now.index));
    else if (kindInfo(atOpen.kind).hasCaption)
        editText(place, atOpen.text, now.text);
}

// A renamed control: the name after its handle's "." in its statement, and
// every reference to it (see renameReferences).
void WindowEditor::editName(const ControlPlace& place, const PlacedControl& atOpen, size_t nowPosition) {
    const PlacedControl& now = now_.controls[nowPosition];
    if (atOpen.name == now.name) return;
    if (place.extension.empty()) {
        fail("the handle " + place.handle + " has no name after a \".\" to change");
        return;
    }
    if (refusedForSharedHandle(place, "renamed")) return;
    const std::string name = now.name.empty() ? runningName(now_, nowPosition) : now.name;
    const TextRange extension{place.handleRange.end - place.extension.size(), place.handleRange.end};
    edits_.push_back({extension, name});
    renames_.controls.push_back({place.extension, name});
    // The array of its items, when it is named after the control.
    const std::string lowerName = lowerAscii(place.extension);
    const std::string_view statement =
        std::string_view(lowerProgram()).substr(place.statement.begin, place.statement.end - place.statement.begin);
    for (size_t at = statement.find(lowerName + "$("); at != std::string_view::npos;
         at = statement.find(lowerName + "$(", at + 1))
        if (at == 0 || !isNameCharacter(statement[at - 1])) renameScope_.arrays.push_back(lowerName);
    notes_.push_back(place.handle + " is renamed " + name + ", with its branch labels and the code that names it");
}

// The program's references to the renamed controls, all at once: their
// handles after the window's, the branch labels that start with their
// names and the arrays named after them. A new name the program already
// uses that way would join two controls' code: that is refused.
void WindowEditor::renameReferences() {
    if (renames_.controls.empty()) return;
    renames_.handleFrom = renames_.handleTo = places_.handle.substr(1);
    NameChanges taken = renames_;
    for (auto& renamed : taken.controls) renamed.from = renamed.to;
    for (const NameReference& used : nameReferences(program_, taken, renameScope_)) {
        const std::string word = lowerAscii(program_.substr(used.begin, used.end - used.begin));
        const bool renamedToo = std::any_of(renames_.controls.begin(), renames_.controls.end(),
                                            [&word](const auto& renamed) { return lowerAscii(renamed.from) == word; });
        if (!renamedToo) {
            fail("no control can be renamed " + used.to + ": the program already uses that name");
            return;
        }
    }
    const auto overlapsAnEdit = [this](const NameReference& reference) {
        return std::any_of(edits_.begin(), edits_.end(), [&reference](const TextEdit& edit) {
            return edit.range.begin == edit.range.end
                       ? reference.begin < edit.range.begin && edit.range.begin < reference.end
                       : reference.begin < edit.range.end && edit.range.begin < reference.end;
        });
    };
    // A caption or a menu item that says "[ok]" names no label.
    std::vector<TextRange> texts = places_.menuTexts;
    if (places_.caption) texts.push_back(*places_.caption);
    for (const ControlPlace& place : places_.controls)
        if (place.text) texts.push_back(place.text->range);
    const auto inAText = [&texts](const NameReference& reference) {
        return std::any_of(texts.begin(), texts.end(), [&reference](const TextRange& text) {
            return text.begin <= reference.begin && reference.end <= text.end;
        });
    };
    std::vector<TextEdit> references;
    for (NameReference& reference : nameReferences(program_, renames_, renameScope_))
        if (!overlapsAnEdit(reference) && !inAText(reference) &&
            program_.substr(reference.begin, reference.end - reference.begin) != reference.to)
            references.push_back({{reference.begin, reference.end}, std::move(reference.to)});
    edits_.insert(edits_.end(), references.begin(), references.end());
}

// A statement the designer writes anew names the renamed controls' labels
// by their new names.
std::string WindowEditor::renamed(const std::string& statement) const {
    return withNamesChanged(statement, renames_, renameScope_);
}

void WindowEditor::editText(const ControlPlace& place, const std::string& atOpen, const std::string& now) {
    if (atOpen == now) return;
    if (!place.text) {
        fail("the text of " + place.handle + " is not in its statement");
        return;
    }
    replaceRange(place.text->range, basicString(now));
}

void WindowEditor::deleteControl(const ControlPlace& place) {
    if (refusedForSharedHandle(place, "deleted")) return;
    edits_.push_back({removedRange(program_, place.statement), ""});
    notes_.push_back(place.handle + " is deleted: its handler code stays in the program");
}

bool WindowEditor::refusedForSharedHandle(const ControlPlace& place, std::string_view change) {
    if (handleCounts_.empty())
        for (const ControlPlace& control : places_.controls) ++handleCounts_[lowerAscii(control.handle)];
    if (handleCounts_[lowerAscii(place.handle)] < 2) return false;
    fail(place.handle + " cannot be " + std::string(change) +
         ": another control of the window has the same handle, and the program's commands to either might reach "
         "the other");
    return true;
}

void WindowEditor::addControls() {
    std::vector<std::string> taken;
    for (size_t n = firstNew_; n < now_.controls.size(); ++n) {
        const PlacedControl& control = now_.controls[n];
        // "#w$" ends a handle: "#w$.name" names nothing of the window.
        if (places_.handle.back() == '$') {
            fail("no control can be added to the window " + places_.handle + ": its handle ends in $");
            return;
        }
        // A control's handle holds one "." after the window's: "#w.x.name"
        // could read as another window's.
        if (places_.handle.find('.') != std::string::npos) {
            fail("no control can be added to the window " + places_.handle + ": its handle holds a \".\"");
            return;
        }
        NewControlStatement made = newControlStatement(now_, control, places_, lowerProgram(), taken);
        const bool first = taken.empty();
        const std::string text = places_.onTheSameLine
                                     ? " : " + made.statement
                                     : (places_.lineEndingFirst && first ? places_.lineEnding : "") + made.line;
        edits_.push_back({{places_.newControlAt, places_.newControlAt}, text});
        taken.push_back(lowerAscii(made.extension));
        for (auto& stub : made.stubs)
            if (std::find(stubs_.begin(), stubs_.end(), stub) == stubs_.end()) stubs_.push_back(std::move(stub));
    }
}

// The handler sections that new controls and menu items need, at the end.
void WindowEditor::addStubs() {
    if (stubs_.empty()) return;
    std::string sections;
    if (!program_.empty() && program_.back() != '\n') sections += places_.lineEnding;
    for (const std::string& stub : stubs_) sections += places_.lineEnding + stub + places_.lineEnding;
    edits_.push_back({{program_.size(), program_.size()}, sections});
}

}  // namespace zrn
