#include "ProgramIcon.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "gui/SvgIconEngine.h"

void ProgramIcon::setAfterFirstPaint(QWidget& mainWindow) {
    QCoreApplication::instance()->installEventFilter(new ProgramIcon(mainWindow));
}

ProgramIcon::ProgramIcon(QWidget& mainWindow) : QObject(&mainWindow), mainWindow_(mainWindow) {}

bool ProgramIcon::eventFilter(QObject* watched, QEvent* event) {
    if (set_) return false;
    if (event->type() == QEvent::Expose && watched == mainWindow_.windowHandle() &&
        mainWindow_.windowHandle()->isExposed()) {
        // The main window paints itself while it handles the expose event.
        set_ = true;
        QMetaObject::invokeMethod(this, &ProgramIcon::set, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Show && watched != &mainWindow_ && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow()) {
        // Shown before the main window was painted; its window is not
        // mapped yet, so it takes the icon as it appears.
        set_ = true;
        set();
    }
    return false;
}

void ProgramIcon::set() {
    QCoreApplication::instance()->removeEventFilter(this);
    QApplication::setWindowIcon(SvgIconEngine::icon(QStringLiteral(":/icons/zrn.svg")));
}
