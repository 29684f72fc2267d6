#pragma once

#include <QFrame>
#include <array>

#include "model/MenuStrip.h"

class QLabel;

// The menu-bar preview along the top of the canvas: a light strip with the
// menu titles side by side, as the running window's menu bar shows them.
// Titles are drawn in the font whose advance table lays them out, so every
// label is exactly as wide as the layout makes it.
class MenuPreviewStrip : public QFrame {
    Q_OBJECT
public:
    explicit MenuPreviewStrip(QWidget* canvas);

    void showTitles(const zrn::Design& design);
    void clearTitles();
    // A title's label, once the titles have been shown.
    QLabel* title(int index) const { return labels_[static_cast<size_t>(index)]; }

protected:
    // Presses on the strip belong to no control and start no rubber band.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeTitleLabels();

    std::array<QLabel*, zrn::kMenuCount> labels_{};
};
