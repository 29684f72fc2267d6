#include "ClipboardCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <algorithm>

#include "canvas/DesignCanvas.h"
#include "designfile/ControlClipboard.h"
#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"
#include "gui/PixelRangeRefusal.h"
#include "gui/SavableTextValidator.h"

ClipboardCommands::ClipboardCommands(DesignDocument& document, DesignCanvas& canvas,
                                     std::function<bool()> refuseInRunMode, QObject* parent)
    : QObject(parent), document_(document), canvas_(canvas), refuseInRunMode_(std::move(refuseInRunMode)) {}

void ClipboardCommands::copy() {
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    if (ids.empty()) {
        emit statusMessage(QStringLiteral("Select the controls to copy first."));
        return;
    }
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(zrn::controlLinesText(document_.design(), ids)));
    data->setData(kStatementsFormat, QByteArray::fromStdString(zrn::controlStatementsText(document_.design(), ids)));
    QApplication::clipboard()->setMimeData(data);
    emit statusMessage(QStringLiteral("Copied %1.").arg(SelectionEdits::namesOf(ids)));
}

void ClipboardCommands::cut() {
    if (refuseInRunMode_()) return;
    if (SelectionEdits::shownSelection(document_).empty()) {
        emit statusMessage(QStringLiteral("Select the controls to cut first."));
        return;
    }
    copy();
    SelectionEdits::cutSelected(document_);
    canvas_.setFocus(Qt::OtherFocusReason);
}

void ClipboardCommands::paste() {
    if (refuseInRunMode_()) return;
    // At the pointer when it is over the canvas (not over a menu that
    // happens to lie above it).
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    const bool overCanvas = under && (under == &canvas_ || canvas_.isAncestorOf(under));
    const QString text = QApplication::clipboard()->text();
    pasteLines(text.toStdString(), overCanvas ? canvas_.pointerTwips() : std::nullopt,
               SelectionEdits::PasteSource::Clipboard);
}

void ClipboardCommands::duplicate() {
    if (refuseInRunMode_()) return;
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    if (ids.empty()) {
        emit statusMessage(QStringLiteral("Select the controls to duplicate first."));
        return;
    }
    pasteLines(zrn::controlLinesText(document_.design(), ids), std::nullopt, SelectionEdits::PasteSource::Duplicate);
}

void ClipboardCommands::pasteLines(const std::string& lines, std::optional<zrn::TwipsPoint> at,
                                   SelectionEdits::PasteSource source) {
    if (zrn::linesHoldControlCharacter(lines)) {
        emit statusMessage(
            QStringLiteral("Nothing pasted: a text on the clipboard holds a control character (a tab "
                           "or a line break inside a line), which a design cannot hold."));
        return;
    }
    const zrn::ReadControls read = zrn::readControlLines(lines);
    const bool anyControlLine = !read.controls.empty() ||
                                std::any_of(read.leftOut.begin(), read.leftOut.end(), [](const zrn::LeftOutLine& line) {
                                    return line.refusedCharacter || line.fieldOutOfRange;
                                });
    if (!anyControlLine) {
        emit statusMessage(
            QStringLiteral("Nothing pasted: the clipboard holds no controls. Controls are "
                           "design-file lines such as \"button/1/1200/600/1215/375/Button1/\"."));
        return;
    }
    const std::vector<zrn::ControlId> ids = SelectionEdits::paste(document_, read.controls, at, source);
    const size_t withoutIndex = read.controls.size() - ids.size();
    if (!ids.empty()) {
        document_.selectMany(ids, ids.back());
        canvas_.setFocus(Qt::OtherFocusReason);
    }
    QStringList told;
    if (ids.empty()) told << QStringLiteral("Nothing pasted.");
    for (const auto& line : read.leftOut)
        told << QStringLiteral("Line %1 left out: %2").arg(line.lineNumber).arg(leftOutReason(line));
    if (withoutIndex)
        told << QStringLiteral(
                    "%1 of the controls could not be pasted: every index of their kind "
                    "(1 to 255) is in use.")
                    .arg(withoutIndex);
    if (!read.leftOut.empty() || withoutIndex) emit statusMessage(told.join(u' '));
}

QString ClipboardCommands::leftOutReason(const zrn::LeftOutLine& line) {
    if (line.refusedCharacter) {
        const char32_t character = *line.refusedCharacter;
        return *SavableTextValidator::refusal(QString::fromUcs4(&character, 1), zrn::TextPlace::Caption);
    }
    if (line.fieldOutOfRange)
        return pixelRangeRefusal(*line.fieldOutOfRange, zrn::controlFieldRange(*line.fieldOutOfRange));
    return QStringLiteral("it is no control line.");
}

void ClipboardCommands::selectAll() {
    if (document_.runMode()) return;
    std::vector<zrn::ControlId> ids;
    for (const auto& control : document_.design().controls) ids.push_back({control.kind, control.index});
    document_.selectMany(std::move(ids), document_.selection());
    canvas_.setFocus(Qt::OtherFocusReason);
}
