#include "SavedDesign.h"

#include <QAction>
#include <QFile>

#include "app/MainActions.h"

SavedDesign::SavedDesign() {
    QFile::copy(QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"), design);
    fixture = std::make_unique<GuiFixture>(design);
    fixture->main().actions().mnuFileSave->trigger();
}
