#pragma once

#include <QFrame>

#include "app/DesignSession.h"

class Dialogs;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class frmDesigner;

// The lower box of the left strip: the selected control's properties, or the
// designed window's ("Main Form"). Every edit goes straight into the model
// and the canvas; position and size are shown in pixels, not edited.
class PropertyPanel : public QFrame {
    Q_OBJECT
public:
    PropertyPanel(DesignSession& session, Dialogs& dialogs, QWidget* parent = nullptr);

    void setCanvas(frmDesigner* canvas) { canvas_ = canvas; }

    // The fixed lists: the window types and the seventeen colour names.
    void fillLists();

    // Refills the panel for a kind word ("frm" for the window itself).
    void showProperties(const QString& kindWord);
    // The position and size of what the panel shows, after a move or resize.
    void showSelectionGeometry();
    // The canvas's outer size, written whatever the panel shows.
    void showCanvasSize(float widthTwips, float heightTwips);

    QString shownName() const;

private:
    void buildFields(QWidget* inner);
    void showControlGeometry(const zrn::PlacedControl& control);
    void captionChanged(const QString& text);
    void foregroundChosen(const QString& name);
    void backgroundChosen(const QString& name);
    void windowTypeChosen(const QString& type);
    void chooseFont();
    void chooseBitmap();
    void setKindBackColor(zrn::ControlKind kind, std::int32_t color);

    DesignSession& session_;
    Dialogs& dialogs_;
    frmDesigner* canvas_ = nullptr;

    QLineEdit* cntrlName_;
    QLineEdit* captionP_;
    QLineEdit* leftP_;
    QLineEdit* topP_;
    QLineEdit* heightP_;
    QLineEdit* widthP_;
    QComboBox* winTypeP_;
    QComboBox* fgP_;
    QComboBox* bgP_;
    QPushButton* fontP_;
    QPushButton* BmpP_;
    QScrollBar* VScroll1_;
};
