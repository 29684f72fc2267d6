#include "ProgramFolders.h"

#include <BuildInfo.h>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kHelpFileName = QStringLiteral("Help.hlp");

}  // namespace

QString ProgramFolders::helpFile() const { return QDir(help).filePath(kHelpFileName); }

ProgramFolders ProgramFolders::beside(const QString& folder) { return {folder, folder, folder}; }

ProgramFolders ProgramFolders::forProgram(const QString& programFolder) {
    return forProgram(programFolder, QFileInfo(programFolder).isWritable(),
                      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

ProgramFolders ProgramFolders::forProgram(const QString& programFolder, bool programFolderWritable,
                                          const QString& userDataFolder) {
    if (programFolderWritable) return beside(programFolder);
    const QDir program(programFolder);
    const QString help = program.exists(kHelpFileName)
                             ? programFolder
                             : QDir::cleanPath(program.filePath(QLatin1String(zrn::build::dataFromProgramFolder)));
    return {programFolder, userDataFolder, help};
}
