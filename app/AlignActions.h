#pragma once

#include <QObject>
#include <array>

#include "model/Arrange.h"

class DesignDocument;
class QAction;
class QMainWindow;
class QMenu;
class DesignCanvas;

// The Format menu's "Align" submenu and its toolbar: aligning, sizing,
// spacing and centring the selected controls, each one undoable step. Each
// command is enabled while enough controls are selected for it and they are
// not locked.
class AlignActions : public QObject {
    Q_OBJECT
public:
    static constexpr int kCount = 13;

    AlignActions(QMainWindow* window, QMenu* formatMenu, DesignDocument& document, DesignCanvas& canvas);

    QAction* action(zrn::Arrangement arrangement) const { return actions_[static_cast<size_t>(arrangement)]; }
    QMenu* menu() const { return menu_; }

private:
    void showEnabled();

    DesignDocument& document_;
    DesignCanvas& canvas_;
    QMenu* menu_;
    std::array<QAction*, kCount> actions_{};
};
