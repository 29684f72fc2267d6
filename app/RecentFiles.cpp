#include "RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("Settings/RecentFiles");

// The path as the menu shows it: the home folder as "~", and "&" doubled so
// that it is no access key.
QString shownPath(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (shown.startsWith(home + QDir::separator())) shown = QStringLiteral("~") + shown.mid(home.size());
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QAction* end, QObject* parent) : QObject(parent), menu_(menu), end_(end) {
    removeMissing_ = new QAction(QStringLiteral("Remove &Missing Files"), this);
    removeMissing_->setObjectName(QStringLiteral("mnuFileRemoveMissing"));
    connect(removeMissing_, &QAction::triggered, this, &RecentFiles::removeMissing);
    menu_->insertAction(end_, removeMissing_);
    const QStringList stored = QSettings().value(kKey).toStringList();
    for (const QString& path : stored)
        if (!path.isEmpty() && !files_.contains(path) && files_.size() < kMaxFiles) files_.append(path);
    connect(menu_, &QMenu::aboutToShow, this, &RecentFiles::checkFiles);
    rebuild();
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kMaxFiles) files_.removeLast();
    store();
    rebuild();
}

void RecentFiles::removeMissing() {
    files_.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    store();
    rebuild();
}

void RecentFiles::store() const { QSettings().setValue(kKey, files_); }

void RecentFiles::rebuild() {
    qDeleteAll(entries_);
    entries_.clear();
    for (int i = 0; i < files_.size(); ++i) {
        const QString& path = files_[i];
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shownPath(path)), this);
        entry->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        entry->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
        entry->setStatusTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { emit openRequested(path); });
        menu_->insertAction(removeMissing_, entry);
        entries_.append(entry);
    }
    end_->setVisible(!files_.isEmpty());
    checkFiles();
}

void RecentFiles::checkFiles() {
    bool missing = false;
    for (int i = 0; i < entries_.size(); ++i) {
        const bool exists = QFileInfo::exists(files_[i]);
        entries_[i]->setEnabled(exists);
        missing = missing || !exists;
    }
    removeMissing_->setVisible(missing);
}
