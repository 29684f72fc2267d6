#include "TextChanges.h"

#include <QTextCursor>
#include <QTextDocument>

namespace TextChanges {

namespace {

// Replaces the part of before (which the document holds from offset on)
// that differs from after.
void replaceDifference(QTextDocument& document, qsizetype offset, QStringView before, QStringView after) {
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // A character outside the BMP is replaced whole.
    if (prefix > 0 && before[prefix - 1].isHighSurrogate()) --prefix;
    if (suffix > 0 && before[before.size() - suffix].isLowSurrogate()) --suffix;
    if (prefix == before.size() && prefix == after.size()) return;
    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(offset + prefix));
    cursor.setPosition(static_cast<int>(offset + before.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(after.mid(prefix, after.size() - prefix - suffix).toString());
}

}  // namespace

qsizetype headLength(const QString& text) {
    qsizetype at = -1;
    for (int breaks = 0; breaks < 3; ++breaks) {
        at = text.indexOf(u'\n', at + 1);
        if (at < 0) return text.size();
    }
    return at + 1;
}

void apply(QTextDocument& document, const QString& before, const QString& after) {
    const qsizetype beforeHead = headLength(before);
    const qsizetype afterHead = headLength(after);
    // The later part first, so that the head's positions still hold.
    replaceDifference(document, beforeHead, QStringView(before).mid(beforeHead), QStringView(after).mid(afterHead));
    replaceDifference(document, 0, QStringView(before).left(beforeHead), QStringView(after).left(afterHead));
}

}  // namespace TextChanges
