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
    const QDir program(programFolder);
    const bool helpBeside = program.exists(kHelpFileName);
    const QString installedData = QDir::cleanPath(program.filePath(QLatin1String(zrn::build::dataFromProgramFolder)));
    const bool installed = !helpBeside && QDir(installedData).exists(kHelpFileName);
    if (programFolderWritable && !installed) return beside(programFolder);
    return {programFolder, userDataFolder, helpBeside ? programFolder : installedData};
}
