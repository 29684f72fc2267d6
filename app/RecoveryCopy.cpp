#include "RecoveryCopy.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "codegen/DesignText.h"
#include "designfile/DesignFileReader.h"

namespace {

const QString kFormat = QStringLiteral("ZRN recovery copy 2");
const QString kPreviousFormat = QStringLiteral("ZRN recovery copy 1");
const QString kNotACopy = QStringLiteral("it is not a recovery copy this version can read");

// Over the names and the time as the header holds them and the design
// text's bytes as they follow it.
QString checksumOf(const QStringList& names, const QByteArray& design) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : names) {
        hash.addData(name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
    }
    hash.addData(design);
    return QString::fromLatin1(hash.result().toHex());
}

// A design file as the generator writes it reads back to the same design,
// which writes the same text again; a cut or damaged one does not.
bool isWholeDesignText(const QString& text) {
    const std::string bytes = text.toStdString();
    zrn::Design design;
    zrn::readDesignText(bytes, design);
    return zrn::designFileText(design) == bytes;
}

// The in-place part's values as the header holds them, which the checksum
// covers too.
QStringList inPlaceTexts(const RecoveryCopy::InPlace& inPlace) {
    return {QString::number(inPlace.window), QString::fromLatin1(inPlace.programBytes.toBase64()),
            inPlace.baseDesignText};
}

}  // namespace

QByteArray RecoveryCopy::toBytes() const {
    const QString written = writtenAt.toUTC().toString(Qt::ISODateWithMs);
    const QByteArray design = designText.toUtf8();
    QStringList names{fileName, savePath, designPath, written};
    QJsonObject header{{QStringLiteral("format"), kFormat},    {QStringLiteral("fileName"), fileName},
                       {QStringLiteral("savePath"), savePath}, {QStringLiteral("designPath"), designPath},
                       {QStringLiteral("writtenAt"), written}, {QStringLiteral("length"), qint64(design.size())}};
    if (inPlace) {
        const QStringList texts = inPlaceTexts(*inPlace);
        header.insert(QStringLiteral("inPlace"), QJsonObject{{QStringLiteral("window"), inPlace->window},
                                                             {QStringLiteral("program"), texts[1]},
                                                             {QStringLiteral("base"), texts[2]}});
        names << texts;
    }
    header.insert(QStringLiteral("checksum"), checksumOf(names, design));
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + design;
}

std::optional<RecoveryCopy> RecoveryCopy::fromBytes(const QByteArray& bytes, QString& why) {
    why = kNotACopy;
    const qsizetype lineEnd = bytes.indexOf('\n');
    if (lineEnd < 0) return std::nullopt;
    const QJsonObject header = QJsonDocument::fromJson(bytes.left(lineEnd)).object();
    const auto value = [&header](const char* key) { return header.value(QLatin1String(key)); };
    const QString format = value("format").toString();
    if (format != kFormat && format != kPreviousFormat) return std::nullopt;
    for (const char* key : {"fileName", "savePath", "designPath", "writtenAt"})
        if (!value(key).isString()) return std::nullopt;
    const QByteArray design = bytes.mid(lineEnd + 1);
    RecoveryCopy copy{
        value("fileName").toString(),   value("savePath").toString(),
        value("designPath").toString(), QDateTime::fromString(value("writtenAt").toString(), Qt::ISODateWithMs),
        QString::fromUtf8(design),      std::nullopt};
    if (!copy.writtenAt.isValid() || copy.fileName.isEmpty()) return std::nullopt;

    if (format == kPreviousFormat) {
        if (!isWholeDesignText(copy.designText)) {
            why = QStringLiteral("it was written by an earlier version and its design is not whole");
            return std::nullopt;
        }
    } else {
        if (!value("length").isDouble() || !value("checksum").isString()) return std::nullopt;
        const qint64 length = value("length").toInteger(-1);
        if (length != design.size()) {
            why = QStringLiteral("it holds %1 bytes of design where %2 were written").arg(design.size()).arg(length);
            return std::nullopt;
        }
        QStringList names{copy.fileName, copy.savePath, copy.designPath, value("writtenAt").toString()};
        if (header.contains(QLatin1String("inPlace"))) {
            const QJsonObject inPlace = value("inPlace").toObject();
            const auto program = QByteArray::fromBase64Encoding(
                inPlace.value(QLatin1String("program")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!inPlace.value(QLatin1String("window")).isDouble() ||
                !inPlace.value(QLatin1String("base")).isString() || !program)
                return std::nullopt;
            copy.inPlace = InPlace{inPlace.value(QLatin1String("window")).toInteger(-1), *program,
                                   inPlace.value(QLatin1String("base")).toString()};
            names << inPlaceTexts(*copy.inPlace);
        }
        if (value("checksum").toString() != checksumOf(names, design)) {
            why = QStringLiteral("its checksum does not match what it holds");
            return std::nullopt;
        }
    }
    why.clear();
    return copy;
}
