#include "WindowPlacement.h"

#include <QSettings>
#include <QMainWindow>
#include <QWidget>

#include "model/Units.h"

namespace WindowPlacement {

namespace {

struct PlacementKey {
    const char* key;
    float fallback;
};
constexpr PlacementKey kPlacement[] = {
    {"Settings/MainLeft", 1000}, {"Settings/MainTop", 1000},
    {"Settings/MainWidth", 6500}, {"Settings/MainHeight", 6500}};

}  // namespace

void restore(QWidget& window) {
    QSettings store;
    float values[4];
    const QRect layout = window.geometry();
    const float current[4] = {static_cast<float>(layout.x() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.y() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.width() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.height() * zrn::kTwipsPerPixel)};
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        const QString text = store.value(QLatin1String(kPlacement[i].key),
                                         QString::number(kPlacement[i].fallback)).toString();
        const float value = text.toFloat(&isNumber);
        values[i] = isNumber ? value : current[i];
    }
    window.move(static_cast<int>(values[0]) / zrn::kTwipsPerPixel, static_cast<int>(values[1]) / zrn::kTwipsPerPixel);
    window.resize(static_cast<int>(values[2]) / zrn::kTwipsPerPixel, static_cast<int>(values[3]) / zrn::kTwipsPerPixel);
}

void save(const QWidget& window) {
    if (window.isMinimized()) return;
    QSettings store;
    const QPoint place = window.pos();
    const float values[4] = {static_cast<float>(place.x() * zrn::kTwipsPerPixel),
                             static_cast<float>(place.y() * zrn::kTwipsPerPixel),
                             static_cast<float>(window.width() * zrn::kTwipsPerPixel),
                             static_cast<float>(window.height() * zrn::kTwipsPerPixel)};
    for (int i = 0; i < 4; ++i) store.setValue(QLatin1String(kPlacement[i].key), QString::number(values[i]));
}

bool restoreDocks(QMainWindow& window) {
    return window.restoreState(QSettings().value(QStringLiteral("Settings/MainDocks")).toByteArray());
}

void saveDocks(const QMainWindow& window) {
    QSettings().setValue(QStringLiteral("Settings/MainDocks"), window.saveState());
}

}  // namespace WindowPlacement
