#include "ClipboardCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "canvas/frmDesigner.h"
#include "designfile/ControlClipboard.h"
#include "document/DesignDocument.h"
#include "document/SelectionEdits.h"

ClipboardCommands::ClipboardCommands(DesignDocument& document, frmDesigner& canvas,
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
    SelectionEdits::deleteSelected(document_, zrn::DeleteWay::Command, QStringLiteral("Cut"));
    canvas_.setFocus(Qt::OtherFocusReason);
}

void ClipboardCommands::paste() {
    if (refuseInRunMode_()) return;
    // At the pointer when it is over the canvas (not over a menu that
    // happens to lie above it).
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    const bool overCanvas = under && (under == &canvas_ || canvas_.isAncestorOf(under));
    const QString text = QApplication::clipboard()->text();
    pasteLines(text.toStdString(), overCanvas ? canvas_.pointerTwips() : std::nullopt, QStringLiteral("Paste"));
}

void ClipboardCommands::duplicate() {
    if (refuseInRunMode_()) return;
    const std::vector<zrn::ControlId> ids = SelectionEdits::shownSelection(document_);
    if (ids.empty()) {
        emit statusMessage(QStringLiteral("Select the controls to duplicate first."));
        return;
    }
    pasteLines(zrn::controlLinesText(document_.design(), ids), std::nullopt, QStringLiteral("Duplicate"));
}

void ClipboardCommands::pasteLines(const std::string& lines, std::optional<zrn::TwipsPoint> at,
                                   const QString& verb) {
    if (zrn::linesHoldControlCharacter(lines)) {
        emit statusMessage(QStringLiteral("Nothing pasted: a text on the clipboard holds a control character (a tab "
                                          "or a line break inside a line), which a design cannot hold."));
        return;
    }
    const auto controls = zrn::readControlLines(lines);
    if (!controls) {
        emit statusMessage(QStringLiteral("Nothing pasted: the clipboard holds no controls. Controls are "
                                          "design-file lines such as \"button/1/1200/600/1215/375/Button1/\"."));
        return;
    }
    const bool snap = document_.snapToGrid();
    // The same paste on a copy tells which controls it makes.
    zrn::Design trial = document_.design();
    const std::vector<zrn::ControlId> ids = zrn::pasteControls(trial, *controls, at, snap);
    const size_t leftOut = controls->size() - ids.size();
    if (!ids.empty()) {
        document_.editMany(QStringLiteral("%1 %2").arg(verb, SelectionEdits::namesOf(ids)),
                           [&](zrn::Design& design) { return !zrn::pasteControls(design, *controls, at, snap).empty(); },
                           DesignChange{false, false, ids}, ids, ids.back());
        document_.selectMany(ids, ids.back());
        canvas_.setFocus(Qt::OtherFocusReason);
    }
    if (leftOut)
        emit statusMessage(QStringLiteral("%1 of the controls could not be pasted: every index of their kind "
                                          "(1 to 255) is in use.").arg(leftOut));
}

void ClipboardCommands::selectAll() {
    if (document_.runMode()) return;
    std::vector<zrn::ControlId> ids;
    for (const auto& control : document_.design().controls) ids.push_back({control.kind, control.index});
    document_.selectMany(std::move(ids), document_.selection());
    canvas_.setFocus(Qt::OtherFocusReason);
}
