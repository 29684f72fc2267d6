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
// designed window's, as the document says the panel shows.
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
    // The keyboard to the first field (Properties).
    void focusFirstField();
    // Tall enough to show every field without scrolling.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildFields(QWidget* inner);
    // The fields' viewport as tall as the panel; the scroll bar only when
    // they do not all show.
    void fitFields();
    void scrollToField(QWidget* field);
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

    QLineEdit* nameField_;
    QLineEdit* captionField_;
    QLineEdit* leftField_;
    QLineEdit* topField_;
    QLineEdit* heightField_;
    QLineEdit* widthField_;
    QComboBox* windowTypeField_;
    QComboBox* foregroundField_;
    QComboBox* backgroundField_;
    QPushButton* fontButton_;
    QPushButton* pictureButton_;
    QWidget* viewport_;
    QWidget* inner_;
    QScrollBar* scrollBar_;
};
