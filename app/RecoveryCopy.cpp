#include "RecoveryCopy.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kFormat = QStringLiteral("ZRN recovery copy 1");

}  // namespace

QByteArray RecoveryCopy::toBytes() const {
    const QJsonObject header{{QStringLiteral("format"), kFormat},
                             {QStringLiteral("fileName"), fileName},
                             {QStringLiteral("savePath"), savePath},
                             {QStringLiteral("designPath"), designPath},
                             {QStringLiteral("writtenAt"), writtenAt.toUTC().toString(Qt::ISODateWithMs)}};
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + designText.toUtf8();
}

std::optional<RecoveryCopy> RecoveryCopy::fromBytes(const QByteArray& bytes) {
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0) return std::nullopt;
    const QJsonObject header = QJsonDocument::fromJson(bytes.left(lineEnd)).object();
    const auto text = [&header](const char* key) { return header.value(QLatin1String(key)); };
    if (text("format").toString() != kFormat) return std::nullopt;
    for (const char* key : {"fileName", "savePath", "designPath", "writtenAt"})
        if (!text(key).isString()) return std::nullopt;
    RecoveryCopy copy{text("fileName").toString(), text("savePath").toString(), text("designPath").toString(),
                      QDateTime::fromString(text("writtenAt").toString(), Qt::ISODateWithMs),
                      QString::fromUtf8(bytes.mid(lineEnd + 1))};
    if (!copy.writtenAt.isValid() || copy.fileName.isEmpty()) return std::nullopt;
    return copy;
}
