#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "designfile/ControlClipboard.h"
#include "document/SelectionEdits.h"

class DesignDocument;
class DesignCanvas;

// Cut, Copy, Paste, Duplicate and Select All of the canvas's controls. The
// clipboard holds the selected controls' design-file lines as plain text
// and the Liberty BASIC statements the program has for them as a second
// format, for pasting into code.
class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    static inline const QString kStatementsFormat = QStringLiteral("text/x-liberty-basic");

    // refuseInRunMode: shows the run-mode message and says true in run mode.
    ClipboardCommands(DesignDocument& document, DesignCanvas& canvas, std::function<bool()> refuseInRunMode,
                      QObject* parent);

    void cut();
    void copy();
    void paste();
    void duplicate();
    void selectAll();

signals:
    void statusMessage(const QString& message);

private:
    // Pastes design-file control lines, at the point or one snap step away
    // from where the lines have them; the good lines are pasted and each
    // line left out is named with why.
    void pasteLines(const std::string& lines, std::optional<zrn::TwipsPoint> at, SelectionEdits::PasteSource source);
    static QString leftOutReason(const zrn::LeftOutLine& line);

    DesignDocument& document_;
    DesignCanvas& canvas_;
    std::function<bool()> refuseInRunMode_;
};
