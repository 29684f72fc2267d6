#pragma once

#include <QDialog>

struct ProgramFolders;

// The about box: a picture, the version, and where the program keeps its
// settings, scratch files and help; closed with its close box.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(const ProgramFolders& folders, QWidget* owner);
};
