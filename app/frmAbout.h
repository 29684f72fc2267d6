#pragma once

#include <QDialog>

// The about box: a picture and the version, closed with its close box.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);
};
