#pragma once

#include <QIcon>
#include <QWidget>

// One 28 x 28 pixel tool of the toolbox: its icon, a raised look while the
// pointer is over it and a pressed look while a button is held on it. An
// armed creating tool stays pressed until it is used or put down.
class ToolButton : public QWidget {
    Q_OBJECT
public:
    enum class Look { Flat, Raised, Pressed };

    ToolButton(int index, const QString& iconPath, const QString& tip, QWidget* parent);
    int index() const { return index_; }
    Look look() const { return look_; }
    void setLook(Look look);
    bool armed() const { return armed_; }
    void setArmed(bool armed);

signals:
    // keepArmed: Shift was held, so the tool stays armed for several controls.
    void clicked(int index, bool keepArmed);
    void hovered(int index);
    // Space or Enter chose it, after clicked().
    void chosenByKey(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // No raised look stays behind when the pointer leaves, wherever it goes.
    void leaveEvent(QEvent* event) override;

private:
    int index_;
    QIcon icon_;
    Look look_ = Look::Flat;
    bool armed_ = false;
};
