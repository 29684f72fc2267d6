#include <QApplication>
#include <QStringList>

#include "frmMain.h"
#include "platform/DesktopLauncher.h"
#include "platform/QtDialogs.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZRN"));
    QApplication::setApplicationName(QStringLiteral("LB Brolan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zrn.svg")));

    QtDialogs dialogs;
    DesktopLauncher launcher;
    const Platform platform{dialogs, launcher, QApplication::applicationDirPath()};
    frmMain window(platform);
    // The whole argument text is one design-file path, blanks and all.
    window.startUp(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    window.show();
    return application.exec();
}
