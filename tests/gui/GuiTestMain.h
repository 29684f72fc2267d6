#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Every GUI test runs offscreen with its own settings store and data folder.
#define ZRN_GUI_TEST_MAIN(TestClass)                                              \
    int main(int argc, char** argv) {                                             \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                  \
        QTemporaryDir home;                                                       \
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());      \
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());          \
        QApplication application(argc, argv);                                     \
        QApplication::setOrganizationName(QStringLiteral("ZRN"));                 \
        QApplication::setApplicationName(QStringLiteral("LB Brolan"));            \
        TestClass test;                                                           \
        return QTest::qExec(&test, argc, argv);                                   \
    }
