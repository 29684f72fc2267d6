#include "BasicHighlighter.h"

namespace {

struct TokenColors {
    const char* onLight;
    const char* onDark;
};

// In the order of BasicToken.
constexpr TokenColors kColors[] = {
    {"#0033b3", "#82aaff"},  // keyword
    {"#871094", "#dd9cf0"},  // handle
    {"#00627a", "#56c8d8"},  // label
    {"#067d17", "#a5d66f"},  // string
    {"#1750eb", "#f2b36b"},  // number
    {"#6d6d6d", "#a0a0a0"},  // comment
};

}  // namespace

BasicHighlighter::BasicHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) { usePalette(QPalette()); }

QColor BasicHighlighter::colorFor(BasicToken token, const QColor& background) {
    const TokenColors& colors = kColors[static_cast<int>(token)];
    return QColor(QString::fromLatin1(background.lightness() < 128 ? colors.onDark : colors.onLight));
}

void BasicHighlighter::usePalette(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Base);
    for (int i = 0; i < static_cast<int>(formats_.size()); ++i) {
        const auto token = static_cast<BasicToken>(i);
        QTextCharFormat format;
        format.setForeground(colorFor(token, background));
        if (token == BasicToken::Keyword) format.setFontWeight(QFont::Bold);
        if (token == BasicToken::Comment) format.setFontItalic(true);
        formats_[static_cast<size_t>(i)] = format;
    }
    rehighlight();
}

void BasicHighlighter::highlightBlock(const QString& text) {
    for (const auto& span : tokens_.split(text))
        setFormat(span.start, span.length, formats_[static_cast<size_t>(span.kind)]);
}
