#pragma once

#include <QApplication>
#include <QTest>

#include "OffscreenHome.h"

#define ZRN_GUI_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {           \
        const OffscreenHome home;               \
        QApplication application(argc, argv);   \
        OffscreenHome::nameApplication();       \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
