#include "DesignDocument.h"

#include <algorithm>
#include <bitset>

#include "DesignCommand.h"

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {}

QString DesignDocument::nameOf(zrn::ControlId id) {
    static const char* const kNames[zrn::kControlKindCount] = {"GraphicBox", "StaticText", "TextBox",     "GroupBox",
                                                               "Button",     "CheckBox",   "RadioButton", "ComboBox",
                                                               "ListBox",    "TextEditor", "BMPButton"};
    return QString::fromLatin1(kNames[zrn::kindOrdinal(id.kind)]) + QString::number(id.index);
}

const zrn::PlacedControl* DesignDocument::control(zrn::ControlId id) const {
    const auto& controls = design_.controls;
    const auto found = std::find_if(controls.begin(), controls.end(), [id](const zrn::PlacedControl& control) {
        return control.kind == id.kind && control.index == id.index;
    });
    return found == controls.end() ? nullptr : &*found;
}

bool DesignDocument::edit(const QString& text, const Edit& change, DesignChange scope,
                          std::optional<zrn::ControlId> affected, EditMerge merge) {
    std::vector<zrn::ControlId> ids;
    if (affected) ids.push_back(*affected);
    return editMany(text, change, std::move(scope), std::move(ids), affected, merge);
}

bool DesignDocument::editMany(const QString& text, const Edit& change, DesignChange scope,
                              std::vector<zrn::ControlId> affected, std::optional<zrn::ControlId> primary,
                              EditMerge merge) {
    zrn::Design edited = design_;
    if (!change(edited) || edited == design_) return false;
    forgetReplacedControls(edited);
    undoStack_.push(new DesignCommand(*this, text, std::move(edited), std::move(scope), std::move(affected), primary,
                                      merge, typingRun_));
    return true;
}

void DesignDocument::forgetReplacedControls(const zrn::Design& edited) {
    if (savedNames_.controls.empty()) return;
    // A control created where a deleted one stood is not the deleted one.
    std::bitset<zrn::kControlKindCount*(zrn::kMaxControlIndex + 1)> present;
    const auto bit = [](const zrn::PlacedControl& placed) {
        return static_cast<size_t>(zrn::kindOrdinal(placed.kind) * (zrn::kMaxControlIndex + 1) + placed.index);
    };
    const auto valid = [](const zrn::PlacedControl& placed) {
        return placed.index >= 0 && placed.index <= zrn::kMaxControlIndex;
    };
    for (const auto& placed : design_.controls)
        if (valid(placed)) present.set(bit(placed));
    for (const auto& placed : edited.controls)
        if (valid(placed) && !present.test(bit(placed))) savedNames_.forget({placed.kind, placed.index});
}

void DesignDocument::rememberNames(const QString& designPath) {
    savedNames_ = zrn::savedNamesOf(design_);
    savedNamesPath_ = designPath;
}

zrn::NameChanges DesignDocument::nameChangesFor(const QString& designPath) const {
    if (savedNamesPath_.isEmpty() || designPath != savedNamesPath_) return {};
    return zrn::nameChangesSince(savedNames_, design_);
}

void DesignDocument::load(zrn::Design design) {
    savedNames_ = {};
    savedNamesPath_.clear();
    undoStack_.clear();
    ++typingRun_;
    design_ = std::move(design);
    selection_.reset();
    selected_.clear();
    panelShowsWindow_ = true;
    emit changed(DesignChange::all());
    emit selectionChanged();
}

void DesignDocument::swapDesign(zrn::Design& other, const DesignChange& change,
                                const std::vector<zrn::ControlId>& affected, std::optional<zrn::ControlId> primary) {
    std::swap(design_, other);
    const auto gone =
        std::remove_if(selected_.begin(), selected_.end(), [this](zrn::ControlId id) { return !control(id); });
    const bool selectionGone = gone != selected_.end();
    if (selectionGone) {
        selected_.erase(gone, selected_.end());
        if (selection_ && !control(*selection_))
            selection_ = selected_.empty() ? std::nullopt : std::optional(selected_.back());
        if (selected_.empty()) panelShowsWindow_ = true;
    }
    emit changed(change);
    // Undo and redo show the controls they changed, while they exist.
    std::vector<zrn::ControlId> shown;
    for (const auto id : affected)
        if (control(id)) shown.push_back(id);
    if (!shown.empty())
        selectMany(std::move(shown), primary);
    else if (selectionGone)
        emit selectionChanged();
}

const zrn::PlacedControl* DesignDocument::selectedControl() const {
    return selection_ ? control(*selection_) : nullptr;
}

bool DesignDocument::isSelected(zrn::ControlId id) const {
    return std::find(selected_.begin(), selected_.end(), id) != selected_.end();
}

void DesignDocument::select(std::optional<zrn::ControlId> id) {
    std::vector<zrn::ControlId> ids;
    if (id) ids.push_back(*id);
    setSelection(std::move(ids), id);
}

void DesignDocument::selectMany(std::vector<zrn::ControlId> ids, std::optional<zrn::ControlId> primary) {
    setSelection(std::move(ids), primary);
}

void DesignDocument::toggleSelected(zrn::ControlId id) {
    std::vector<zrn::ControlId> ids = selected_;
    // A selection the panel does not show starts again from nothing.
    if (panelShowsWindow_) ids.clear();
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end()) {
        ids.erase(found);
        setSelection(std::move(ids), selection_ == id ? std::nullopt : selection_);
        return;
    }
    ids.push_back(id);
    setSelection(std::move(ids), id);
}

void DesignDocument::setSelection(std::vector<zrn::ControlId> ids, std::optional<zrn::ControlId> primary) {
    std::vector<zrn::ControlId> kept;
    kept.reserve(ids.size());
    for (const auto id : ids)
        if (control(id) && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
    if (!primary || std::find(kept.begin(), kept.end(), *primary) == kept.end())
        primary = kept.empty() ? std::nullopt : std::optional(kept.back());
    const bool showsWindow = kept.empty();
    if (kept == selected_ && primary == selection_ && panelShowsWindow_ == showsWindow) return;
    ++typingRun_;
    selected_ = std::move(kept);
    selection_ = primary;
    panelShowsWindow_ = showsWindow;
    emit selectionChanged();
}

void DesignDocument::showWindowInPanel() {
    ++typingRun_;
    panelShowsWindow_ = true;
    emit selectionChanged();
}

void DesignDocument::setArmedKind(std::optional<zrn::ControlKind> kind, bool keepArmed) {
    keepArmed_ = keepArmed && kind.has_value();
    if (armedKind_ == kind) return;
    armedKind_ = kind;
    emit toolChanged();
}

void DesignDocument::setRunMode(bool on) {
    if (runMode_ == on) return;
    runMode_ = on;
    emit modesChanged();
}

void DesignDocument::setSnapToGrid(bool on) {
    if (snapToGrid_ == on) return;
    snapToGrid_ = on;
    emit modesChanged();
}

void DesignDocument::setLockControls(bool on) {
    if (lockControls_ == on) return;
    lockControls_ = on;
    emit modesChanged();
}
