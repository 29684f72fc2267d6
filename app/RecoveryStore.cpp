#include "RecoveryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <cstdio>

#include "designfile/FileIo.h"

namespace {

constexpr const char* kCopySuffix = ".recovery";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kAsideSuffix = ".unreadable";

std::unique_ptr<QLockFile> lockFor(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is stale only when its instance is gone, however old it is.
    lock->setStaleLockTime(0);
    return lock;
}

QString lockErrorText(QLockFile::LockError error) {
    switch (error) {
        case QLockFile::LockFailedError:
            return QStringLiteral("another instance holds its lock");
        case QLockFile::PermissionError:
            return QStringLiteral("the folder cannot be written");
        case QLockFile::UnknownError:
        case QLockFile::NoError:
            break;
    }
    return QStringLiteral("its lock file cannot be made");
}

}  // namespace

RecoveryStore::RecoveryStore(const QString& folder)
    : folder_(folder), id_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QDir().mkpath(folder_);
}

bool RecoveryStore::holdOwnLock() {
    if (!ownLock_) {
        ownLock_ = lockFor(pathFor(id_, kLockSuffix));
        if (!ownLock_->tryLock(0)) lockError_ = lockErrorText(ownLock_->error());
    }
    return lockError_.isEmpty();
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
}

QString RecoveryStore::pathFor(const QString& id, const char* suffix) const {
    return QDir(folder_).filePath(id + QLatin1String(suffix));
}

QString RecoveryStore::ownCopyPath() const { return pathFor(id_, kCopySuffix); }

bool RecoveryStore::hasOwnCopy() const { return QFile::exists(ownCopyPath()); }

QString RecoveryStore::write(const RecoveryCopy& copy) {
    // Without its lock the copy would look abandoned to other instances.
    if (!holdOwnLock()) return QStringLiteral("the recovery folder %1 cannot be used: %2").arg(folder_, lockError_);
    const QByteArray bytes = copy.toBytes();
    const std::string error =
        zrn::writeFileAtomically(QFile::encodeName(ownCopyPath()).toStdString(), bytes.toStdString());
    return QString::fromStdString(error);
}

void RecoveryStore::removeOwnCopy() { QFile::remove(ownCopyPath()); }

void RecoveryStore::claimLeftovers() {
    const QDir folder(folder_);
    QStringList ids;
    for (const char* suffix : {kCopySuffix, kLockSuffix})
        for (const QFileInfo& file : folder.entryInfoList({QLatin1Char('*') + QLatin1String(suffix)}, QDir::Files))
            ids.append(file.completeBaseName());
    ids.removeDuplicates();
    ids.removeAll(id_);

    for (const QString& id : ids) {
        const QString copyPath = pathFor(id, kCopySuffix);
        if (claimed_.count(copyPath)) continue;
        auto lock = lockFor(pathFor(id, kLockSuffix));
        if (!lock->tryLock(0)) continue;  // its instance still runs
        // A lock that guards no copy is cleared as its object goes.
        if (!QFile::exists(copyPath)) continue;
        claimed_[copyPath] = std::move(lock);
    }
}

QStringList RecoveryStore::claimed() const {
    QStringList paths;
    for (const auto& entry : claimed_) paths.append(entry.first);
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
    });
    return paths;
}

std::optional<RecoveryCopy> RecoveryStore::read(const QString& path, QString& why) const {
    const auto file = zrn::readFileBytes(QFile::encodeName(path).toStdString());
    if (!file.ok) {
        why = QString::fromStdString(file.error);
        return std::nullopt;
    }
    return RecoveryCopy::fromBytes(QByteArray::fromStdString(file.bytes), why);
}

void RecoveryStore::release(const QString& path) { claimed_.erase(path); }

void RecoveryStore::keep(const QString& path) { release(path); }

void RecoveryStore::discard(const QString& path) {
    QFile::remove(path);
    release(path);
}

void RecoveryStore::adopt(const QString& path) {
    holdOwnLock();
    std::rename(QFile::encodeName(path).constData(), QFile::encodeName(ownCopyPath()).constData());
    release(path);
}

QString RecoveryStore::setAside(const QString& path) {
    const QFileInfo file(path);
    const QString aside = file.dir().filePath(file.completeBaseName() + QLatin1String(kAsideSuffix));
    std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData());
    release(path);
    return QFile::exists(aside) ? aside : path;
}
