#pragma once

#include <QIconEngine>
#include <memory>

class SvgPictures;

// The designer's own SVG icons, drawn exactly as Qt's SVG icon engine draws
// them, but each file read only when a picture of it is first needed and
// drawn once for each size, for all modes and all the icons of that file
// (Qt's engine parses a file when the icon is made, to check it, and again
// for every picture). A resource's pictures at the sizes the window asks
// for first were rendered at build time (:/icons/pictures/), so that a
// start parses and draws no SVG; every other size is drawn from the file.
class SvgIconEngine : public QIconEngine {
public:
    // An icon of the SVG file at path (a resource path, say).
    static QIcon icon(const QString& path);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    explicit SvgIconEngine(std::shared_ptr<SvgPictures> pictures);

    std::shared_ptr<SvgPictures> pictures_;
};
