#include "AboutDialog.h"

#include <BuildInfo.h>
#include <QIcon>
#include <QLabel>

#include "gui/TwipsLayout.h"
#include "platform/ProgramFolders.h"

namespace {

// Folder paths hold no blanks to wrap at: a zero-width space after each
// separator lets a long path break there instead of being cut.
QString wrappable(const QString& path) { return QString(path).replace(QLatin1Char('/'), QStringLiteral("/\u200B")); }

QString foldersText(const ProgramFolders& folders) {
    if (folders.filesBesideProgram() && folders.help == folders.program)
        return QStringLiteral("Settings, scratch files and help: in the program's folder, %1").arg(folders.program);
    return QStringLiteral("Settings and scratch files: %1\nHelp: %2").arg(folders.files, folders.help);
}

}  // namespace

AboutDialog::AboutDialog(const ProgramFolders& folders, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // The object names ("frmAbout", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(twipsRect(120, 120, 3805, 3025));
    picture->setPixmap(QIcon(QStringLiteral(":/icons/about.svg")).pixmap(picture->size()));
    auto* version = new QLabel(QStringLiteral("Version ") + QLatin1String(zrn::build::version), this);
    version->setObjectName(QStringLiteral("Label1"));
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(twipsRect(120, 3240, 3805, 375));

    auto* where = new QLabel(wrappable(foldersText(folders)), this);
    where->setObjectName(QStringLiteral("Label2"));
    where->setWordWrap(true);
    where->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QRect below = twipsRect(120, 3615, 3805, 3825 - 3615);
    where->setGeometry(below.x(), below.y(), below.width(), where->heightForWidth(below.width()));
    // The box grows by the folders' lines and keeps its margin below them.
    setFixedSize(twipsRect(0, 0, 4065, 0).width(), where->geometry().bottom() + 1 + below.height());
}
