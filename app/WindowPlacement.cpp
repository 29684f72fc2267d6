#include "WindowPlacement.h"

#include <QSettings>
#include <QMainWindow>
#include <QRect>
#include <algorithm>
#include <QWidget>

#include "model/Units.h"

namespace WindowPlacement {

namespace {

constexpr const char* kPlacement[] = {"Settings/MainLeft", "Settings/MainTop", "Settings/MainWidth",
                                      "Settings/MainHeight"};

}  // namespace

void restore(QWidget& window, const QRect& firstPlacement) {
    QSettings store;
    float values[4];
    const QRect layout = window.geometry();
    const float current[4] = {static_cast<float>(layout.x() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.y() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.width() * zrn::kTwipsPerPixel),
                              static_cast<float>(layout.height() * zrn::kTwipsPerPixel)};
    const int first[4] = {firstPlacement.x(), firstPlacement.y(), firstPlacement.width(), firstPlacement.height()};
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        const QString text =
            store.value(QLatin1String(kPlacement[i]), QString::number(first[i] * zrn::kTwipsPerPixel)).toString();
        const float value = text.toFloat(&isNumber);
        values[i] = isNumber ? value : current[i];
    }
    window.move(static_cast<int>(values[0]) / zrn::kTwipsPerPixel, static_cast<int>(values[1]) / zrn::kTwipsPerPixel);
    window.resize(static_cast<int>(values[2]) / zrn::kTwipsPerPixel, static_cast<int>(values[3]) / zrn::kTwipsPerPixel);
}

QRect onScreen(QSize wanted, const QRect& available) {
    // A title bar and borders, which the window's own size does not count.
    const QSize frameAllowance(16, 48);
    const QSize size = wanted.boundedTo(available.size() - frameAllowance);
    // A thousand twips in from the corner, as far as the window still fits.
    const QPoint corner = available.topLeft() + QPoint(1000 / zrn::kTwipsPerPixel, 1000 / zrn::kTwipsPerPixel);
    const QPoint last = available.bottomRight() - QPoint(size.width(), size.height()) -
                        QPoint(frameAllowance.width(), frameAllowance.height()) + QPoint(1, 1);
    return QRect(QPoint(std::max(available.left(), std::min(corner.x(), last.x())),
                        std::max(available.top(), std::min(corner.y(), last.y()))),
                 size);
}

void save(const QWidget& window) {
    if (window.isMinimized()) return;
    QSettings store;
    const QPoint place = window.pos();
    const float values[4] = {static_cast<float>(place.x() * zrn::kTwipsPerPixel),
                             static_cast<float>(place.y() * zrn::kTwipsPerPixel),
                             static_cast<float>(window.width() * zrn::kTwipsPerPixel),
                             static_cast<float>(window.height() * zrn::kTwipsPerPixel)};
    for (int i = 0; i < 4; ++i) store.setValue(QLatin1String(kPlacement[i]), QString::number(values[i]));
}

bool restoreDocks(QMainWindow& window) {
    return window.restoreState(QSettings().value(QStringLiteral("Settings/MainDocks")).toByteArray());
}

void saveDocks(const QMainWindow& window) {
    QSettings().setValue(QStringLiteral("Settings/MainDocks"), window.saveState());
}

}  // namespace WindowPlacement
