#pragma once

#include <QFrame>
#include <memory>
#include <vector>

class BitmapChooser;
class GeometryFields;
class DesignDocument;
class Dialogs;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
namespace zrn {
struct PlacedControl;
}

// The lower box of the left strip: the selected controls' properties, or the
// designed window's ("Main Form"), as the document says the panel shows.
// With several controls selected it shows what they share, and an edit sets
// it on all of them. Every edit is one of the document's undoable steps.
class PropertyPanel : public QFrame {
    Q_OBJECT
public:
    PropertyPanel(DesignDocument& document, Dialogs& dialogs, QWidget* parent = nullptr);
    ~PropertyPanel() override;

    // The fixed lists: the window types and the seventeen colour names.
    void fillLists();
    // Fills the fields from the document.
    void refresh();
    // The canvas's outer size while its frame is being resized.
    void showCanvasSize(float widthTwips, float heightTwips);

private:
    void buildFields(QWidget* inner);
    void showWindowProperties();
    void showControlProperties(const std::vector<const zrn::PlacedControl*>& controls);
    void captionEdited(const QString& text);
    void nameEdited();
    void refuseName(const QString& message);
    void foregroundChosen(const QString& name);
    void backgroundChosen(const QString& name);
    void windowTypeChosen(const QString& type);
    void chooseFont();

    DesignDocument& document_;
    Dialogs& dialogs_;
    std::unique_ptr<BitmapChooser> bitmaps_;
    GeometryFields* geometry_ = nullptr;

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
