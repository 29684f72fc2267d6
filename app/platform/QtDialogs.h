#pragma once

#include "gui/Dialogs.h"

// The desktop's own message boxes, file dialogs and font chooser, and small
// dialogs of our own for a list to pick from and a long report.
class QtDialogs : public Dialogs {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
    int choose(QWidget* parent, const QString& title, const QString& text, Icon icon, const QStringList& choices,
               int escapeChoice) override;
    QString saveFileName(QWidget* parent, const QString& filter, const QString& defaultSuffix) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    int pickFromList(QWidget* parent, const QString& title, const QString& text, const QStringList& entries) override;
    void showReport(QWidget* parent, const QString& title, const QString& text, const QString& report) override;
    std::optional<QString> chooseFont(QWidget* parent, const QString& current) override;
};
