#include "QtDialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>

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

int QtDialogs::choose(QWidget* parent, const QString& title, const QString& text, Icon icon,
                      const QStringList& choices, int escapeChoice) {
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
    QFontDialog dialog(QFont(current), parent);
    // A family this machine lacks shows as its substitute; unless the user
    // picks a family, the design keeps the name it had.
    const QString shownFamily = dialog.currentFont().family();
    bool familyPicked = false;
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog,
                     [&familyPicked, shownFamily](const QFont& font) {
                         if (font.family() != shownFamily) familyPicked = true;
                     });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return familyPicked ? dialog.selectedFont().family() : current;
}
