#pragma once

#include <QMainWindow>

#include "model/Design.h"

class QMenu;

// The designed window as the generated program shows it: its caption, size,
// background and font, every control as its real kind, the menu bar with
// its menus and the popup menu on a right click. It is a picture, not an
// emulator: no Liberty BASIC runs. What would run a handler shows the
// handler's label in the status line below the window instead. It works on
// a copy of the design and never changes it; Escape or the close box ends
// it.
class WindowPreview : public QMainWindow {
    Q_OBJECT
public:
    // coloursApplied: the program applies the window's colours; otherwise
    // Liberty BASIC's default colours show (a graphic box is still filled).
    WindowPreview(const zrn::Design& design, bool coloursApplied, QWidget* parent);

    // Opens a preview of the design over parent.
    static WindowPreview* open(const zrn::Design& design, bool coloursApplied, QWidget* parent);

    // The window's own area, where the controls lie.
    QWidget* client() const { return client_; }
    // The popup menu (none when the design has none).
    QMenu* popupMenu() const { return popup_; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void showHandler(const QString& label);

    zrn::Design design_;
    QWidget* client_;
    QMenu* popup_ = nullptr;
};
