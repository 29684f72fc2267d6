#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "model/HandleGeometry.h"

// One sizing handle: a 9 x 9 pixel square in the highlight colour. It only
// reports the mouse; the canvas decides what a drag on it does.
class SizingHandle : public QWidget {
    Q_OBJECT
public:
    SizingHandle(int index, QWidget* canvas);
    int index() const { return index_; }

signals:
    void pressed(int index, QPoint globalPos, Qt::MouseButtons buttons);
    void moved(int index, QPoint globalPos, Qt::MouseButtons buttons);
    void released(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
};

// The eight handles round the selected control, numbered as the design
// numbers them.
class SelectionHandles {
public:
    explicit SelectionHandles(QWidget* canvas);

    void placeAround(const zrn::TwipsRect& control);
    void setVisible(bool visible);
    void raise();
    bool visible() const;
    SizingHandle* handle(int index) const { return handles_[static_cast<size_t>(index)]; }
    zrn::TwipsPoint position(int index) const { return positions_[static_cast<size_t>(index)]; }

private:
    std::array<SizingHandle*, zrn::kHandleCount> handles_{};
    std::array<zrn::TwipsPoint, zrn::kHandleCount> positions_{};
};
