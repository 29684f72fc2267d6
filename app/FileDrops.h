#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "model/ControlId.h"

class BitmapChooser;
class DesignDocument;
class Dialogs;
class DocumentCommands;
class QDropEvent;
class QMimeData;
class DesignCanvas;
class QWidget;

// Files dropped on the main window: a design file opens (with the offer to
// save first, as Open has it) and a program is refused with a message, as
// Open refuses it; a bitmap file dropped on a bitmap button
// becomes its picture, with the checks the bitmap chooser makes.
class FileDrops : public QObject {
    Q_OBJECT
public:
    FileDrops(QWidget& window, DocumentCommands& files, DesignCanvas& canvas, DesignDocument& document,
              Dialogs& dialogs);
    ~FileDrops() override;

    // The one local file a drag carries; none for anything else.
    static std::optional<QString> droppedFile(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Use { None, Design, Picture };
    // What the drop would do where the event is; a drag of a picture is
    // welcome on entering, as it may go on to a bitmap button.
    Use useOf(const QDropEvent* event, std::optional<zrn::ControlId>* target) const;

    QWidget& window_;
    DocumentCommands& files_;
    DesignCanvas& canvas_;
    std::unique_ptr<BitmapChooser> bitmaps_;
};
