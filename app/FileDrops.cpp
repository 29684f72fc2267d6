#include "FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "DocumentCommands.h"
#include "canvas/DesignCanvas.h"
#include "panel/BitmapChooser.h"

FileDrops::FileDrops(QWidget& window, DocumentCommands& files, DesignCanvas& canvas, DesignDocument& document,
                     Dialogs& dialogs)
    : QObject(&window),
      window_(window),
      files_(files),
      canvas_(canvas),
      bitmaps_(std::make_unique<BitmapChooser>(document, dialogs)) {
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

FileDrops::~FileDrops() = default;

std::optional<QString> FileDrops::droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return std::nullopt;
    return url.toLocalFile();
}

FileDrops::Use FileDrops::useOf(const QDropEvent* event, std::optional<zrn::ControlId>* target) const {
    const auto file = droppedFile(event->mimeData());
    if (!file) return Use::None;
    // A program dropped goes the way of a design, to be refused with a word
    // on Import Program rather than ignored without one.
    if (file->endsWith(QLatin1String(".zrn"), Qt::CaseInsensitive) ||
        file->endsWith(QLatin1String(".bas"), Qt::CaseInsensitive))
        return Use::Design;
    if (!file->endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) return Use::None;
    const QPoint at = event->position().toPoint();
    QWidget* under = window_.childAt(at);
    const auto control = under ? canvas_.controlAt(under) : std::nullopt;
    if (!control || control->kind != zrn::ControlKind::BmpButton) return Use::None;
    *target = control;
    return Use::Picture;
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    std::optional<zrn::ControlId> target;
    const Use use = useOf(drop, &target);
    const bool picture =
        droppedFile(drop->mimeData()).value_or(QString()).endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    if (type == QEvent::DragEnter && picture) {
        drop->acceptProposedAction();
        return true;
    }
    if (use == Use::None) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type != QEvent::Drop) return true;
    const QString file = *droppedFile(drop->mimeData());
    // The drag's source waits for the drop to end: the questions and
    // messages of opening come after it.
    QTimer::singleShot(0, this, [this, use, file, target] {
        if (use == Use::Design)
            files_.openDesignFile(file);
        else
            bitmaps_->setPicture(&window_, *target, file);
    });
    return true;
}
