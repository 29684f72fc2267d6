#pragma once

#include <QDialog>

struct ProgramFolders;

// The about box: a picture, the version, and where the program keeps its
// settings, scratch files and help; closed with its close box.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const ProgramFolders& folders, QWidget* owner);
};
