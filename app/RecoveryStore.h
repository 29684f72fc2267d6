#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "RecoveryCopy.h"

class QLockFile;

// The folder of recovery copies, one per running instance. Each instance
// holds a lock file of its own from just before it first has a copy until
// it ends (not from its start: taking a lock waits for the disk); a copy
// whose lock another instance can take was left by an instance that no
// longer runs. Such a copy is claimed (locked by this instance) while it is
// offered, so two instances starting together never offer the same copy.
class RecoveryStore {
public:
    // The copies live in folder, which is made when missing.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The per-user folder for recovery copies.
    static QString defaultFolder();

    QString ownCopyPath() const;
    bool hasOwnCopy() const;
    // Replaces this instance's copy atomically. The reason on failure, else empty.
    QString write(const RecoveryCopy& copy);
    void removeOwnCopy();

    // Claims the copies of instances that no longer run, and clears away
    // their lock files that guard no copy.
    void claimLeftovers();
    // The copies claimed and not yet given up, newest first.
    QStringList claimed() const;
    // A claimed copy, or none (with the reason in why) when it cannot be read.
    std::optional<RecoveryCopy> read(const QString& path, QString& why) const;
    // Gives a claimed copy up: it is offered again at the next start.
    void keep(const QString& path);
    void discard(const QString& path);
    // Makes a claimed copy this instance's own; one that cannot be moved
    // stays where it is for the next start.
    void adopt(const QString& path);
    // Renames a claimed copy that cannot be read so it is no longer offered;
    // returns where it went.
    QString setAside(const QString& path);

private:
    // Takes the own lock the first time; whether it is held.
    bool holdOwnLock();
    QString pathFor(const QString& id, const char* suffix) const;
    void release(const QString& path);

    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> ownLock_;  // none until first needed
    QString lockError_;                   // why the own lock could not be taken
    std::map<QString, std::unique_ptr<QLockFile>> claimed_;
};
