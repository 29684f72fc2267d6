#include "RecoveryOffer.h"

#include <QLocale>
#include <QStringList>

#include "RecoveryStore.h"
#include "gui/Dialogs.h"

namespace {

const QString kTitle = QStringLiteral(" ZRN");
enum Choice { Recover, Discard, Later };

}  // namespace

std::optional<RecoveryCopy> offerRecovery(QWidget* parent, Dialogs& dialogs, RecoveryStore& store) {
    for (const QString& path : store.claimed()) {
        QString why;
        auto copy = store.read(path, why);
        if (!copy) {
            const QString aside = store.setAside(path);
            dialogs.message(
                parent, kTitle,
                QStringLiteral("A recovery copy could not be read: %1. It is kept as \"%2\".").arg(why, aside),
                Dialogs::Icon::Exclamation);
            continue;
        }
        const QString when = QLocale().toString(copy->writtenAt.toLocalTime(), QLocale::ShortFormat);
        const int answer = dialogs.choose(
            parent, kTitle,
            QStringLiteral("ZRN closed unexpectedly. Recover the design %1 from %2?").arg(copy->fileName, when),
            Dialogs::Icon::Exclamation,
            {QStringLiteral("&Recover"), QStringLiteral("&Discard"), QStringLiteral("&Later")}, Later);
        switch (answer) {
            case Recover:
                store.adopt(path);
                return copy;
            case Discard:
                store.discard(path);
                break;
            default:
                store.keep(path);
                break;
        }
    }
    return std::nullopt;
}
