#pragma once

#include "gui/Dialogs.h"

// The desktop's own message boxes, file dialogs and font chooser.
class QtDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                    Icon icon, QMessageBox::StandardButtons buttons) override;
    int choose(QWidget* parent, const QString& title, const QString& text, Icon icon,
               const QStringList& choices, int escapeChoice) override;
    QString saveFileName(QWidget* parent, const QString& filter,
                         const QString& defaultSuffix) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    std::optional<QString> chooseFont(QWidget* parent, const QString& current) override;
};
