#pragma once

#include <QObject>

class QWidget;

// The program's icon, for every window, set once the main window has been
// painted for the first time: drawing it at the four sizes a window system
// asks for takes longer than the rest of that paint, and the first paint
// does not need it. A window that shows before then (a question asked at
// start-up) sets it as it shows.
class ProgramIcon : public QObject {
public:
    // Call before showing the main window.
    static void setAfterFirstPaint(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ProgramIcon(QWidget& mainWindow);
    void set();

    QWidget& mainWindow_;
    bool set_ = false;
};
