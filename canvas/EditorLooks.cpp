#include "EditorLooks.h"

#include <QPainter>
#include <QPlainTextEdit>

EditorLooks::EditorLooks() = default;

EditorLooks::~EditorLooks() = default;

QPlainTextEdit* EditorLooks::makeEditor(QWidget* parent, bool bothScrollBars) {
    auto* box = new QPlainTextEdit(parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(bothScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(bothScrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    return box;
}

QPlainTextEdit& EditorLooks::editor(bool bothScrollBars) {
    std::unique_ptr<QPlainTextEdit>& editor = bothScrollBars ? unwrapped_ : wrapped_;
    if (!editor) {
        // Never shown: it only ever paints into a stand-in.
        editor.reset(makeEditor(nullptr, bothScrollBars));
        editor->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *editor;
}

void EditorLooks::paint(QPainter& painter, const QWidget& standIn, const QString& text, bool bothScrollBars) {
    QPlainTextEdit& look = editor(bothScrollBars);
    if (look.font() != standIn.font()) look.setFont(standIn.font());
    if (look.palette() != standIn.palette()) look.setPalette(standIn.palette());
    if (look.size() != standIn.size()) look.resize(standIn.size());
    if (look.toPlainText() != text) look.setPlainText(text);
    // Rendered apart and then drawn: rendering straight into a painter that
    // is painting a widget would place it by that widget's backing store.
    // No background of its own, as the editor has none: the canvas shows
    // through wherever the style leaves a pixel out.
    const qreal ratio = standIn.devicePixelRatioF();
    const QSize pixels = (QSizeF(standIn.size()) * ratio).toSize();
    if (scratch_.size() != pixels) scratch_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    scratch_.setDevicePixelRatio(ratio);
    // An unwrapped editor learns how wide its text is, and so the range of
    // its horizontal scroll bar, only as it paints the text: too late for
    // the scroll bar painted with it. It paints twice.
    if (bothScrollBars) look.render(&scratch_, QPoint(), QRegion(), QWidget::DrawChildren);
    scratch_.fill(Qt::transparent);
    look.render(&scratch_, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.drawImage(QPoint(0, 0), scratch_);
}
