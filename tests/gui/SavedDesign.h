#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "GuiFixture.h"

// A design file (the fuller example unless another is given) copied to
// form.zrn in a folder of its own, opened and saved once, so that form.bas
// beside it is as generated.
struct SavedDesign {
    explicit SavedDesign(const QString& source = QStringLiteral(ZRN_TEST_DATA "/fuller.zrn"));

    QTemporaryDir folder;
    QString design = folder.filePath(QStringLiteral("form.zrn"));
    QString program = folder.filePath(QStringLiteral("form.bas"));
    std::unique_ptr<GuiFixture> fixture;
};
