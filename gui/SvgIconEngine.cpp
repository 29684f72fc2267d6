#include "SvgIconEngine.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "SvgPicture.h"

// One SVG file, read at the first picture asked for that was not rendered
// at build time, with the pictures drawn of it.
class SvgPictures {
public:
    explicit SvgPictures(QString path) : path_(std::move(path)) {}

    bool isNull() const { return path_.isEmpty(); }

    QSize actualSize(const QSize& size) {
        const QImage& prebuilt = prebuiltPicture(size);
        if (!prebuilt.isNull()) return prebuilt.size();
        const QSize natural = naturalSize();
        return natural.isNull() ? QSize() : natural.scaled(size, Qt::KeepAspectRatio);
    }

    // As Qt's SVG icon engine draws it: the drawing scaled into the size
    // (keeping its proportions), then what the style makes of it for the
    // mode.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
        const auto key = std::make_tuple(size.width(), size.height(), static_cast<int>(mode), static_cast<int>(state));
        const auto found = pixmaps_.find(key);
        if (found != pixmaps_.end()) return found->second;
        QPixmap picture = QPixmap::fromImage(drawing(size));
        if (!picture.isNull() && mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull()) picture = generated;
        }
        pixmaps_.emplace(key, picture);
        return picture;
    }

private:
    // The drawing at a size, which every mode and state starts from: the
    // build's picture, or the file drawn once for that size.
    const QImage& drawing(const QSize& size) {
        const QImage& prebuilt = prebuiltPicture(size);
        if (!prebuilt.isNull()) return prebuilt;
        const auto key = std::make_pair(size.width(), size.height());
        const auto found = drawn_.find(key);
        if (found != drawn_.end()) return found->second;
        return drawn_.emplace(key, drawSvgPicture(path_, size)).first->second;
    }

    const QSize& naturalSize() {
        if (!naturalSize_) naturalSize_ = svgNaturalSize(path_);
        return *naturalSize_;
    }

    // The picture the build rendered of a resource for this size
    // (cmake/IconPictures.cmake), or a null image. The build renders only
    // square drawings, so a picture for a side is the drawing in any box
    // whose shorter side that is.
    const QImage& prebuiltPicture(const QSize& size) {
        const int side = std::min(size.width(), size.height());
        const auto found = prebuilt_.find(side);
        if (found != prebuilt_.end()) return found->second;
        QImage picture;
        if (path_.startsWith(QLatin1String(":/")) && path_.endsWith(QLatin1String(".svg"))) {
            const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
            const QString name = path_.mid(slash + 1).chopped(4);
            const QResource stored(QStringLiteral("%1/pictures/%2-%3.argb").arg(path_.left(slash), name).arg(side));
            if (stored.isValid()) picture = storedPicture(stored.uncompressedData(), side);
        }
        return prebuilt_.emplace(side, std::move(picture)).first->second;
    }

    QString path_;
    std::optional<QSize> naturalSize_;
    std::map<int, QImage> prebuilt_;
    std::map<std::pair<int, int>, QImage> drawn_;
    std::map<std::tuple<int, int, int, int>, QPixmap> pixmaps_;
};

namespace {

// Every icon of one file shares its pictures, until the application ends:
// there are a few dozen small ones.
QHash<QString, std::shared_ptr<SvgPictures>>& files() {
    static QHash<QString, std::shared_ptr<SvgPictures>> opened;
    static const bool cleared = [] {
        qAddPostRoutine([] { files().clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return opened;
}

}  // namespace

QIcon SvgIconEngine::icon(const QString& path) {
    std::shared_ptr<SvgPictures>& pictures = files()[path];
    if (!pictures) pictures = std::make_shared<SvgPictures>(path);
    return QIcon(new SvgIconEngine(pictures));
}

SvgIconEngine::SvgIconEngine(std::shared_ptr<SvgPictures> pictures) : pictures_(std::move(pictures)) {}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return pictures_->pixmap(size, mode, state);
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    QSize size = rect.size();
    if (painter->device()) size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) { return pictures_->actualSize(size); }

QIconEngine* SvgIconEngine::clone() const { return new SvgIconEngine(pictures_); }

QString SvgIconEngine::key() const { return QStringLiteral("svg"); }

bool SvgIconEngine::isNull() { return pictures_->isNull(); }
