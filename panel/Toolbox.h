#pragma once

#include <QFrame>
#include <array>
#include <functional>

class DesignDocument;
class ToolButton;

// The upper box of the left strip: fourteen tools. The first twelve choose
// what the next rubber band on the canvas creates; the last two open the
// menu editors.
class Toolbox : public QFrame {
    Q_OBJECT
public:
    static constexpr int kToolCount = 14;

    Toolbox(DesignDocument& document, QWidget* parent = nullptr);

    void setMenuEditors(std::function<void()> menuBar, std::function<void()> popupMenu);

    // keepArmed: a creating tool stays armed after each control it creates,
    // until another tool, Pointer or Escape.
    void chooseTool(int index, bool keepArmed = false);
    // Every tool back to its flat look, but the armed creating tool, which
    // shows pressed.
    void resetLooks();
    ToolButton* tool(int index) const { return tools_[static_cast<size_t>(index)]; }

signals:
    // A creating tool was chosen from the keyboard: the canvas is where the
    // keyboard goes next, to place its control with Enter.
    void creatingToolChosenByKey();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void hovered(int index);
    void showArmedTool();

    DesignDocument& document_;
    std::function<void()> openMenuEditor_;
    std::function<void()> openPopupEditor_;
    std::array<ToolButton*, kToolCount> tools_{};
};
