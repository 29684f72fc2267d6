#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class Dialogs;
class QWidget;

// What this window last saw of the two files of its design (the program and
// the design file) when it opened or saved them, so that a save can tell
// when another program, or the designer in another window, changed one
// since, and ask before writing over it.
class OnDiskCheck {
public:
    enum class Answer { Save, Reload, Cancel };

    // Remembers both files as they are now on disk.
    void remember(const QString& codePath, const QString& designPath);

    // Save when neither file changed on disk since remember() was told of
    // these very paths (a file that has gone since counts as unchanged:
    // nothing in it can be lost), or when the user chose to overwrite;
    // otherwise Reload or Cancel, as the user chose. keepsEditedCode: the
    // save keeps the code edited in the program, so a program changed on its
    // own is no loss and no question.
    Answer beforeSave(QWidget* parent, Dialogs& dialogs, const QString& codePath, const QString& designPath,
                      bool keepsEditedCode) const;

private:
    // A file's size, modification time and a hash of its bytes.
    struct Stamp {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;  // nanoseconds of the file clock
        QByteArray hash;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);
    // The file exists and is not as it was.
    static bool changedSince(const QString& path, const Stamp& seen);

    QString codePath_;
    QString designPath_;
    Stamp code_;
    Stamp design_;
};
