#pragma once

#include <QWidget>

class QTextBrowser;

// Shows the designer's help file, a small HTML document, in a window of its
// own beside the main window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);
    // Loads the file; answers why it could not be read, or an empty text.
    QString showFile(const QString& path);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};
