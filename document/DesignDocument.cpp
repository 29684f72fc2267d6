#include "DesignDocument.h"

#include <algorithm>

#include "DesignCommand.h"

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {}

QString DesignDocument::nameOf(zrn::ControlId id) {
    static const char* const kNames[zrn::kControlKindCount] = {
        "GraphicBox", "StaticText", "TextBox", "GroupBox", "Button", "CheckBox",
        "RadioButton", "ComboBox", "ListBox", "TextEditor", "BMPButton"};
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
                          std::optional<zrn::ControlId> affected, int mergeKey) {
    zrn::Design edited = design_;
    if (!change(edited) || edited == design_) return false;
    undoStack_.push(new DesignCommand(*this, text, std::move(edited), std::move(scope), affected, mergeKey,
                                      typingRun_));
    return true;
}

void DesignDocument::load(zrn::Design design) {
    undoStack_.clear();
    ++typingRun_;
    design_ = std::move(design);
    selection_.reset();
    panelShowsWindow_ = true;
    emit changed(DesignChange::all());
    emit selectionChanged();
}

void DesignDocument::swapDesign(zrn::Design& other, const DesignChange& change,
                                std::optional<zrn::ControlId> affected) {
    std::swap(design_, other);
    const bool selectionGone = selection_ && !control(*selection_);
    if (selectionGone) {
        selection_.reset();
        panelShowsWindow_ = true;
    }
    emit changed(change);
    // Undo and redo show the control they changed, while it exists.
    if (affected && control(*affected))
        select(affected);
    else if (selectionGone)
        emit selectionChanged();
}

const zrn::PlacedControl* DesignDocument::selectedControl() const {
    return selection_ ? control(*selection_) : nullptr;
}

void DesignDocument::select(std::optional<zrn::ControlId> id) {
    if (id && !control(*id)) id.reset();
    if (id == selection_ && panelShowsWindow_ == !id) return;
    ++typingRun_;
    selection_ = id;
    panelShowsWindow_ = !selection_;
    emit selectionChanged();
}

void DesignDocument::showWindowInPanel() {
    ++typingRun_;
    panelShowsWindow_ = true;
    emit selectionChanged();
}

void DesignDocument::setTool(const QString& tool) {
    if (tool_ == tool) return;
    tool_ = tool;
    emit toolChanged();
}

std::optional<zrn::ControlKind> DesignDocument::armedKind() const {
    return zrn::kindFromToolName(tool_.toStdString());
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
