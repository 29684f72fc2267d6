#pragma once

#include <QWidget>

class DesignDocument;
class DesignCanvas;

// The canvas's Tab Order mode, as in Qt Designer: a transparent layer over
// the controls that shows each control's place in the order (its number,
// from 1) and gives the clicked control the next place, one undoable step a
// click. Clicking a control that already has its place goes on from there;
// Escape ends the mode.
class TabOrderOverlay : public QWidget {
    Q_OBJECT
public:
    TabOrderOverlay(DesignCanvas& canvas, DesignDocument& document);

    void start();
    void stop();
    bool active() const { return isVisible(); }

signals:
    void ended();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Lies over the whole canvas, above its controls, and paints afresh.
    void coverCanvas();

    DesignCanvas& canvas_;
    DesignDocument& document_;
    size_t nextPlace_ = 0;  // the place the next clicked control takes
};
