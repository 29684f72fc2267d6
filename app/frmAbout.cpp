#include "frmAbout.h"

#include <QLabel>
#include <QIcon>

#include "gui/TwipsLayout.h"

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(twipsRect(0, 0, 4065, 3825).size());
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(twipsRect(120, 120, 3805, 3025));
    picture->setPixmap(QIcon(QStringLiteral(":/icons/about.svg")).pixmap(picture->size()));
    auto* version = new QLabel(QStringLiteral("Version 1.0"), this);
    version->setObjectName(QStringLiteral("Label1"));
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(twipsRect(120, 3240, 3805, 375));
}
