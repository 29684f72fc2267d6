#pragma once

#include <QString>

class QTextDocument;

// Brings a long text that shows `before` to `after` by replacing only what
// differs, so that the view keeps its place and only the changed lines are
// laid out and coloured again. The program's banner (its first lines) and
// the rest are compared apart: an edit changes the banner's time and one
// statement further down, and one replacement would span all between.
namespace TextChanges {

// Where the second part starts: after the third line break.
qsizetype headLength(const QString& text);

void apply(QTextDocument& document, const QString& before, const QString& after);

}  // namespace TextChanges
