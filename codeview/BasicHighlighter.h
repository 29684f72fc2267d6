#pragma once

#include <QPalette>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>

#include "BasicTokens.h"

// Colours a Liberty BASIC program by its tokens. The colours follow the
// palette: darker shades on a light background, lighter ones on a dark
// background, so that the program reads well in either theme.
class BasicHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit BasicHighlighter(QTextDocument* document);

    // Chooses the colours for the text's background and colours the whole
    // text again.
    void usePalette(const QPalette& palette);
    static QColor colorFor(BasicToken token, const QColor& background);

protected:
    void highlightBlock(const QString& text) override;

private:
    BasicTokens tokens_;
    std::array<QTextCharFormat, 6> formats_;
};
