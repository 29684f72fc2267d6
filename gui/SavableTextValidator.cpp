#include "SavableTextValidator.h"

#include <QPlainTextEdit>
#include <QTextCursor>

SavableTextValidator::SavableTextValidator(zrn::TextPlace place, Report report, QObject* parent)
    : QValidator(parent), place_(place), report_(std::move(report)) {}

std::optional<QString> SavableTextValidator::refusal(const QString& text, zrn::TextPlace place) {
    const auto refused = zrn::firstRefusedCharacter(text.toStdString(), place);
    if (!refused) return std::nullopt;
    const char32_t character = *refused;
    const QString shown = QString::fromUcs4(&character, 1);
    const QString code = QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, u'0');
    if (character < 32) return QStringLiteral("A control character (U+%1) cannot be used in a text.").arg(code);
    if (character == U'/' || character == U'"')
        return QStringLiteral("%1 cannot be used in a menu title or item.")
            .arg(character == U'/' ? QStringLiteral("\"/\"") : QStringLiteral("A double quote"));
    return QStringLiteral("\"%1\" (U+%2) cannot be saved in a Liberty BASIC file.").arg(shown, code);
}

QValidator::State SavableTextValidator::validate(QString& input, int&) const {
    const auto message = refusal(input, place_);
    if (!message) return Acceptable;
    if (report_) report_(*message);
    return Invalid;
}

void SavableTextValidator::guard(QPlainTextEdit* box, zrn::TextPlace place, Report report) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, place, report] {
        const QString text = box->toPlainText();
        const auto message = refusal(text, place);
        if (!message) return;
        // Whatever brought the characters in (typing, pasting, dropping),
        // they are taken out again and the cursor stays where it was.
        const int cursorAt = box->textCursor().position();
        QString kept;
        int keptBeforeCursor = 0;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QString character = text.mid(i, length);
            if (!refusal(character, place)) {
                kept += character;
                if (i < cursorAt) keptBeforeCursor += static_cast<int>(length);
            }
            i += length;
        }
        {
            const QSignalBlocker quiet(box);
            box->setPlainText(kept);
        }
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(keptBeforeCursor);
        box->setTextCursor(cursor);
        emit box->textChanged();
        if (report) report(*message);
    });
}
