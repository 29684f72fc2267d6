#include "SavedDesign.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include "app/MainActions.h"

SavedDesign::SavedDesign(const QString& source) {
    const bool copied = QFile::copy(source, design);
    QTest::qVerify(copied, "copied", qPrintable(source), __FILE__, __LINE__);
    fixture = std::make_unique<GuiFixture>(design);
    fixture->main().actions().fileSave->trigger();
}
