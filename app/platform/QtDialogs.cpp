#include "QtDialogs.h"

#include <algorithm>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/DesignFont.h"
#include "model/WindowFont.h"

namespace {

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
        case Dialogs::Icon::Information:
            return QMessageBox::Information;
        case Dialogs::Icon::Exclamation:
            return QMessageBox::Warning;
        case Dialogs::Icon::Critical:
            return QMessageBox::Critical;
        case Dialogs::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A dialog of a wrapped line of text above the given widget and buttons.
QDialogButtonBox* buildTextDialog(QDialog& dialog, const QString& title, const QString& text, QWidget* body,
                                  QDialogButtonBox::StandardButtons buttons) {
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(body, 1);
    auto* box = new QDialogButtonBox(buttons, &dialog);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(box);
    return box;
}

}  // namespace

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

QMessageBox::StandardButton QtDialogs::ask(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(boxIcon(icon), title, text, buttons, parent);
    const auto escape = buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    box.setEscapeButton(escape);
    const int result = box.exec();
    const auto answer = static_cast<QMessageBox::StandardButton>(result);
    return buttons.testFlag(answer) ? answer : escape;
}

int QtDialogs::choose(QWidget* parent, const QString& title, const QString& text, Icon icon, const QStringList& choices,
                      int escapeChoice) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    // One role for all keeps the buttons in the order given.
    for (const QString& choice : choices) buttons.append(box.addButton(choice, QMessageBox::ActionRole));
    if (buttons.isEmpty()) return escapeChoice;
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.constFirst()));
    if (escapeChoice >= 0 && escapeChoice < buttons.size()) box.setEscapeButton(buttons.at(escapeChoice));
    box.exec();
    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    return pressed < 0 ? escapeChoice : static_cast<int>(pressed);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::openFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

std::optional<QString> QtDialogs::chooseFont(QWidget* parent, const QString& current) {
    QFontDialog dialog(designFont(current.toStdString()), parent);
    // A family this machine lacks shows as its substitute; unless the user
    // picks a family, the design keeps the face it had, and the whole name
    // when nothing was changed (an older design's plain face stays as it is).
    const QFont shown = dialog.currentFont();
    const QString shownFamily = shown.family();
    bool familyPicked = false;
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog,
                     [&familyPicked, shownFamily](const QFont& font) {
                         if (font.family() != shownFamily) familyPicked = true;
                     });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    if (!familyPicked && chosen == shown) return current;
    const QString face =
        familyPicked ? chosen.family() : QString::fromStdString(zrn::WindowFont::read(current.toStdString()).face);
    return QString::fromStdString(designFontName(chosen, face));
}

int QtDialogs::pickFromList(QWidget* parent, const QString& title, const QString& text, const QStringList& entries) {
    QDialog dialog(parent);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstEntries"));
    list->addItems(entries);
    list->setCurrentRow(0);
    // Wide enough for the longest entry, as high as the entries (up to ten
    // rows, then it scrolls).
    int widest = 360;
    for (const QString& entry : entries) widest = std::max(widest, list->fontMetrics().horizontalAdvance(entry));
    const int frame = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 12;
    const int rows = static_cast<int>(std::clamp<qsizetype>(entries.size(), 3, 10));
    list->setMinimumWidth(std::min(widest + frame, 640));
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth() + 4);
    buildTextDialog(dialog, title, text, list, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted) return -1;
    return list->currentRow();
}

void QtDialogs::showReport(QWidget* parent, const QString& title, const QString& text, const QString& report) {
    QDialog dialog(parent);
    // A QTextEdit rather than a plain one: only it indents wrapped lines.
    auto* view = new QTextEdit(&dialog);
    view->setPlainText(report);
    view->setObjectName(QStringLiteral("txtReport"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Room for a report line of usual length; longer ones wrap, indented
    // under their first line so that each line of the report stands out.
    const QFontMetrics metrics = view->fontMetrics();
    view->setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 14);
    QTextBlockFormat hanging;
    hanging.setLeftMargin(metrics.averageCharWidth() * 4);
    hanging.setTextIndent(-metrics.averageCharWidth() * 4);
    QTextCursor all(view->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(hanging);
    QDialogButtonBox* buttons = buildTextDialog(dialog, title, text, view, QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    dialog.exec();
}
