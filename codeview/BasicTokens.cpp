#include "BasicTokens.h"

#include <algorithm>

#include "model/ControlKind.h"
#include "model/WindowTypes.h"

namespace {

// Statements and functions of the program around the controls: the window
// set-up, the menus, the event loop and the quoting of double quotes.
constexpr const char* kProgramWords[] = {"open",       "for",        "as",           "close",         "end",
                                         "wait",       "dim",        "nomainwin",    "windowwidth",   "windowheight",
                                         "upperleftx", "upperlefty", "displaywidth", "displayheight", "int",
                                         "menu",       "popupmenu",  "ul",           "chr$"};

bool isWordStart(QChar c) { return c.isLetter(); }
bool isWordPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$'; }
bool isLabelPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.'; }

}  // namespace

BasicTokens::BasicTokens() {
    for (const char* word : kProgramWords) keywords_.insert(QString::fromLatin1(word));
    for (const auto& kind : zrn::controlKinds())
        keywords_.insert(QString::fromLatin1(kind.statement.data(), static_cast<qsizetype>(kind.statement.size())));
    for (const auto type : zrn::kWindowTypes)
        keywords_.insert(QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())));
}

std::vector<BasicTokenSpan> BasicTokens::split(const QString& line) const {
    std::vector<BasicTokenSpan> spans;
    const int size = static_cast<int>(line.size());
    auto scan = [&](int from, auto part) {
        while (from < size && part(line[from])) ++from;
        return from;
    };
    for (int i = 0; i < size;) {
        const QChar c = line[i];
        if (c == u'\'') {
            spans.push_back({i, size - i, BasicToken::Comment});
            break;
        }
        if (c == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            const int end = close < 0 ? size : static_cast<int>(close) + 1;
            spans.push_back({i, end - i, BasicToken::String});
            i = end;
        } else if (c == u'#') {
            const int end = scan(i + 1, isWordPart);
            if (end > i + 1) spans.push_back({i, end - i, BasicToken::Handle});
            i = std::max(end, i + 1);
        } else if (c == u'[') {
            const int end = scan(i + 1, isLabelPart);
            if (end > i + 1 && end < size && line[end] == u']') {
                spans.push_back({i, end + 1 - i, BasicToken::Label});
                i = end + 1;
            } else {
                ++i;
            }
        } else if (c.isDigit()) {
            const int end = scan(i, [](QChar d) { return d.isDigit() || d == u'.'; });
            spans.push_back({i, end - i, BasicToken::Number});
            i = end;
        } else if (isWordStart(c)) {
            const int end = scan(i, isWordPart);
            if (isKeyword(line.mid(i, end - i))) spans.push_back({i, end - i, BasicToken::Keyword});
            i = end;
        } else {
            ++i;
        }
    }
    return spans;
}
