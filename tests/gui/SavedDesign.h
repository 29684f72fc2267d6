#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "GuiFixture.h"

// The fuller example design copied to form.zrn in a folder of its own,
// opened and saved once, so that form.bas beside it is as generated.
struct SavedDesign {
    SavedDesign();

    QTemporaryDir folder;
    QString design = folder.filePath(QStringLiteral("form.zrn"));
    QString program = folder.filePath(QStringLiteral("form.bas"));
    std::unique_ptr<GuiFixture> fixture;
};
