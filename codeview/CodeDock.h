#pragma once

#include <QDateTime>
#include <QDockWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "codegen/GenerateCode.h"
#include "codegen/ProgramMap.h"
#include "model/ControlId.h"

class BasicHighlighter;
class DesignDocument;
class QLabel;
class QPlainTextEdit;

// The code view: a dock that shows the Liberty BASIC program exactly as Save
// would write it, coloured, and kept up to date with the design while it is
// shown (a hidden dock generates nothing). Its banner carries the time of
// the design's last change. Selecting a control shows its statement and
// handler sections; a click in them selects the control.
class CodeDock : public QDockWidget {
    Q_OBJECT
public:
    CodeDock(DesignDocument& document, QWidget* parent);

    QPlainTextEdit* view() const { return view_; }
    // The warning lines above the text (a bitmap button without a picture).
    QString warningText() const;
    // The menu item that shows and hides the dock, checked while it shows.
    void showBy(QAction* toggle);
    // Whether the program shows the window's colours as comments or applies
    // them, as Save writes it.
    void setColourLines(zrn::ColourLines colourLines);
    // Brings the text up to date now, when the dock is shown.
    void refresh();
    bool upToDate() const { return !stale_; }
    // The lines (from 0) the selected control's statement and sections take.
    std::vector<int> highlightedLines() const;
    void copyAll() const;
    // Shows the dock with the control's statement in sight and the cursor
    // at its first handler section (the statement when it has none), and
    // gives the view the keyboard.
    void showCodeOf(zrn::ControlId id);

    // Where the program shown comes from when it is not the design's own:
    // a hand-written program opened in place, shown as Save will write it,
    // its controls' statements linked with the selection.
    struct ShownProgram {
        std::string text;
        zrn::ProgramMap map;  // which lines are each control's
    };
    using ProgramSource = std::function<std::optional<ShownProgram>(const zrn::Design&)>;
    void setProgramSource(ProgramSource source) { programSource_ = std::move(source); }

    // Room for a statement of some 64 characters.
    QSize sizeHint() const override;
    // Takes that width when next shown (no width was kept from before).
    void widenOnFirstShow() { widenOnShow_ = true; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void designChanged();
    void queueRefresh();
    void showSelection(bool scroll);
    void selectControlAt(int line);
    void showContextMenu(const QPoint& at);
    void takeFirstWidth();
    // The view takes the fixed-width font when the dock is first measured or
    // shown: a start with the dock hidden looks no such font up.
    void takeFixedFont() const;

    DesignDocument& document_;
    QPlainTextEdit* view_;
    QLabel* warnings_;
    BasicHighlighter* highlighter_;
    mutable bool fixedFontTaken_ = false;
    QString shown_;
    ProgramSource programSource_;
    zrn::ProgramMap map_;
    std::vector<zrn::ControlId> mappedControls_;
    QDateTime lastChange_;
    zrn::ColourLines colourLines_ = zrn::ColourLines::Comments;
    bool stale_ = true;
    bool refreshQueued_ = false;
    bool selectingFromView_ = false;
    bool widenOnShow_ = false;
    bool scrollPending_ = false;
};
