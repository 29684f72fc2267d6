#include "LightTextBox.h"

#include <QPainter>

#include "EditorLooks.h"

LightTextBox::LightTextBox(EditorLooks& looks, bool bothScrollBars, QWidget* parent)
    : QWidget(parent), looks_(looks), bothScrollBars_(bothScrollBars) {}

void LightTextBox::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    update();
}

void LightTextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    looks_.paint(painter, *this, text_, bothScrollBars_);
}
