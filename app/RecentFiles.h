#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

// The design files opened or saved last, newest first, as entries of the
// File menu with Ctrl+1 to Ctrl+8. The list is kept in the settings store
// beside the window placement; an entry whose file is gone is shown disabled
// until "Remove Missing Files" takes it out.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 8;

    // The entries go into menu before the item `end` (a separator, shown
    // while there are entries).
    RecentFiles(QMenu* menu, QAction* end, QObject* parent);

    QStringList files() const { return files_; }
    const QList<QAction*>& entries() const { return entries_; }
    QAction* removeMissingAction() const { return removeMissing_; }

    // A design file was opened or saved: it moves to the top.
    void add(const QString& path);
    void removeMissing();
    // Shows each entry enabled while its file exists.
    void checkFiles();

signals:
    void openRequested(const QString& path);

private:
    void store() const;
    void rebuild();

    QMenu* menu_;
    QAction* end_;
    QAction* removeMissing_;
    QStringList files_;
    QList<QAction*> entries_;
};
