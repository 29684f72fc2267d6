#include <BuildInfo.h>
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "FirstPaintReport.h"
#include "MainWindow.h"
#include "platform/DesktopLauncher.h"
#include "platform/QtDialogs.h"

int main(int argc, char* argv[]) {
    // Answered before Qt starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("ZRN %s\n", zrn::build::version);
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZRN"));
    QApplication::setApplicationName(QStringLiteral("LB Brolan"));
    QApplication::setApplicationVersion(QLatin1String(zrn::build::version));

    QtDialogs dialogs;
    DesktopLauncher launcher;
    const Platform platform{dialogs, launcher, ProgramFolders::forProgram(QApplication::applicationDirPath())};
    MainWindow window(platform);
    // The whole argument text is one design-file path, blanks and all.
    window.startUp(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    FirstPaintReport::watchIfAsked(window);
    window.show();
    return application.exec();
}
