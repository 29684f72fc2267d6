#pragma once

#include <QObject>

class QWidget;

// The start-up benchmark's timing mode: when the environment variable
// ZRN_REPORT_FIRST_PAINT is set, the moment the main window has been shown
// and painted is written on standard output, as the monotonic clock's time
// and the processor time the process has used by then, in nanoseconds, and
// the program then ends as if closed. Otherwise it does nothing.
class FirstPaintReport : public QObject {
public:
    // Watches window when the variable is set; call before showing it.
    static void watchIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaintReport(QWidget& window);

    QWidget& window_;
};
