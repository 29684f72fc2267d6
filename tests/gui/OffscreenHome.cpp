#include "OffscreenHome.h"

#include <QCoreApplication>

OffscreenHome::OffscreenHome() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
}

void OffscreenHome::nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("ZRN"));
    QCoreApplication::setApplicationName(QStringLiteral("LB Brolan"));
}
