#include "HandWrittenPrograms.h"

#include <QFileInfo>

#include "DocumentCommands.h"
#include "gui/Dialogs.h"
#include "merge/HandWrittenProgram.h"

namespace HandWrittenPrograms {

namespace {

bool isProgramName(const QString& path) { return path.endsWith(QLatin1String(".bas"), Qt::CaseInsensitive); }

bool isDesignName(const QString& path) { return path.endsWith(QLatin1String(".zrn"), Qt::CaseInsensitive); }

}  // namespace

std::optional<CodeFile> codeFileToSave(QWidget* parent, Dialogs& dialogs, const QString& savePath) {
    CodeFile file{savePath, false};
    for (;;) {
        if (file.path.isEmpty()) {
            // Qt's save dialog asks itself before it returns a file that exists.
            QString chosen = dialogs.saveFileName(parent, QStringLiteral("BAS Files (*.bas)"), QStringLiteral("bas"));
            if (chosen.isEmpty()) return std::nullopt;
            // The design file's name comes from the code file's: it must end
            // in ".bas". "t1", "t1.bas" and "t1.zrn" all name the same pair.
            file.replaceConfirmed = isProgramName(chosen);
            if (isDesignName(chosen)) chosen.chop(4);
            if (!file.replaceConfirmed) chosen += QStringLiteral(".bas");
            file.path = chosen;
        }
        if (!zrn::isHandWrittenProgramFile(file.path.toStdString())) return file;
        dialogs.message(parent, DocumentCommands::kAppTitle,
                        QStringLiteral("\"%1\" %2.\n\nChoose another name for the design's program.")
                            .arg(QFileInfo(file.path).fileName(), QLatin1String(zrn::kHandWrittenProgram)),
                        Dialogs::Icon::Exclamation);
        file = CodeFile{};
    }
}

}  // namespace HandWrittenPrograms
