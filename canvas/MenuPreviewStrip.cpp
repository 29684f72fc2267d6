#include "MenuPreviewStrip.h"

#include <QLabel>
#include <QMouseEvent>

#include "gui/TwipsLayout.h"
#include "model/Units.h"

namespace {

const QColor kStripColor(224, 226, 235);
constexpr float kStripTop = -10;

// One shown character as rich text; blanks become no-break spaces, which
// rich text never collapses, so "A   B" keeps its three blanks.
QString markupOf(QChar character) {
    if (character == QLatin1Char(' ')) return QStringLiteral("&nbsp;");
    return QString(character).toHtmlEscaped();
}

// "&File" shows File with the F underlined; "&&" is an ampersand.
QString titleMarkup(const QString& title) {
    QString markup;
    for (int i = 0; i < title.size(); ++i) {
        if (title[i] == QLatin1Char('&') && i + 1 < title.size()) {
            ++i;
            if (title[i] != QLatin1Char('&')) {
                markup += QStringLiteral("<u>") + markupOf(title[i]) + QStringLiteral("</u>");
                continue;
            }
        } else if (title[i] == QLatin1Char('&')) {
            continue;
        }
        markup += markupOf(title[i]);
    }
    return markup;
}

}  // namespace

MenuPreviewStrip::MenuPreviewStrip(QWidget* canvas) : QFrame(canvas) {
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kStripColor);
    setPalette(colours);
    QFont titleFont(QString::fromLatin1(zrn::kTitleFontFamily));
    titleFont.setPointSize(zrn::kTitleFontPoints);
    // Horizontal advances stay unhinted, in the proportions of the layout's
    // table, instead of each glyph's being rounded to whole pixels.
    titleFont.setHintingPreference(QFont::PreferVerticalHinting);
    setFont(titleFont);
    move(shownPixels(kStripTop), shownPixels(kStripTop));
    hide();
}

// Made when the strip first shows: most designs have no menu bar.
void MenuPreviewStrip::makeTitleLabels() {
    for (int i = 0; i < zrn::kMenuCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setTextFormat(Qt::RichText);
        label->setAlignment(Qt::AlignCenter);
        labels_[static_cast<size_t>(i)] = label;
    }
}

void MenuPreviewStrip::showTitles(const zrn::Design& design) {
    if (!labels_.front()) makeTitleLabels();
    const auto layout = zrn::layoutMenuTitles(design);
    const int top = shownPixels(zrn::kTitleTop);
    for (int i = 0; i < zrn::kMenuCount; ++i) {
        const auto& entry = layout[static_cast<size_t>(i)];
        QLabel* label = labels_[static_cast<size_t>(i)];
        label->setText(titleMarkup(QString::fromStdString(entry.title)));
        label->setGeometry(shownPixels(entry.left), top, shownPixels(entry.width), fontMetrics().height());
    }
    resize(shownPixels(design.width), shownPixels(zrn::kMenuStripTwips));
    show();
    raise();
}

void MenuPreviewStrip::clearTitles() {
    for (auto* label : labels_)
        if (label) label->clear();
    hide();
}

void MenuPreviewStrip::mousePressEvent(QMouseEvent* event) { event->accept(); }
void MenuPreviewStrip::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
