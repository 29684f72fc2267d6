#pragma once

#include <QString>

#include "model/ControlId.h"

class DesignDocument;
class Dialogs;
class QWidget;

// "BMP Btn Pic": gives the selected bitmap button a picture chosen from a
// file, with the messages that explain a file that is missing or no picture.
class BitmapChooser {
public:
    BitmapChooser(DesignDocument& document, Dialogs& dialogs) : document_(document), dialogs_(dialogs) {}

    void choose(QWidget* parent);
    // The same for a file given (dropped on the button), with the same
    // checks; a control that is no bitmap button is left as it is.
    void setPicture(QWidget* parent, zrn::ControlId id, const QString& path);

private:
    DesignDocument& document_;
    Dialogs& dialogs_;
};
