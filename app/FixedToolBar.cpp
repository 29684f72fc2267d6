#include "FixedToolBar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>

QToolBar* addFixedToolBar(QMainWindow* window, const QString& title, const QString& objectName) {
    QToolBar* bar = window->addToolBar(title);
    bar->setObjectName(objectName);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setFixedHeight(360 / 15);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->toggleViewAction()->setVisible(false);
    return bar;
}
