#include "MenuPreviewStrip.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include "ControlWidgets.h"
#include "model/Units.h"

namespace {

const QColor kStripColor(224, 226, 235);
constexpr float kStripTop = -10;
// An auto-sized label is this much wider than its text.
constexpr int kLabelPaddingPixels = 5;

// "&File" shows File with the F underlined; "&&" is an ampersand.
QString titleMarkup(const QString& title) {
    QString markup;
    for (int i = 0; i < title.size(); ++i) {
        if (title[i] == QLatin1Char('&') && i + 1 < title.size()) {
            ++i;
            if (title[i] != QLatin1Char('&')) {
                markup += QStringLiteral("<u>") + QString(title[i]).toHtmlEscaped() +
                          QStringLiteral("</u>");
                continue;
            }
        } else if (title[i] == QLatin1Char('&')) {
            continue;
        }
        markup += QString(title[i]).toHtmlEscaped();
    }
    return markup;
}

}  // namespace

float QtTitleMetrics::titleWidthTwips(std::string_view title) const {
    const QString shown = QString::fromStdString(zrn::visibleTitleText(title));
    const int pixels = QFontMetrics(font_).horizontalAdvance(shown) + kLabelPaddingPixels;
    return static_cast<float>(pixels * zrn::kTwipsPerPixel);
}

MenuPreviewStrip::MenuPreviewStrip(QWidget* canvas) : QFrame(canvas) {
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kStripColor);
    setPalette(colours);
    for (int i = 0; i < zrn::kMenuCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        labels_[static_cast<size_t>(i)] = label;
    }
    move(ControlWidgets::pixels(kStripTop), ControlWidgets::pixels(kStripTop));
    hide();
}

void MenuPreviewStrip::showTitles(const zrn::Design& design) {
    const QtTitleMetrics metrics(font());
    const auto layout = zrn::layoutMenuTitles(design, metrics);
    const int top = ControlWidgets::pixels(zrn::kTitleTop);
    for (int i = 0; i < zrn::kMenuCount; ++i) {
        const auto& entry = layout[static_cast<size_t>(i)];
        QLabel* label = labels_[static_cast<size_t>(i)];
        label->setText(titleMarkup(QString::fromStdString(entry.title)));
        label->setGeometry(ControlWidgets::pixels(entry.left), top,
                           ControlWidgets::pixels(entry.width), fontMetrics().height());
    }
    resize(ControlWidgets::pixels(design.width), ControlWidgets::pixels(zrn::kMenuStripTwips));
    show();
    raise();
}

void MenuPreviewStrip::clearTitles() {
    for (auto* label : labels_) label->clear();
    hide();
}

void MenuPreviewStrip::mousePressEvent(QMouseEvent* event) { event->accept(); }
void MenuPreviewStrip::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
