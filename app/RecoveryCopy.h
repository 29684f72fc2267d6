#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a recovery copy holds: the design-file text and the names the design
// had, so that a recovered design is saved where it would have been.
struct RecoveryCopy {
    QString fileName;    // the name in the caption, "Untitled" before the first save
    QString savePath;    // the code file Save writes; empty before the first save
    QString designPath;  // the design file Save writes beside it
    QDateTime writtenAt;
    QString designText;  // as zrn::designFileText gives it
    // A window of a hand-written program edited in place: which window, and
    // the program's bytes with the design they were read as (or last saved
    // from), so that the recovered design is saved into that program as
    // before, and only if it did not change on the disk since.
    struct InPlace {
        qint64 window = 0;
        QByteArray programBytes;
        QString baseDesignText;
    };
    std::optional<InPlace> inPlace;

    // One line of JSON with the names, the time, the design text's length
    // and a checksum of them all, then the design text as it is, so that a
    // person can still take the design out of a copy by hand.
    QByteArray toBytes() const;
    // None, with the reason in why, when the bytes are not a whole recovery
    // copy: a copy cut short, added to or changed since it was written is
    // refused. A copy of the previous version's format, which carries no
    // checksum, is taken only when its design text is whole: the design
    // file it would save is the very text it holds.
    static std::optional<RecoveryCopy> fromBytes(const QByteArray& bytes, QString& why);
};
