#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "model/Arrange.h"

class DesignDocument;
class QLineEdit;

// The panel's Left, Top, Height and Width fields, in pixels. For the
// selected controls each shows its value when all agree; typed values apply
// on Enter or when the field is left, to every selected control that may
// take them. A value that is no whole number of pixels, or is out of range,
// is refused and the field shows the design's value again. For the window
// Left and Top are always 0; Height and Width size the canvas.
class GeometryFields : public QObject {
    Q_OBJECT
public:
    // The boxes in the order of zrn::GeometryField: left, top, width, height.
    GeometryFields(DesignDocument& document, std::array<QLineEdit*, 4> boxes, QObject* parent);

    void showWindow();
    void showControls(const std::vector<zrn::ControlId>& ids);
    // The canvas's outer size while its frame is being resized.
    void showCanvasSize(float widthTwips, float heightTwips);

private:
    void apply(zrn::GeometryField field);
    QLineEdit* box(zrn::GeometryField field) const { return boxes_[static_cast<size_t>(field)]; }

    DesignDocument& document_;
    std::array<QLineEdit*, 4> boxes_;
};
