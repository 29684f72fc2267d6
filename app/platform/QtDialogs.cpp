#include "QtDialogs.h"

#include <QFileDialog>
#include <QFontDialog>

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

}  // namespace

void QtDialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent);
    box.exec();
}

QMessageBox::StandardButton QtDialogs::ask(QWidget* parent, const QString& title,
                                           const QString& text, Icon icon,
                                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(boxIcon(icon), title, text, buttons, parent);
    const auto escape = buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    box.setEscapeButton(escape);
    const int result = box.exec();
    const auto answer = static_cast<QMessageBox::StandardButton>(result);
    return buttons.testFlag(answer) ? answer : escape;
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& filter,
                                const QString& defaultSuffix) {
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
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, QFont(current), parent);
    if (!chosen) return std::nullopt;
    return font.family();
}
