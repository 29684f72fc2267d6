#pragma once

class DesignDocument;
class Dialogs;
class QWidget;

// "BMP Btn Pic": gives the selected bitmap button a picture chosen from a
// file, with the messages that explain a file that is missing or no picture.
class BitmapChooser {
public:
    BitmapChooser(DesignDocument& document, Dialogs& dialogs) : document_(document), dialogs_(dialogs) {}

    void choose(QWidget* parent);

private:
    DesignDocument& document_;
    Dialogs& dialogs_;
};
