#include "ControlWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "EditorLooks.h"
#include "LightTextBox.h"
#include "designfile/FileIo.h"
#include "gui/ColorMapping.h"
#include "gui/SavableTextValidator.h"
#include "gui/TwipsLayout.h"
#include "model/Units.h"

namespace ControlWidgets {

namespace {

using K = zrn::ControlKind;

// A brush of one colour that Qt does not count as opaque. A widget that fills
// its background with a solid brush is opaque to Qt, and Qt keeps the union
// of a parent's opaque children, rebuilding it whenever one of them moves or
// changes: with thousands of controls on the canvas that union cost the
// square of their number on every move, undo and open. A texture of the same
// colour paints the same pixels without being counted, as long as its format
// has an alpha channel: Qt takes a texture without one for opaque.
QBrush uncountedBrush(const QColor& color) {
    // A tile of some size, since Qt fills with a texture one tile at a time;
    // the controls of one colour share it.
    static QHash<QRgb, QBrush> brushes;
    const auto found = brushes.constFind(color.rgb());
    if (found != brushes.constEnd()) return *found;
    QImage texture(64, 64, QImage::Format_ARGB32_Premultiplied);
    texture.fill(color);
    return *brushes.insert(color.rgb(), QBrush(texture));
}

QLineEdit* lineBox(QWidget* parent, bool framed) {
    auto* box = new QLineEdit(parent);
    box->setFrame(framed);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

}  // namespace

QWidget* create(K kind, QWidget* parent, std::function<void(const QString&)> textEdited,
                std::function<void(const QString&)> refused) {
    switch (kind) {
        case K::GraphicBox: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            frame->setAutoFillBackground(true);
            return frame;
        }
        case K::StaticText:
        case K::TextBox: {
            auto* box = lineBox(parent, kind == K::TextBox);
            box->setValidator(new SavableTextValidator(zrn::TextPlace::Caption, std::move(refused), box));
            QObject::connect(box, &QLineEdit::textEdited, box, textEdited);
            return box;
        }
        case K::GroupBox:
            return new QGroupBox(parent);
        case K::Button:
        case K::BmpButton:
            return new QPushButton(parent);
        // Buttons fill with the desktop's button colour; these two take the
        // design's background like the window behind them.
        case K::CheckBox: {
            auto* box = new QCheckBox(parent);
            box->setBackgroundRole(QPalette::Window);
            return box;
        }
        case K::RadioButton: {
            auto* button = new QRadioButton(parent);
            button->setBackgroundRole(QPalette::Window);
            return button;
        }
        case K::ComboBox:
        case K::ListBox:
        case K::TextEditor: {
            auto* box = EditorLooks::makeEditor(parent, kind == K::TextEditor);
            SavableTextValidator::guard(box, zrn::TextPlace::Caption, std::move(refused));
            QObject::connect(box, &QPlainTextEdit::textChanged, box,
                             [box, textEdited] { textEdited(box->toPlainText()); });
            return box;
        }
    }
    return new QWidget(parent);
}

bool hasLightStandIn(K kind) { return kind == K::ComboBox || kind == K::ListBox || kind == K::TextEditor; }

void showGeometry(QWidget* widget, const zrn::PlacedControl& control) {
    widget->setGeometry(shownPixels(control.left), shownPixels(control.top), std::max(0, shownPixels(control.width)),
                        std::max(0, shownPixels(control.height)));
}

void showText(QWidget* widget, const zrn::PlacedControl& control) {
    const QString text = QString::fromStdString(control.text);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->text() != text) line->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        if (box->toPlainText() != text) {
            const QSignalBlocker quiet(box);
            box->setPlainText(text);
        }
    } else if (auto* standIn = qobject_cast<LightTextBox*>(widget)) {
        standIn->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

void showUnchecked(QWidget* widget) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || !button->isCheckable() || !button->isChecked()) return;
    // The checked radio button of its parent cannot be unchecked while it
    // is exclusive.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

void showColors(QWidget* widget, const zrn::PlacedControl& control) {
    QPalette palette = widget->palette();
    const QColor back = toQColor(control.backColor);
    const QColor fore = toQColor(control.foreColor);
    switch (control.kind) {
        case K::StaticText:
        case K::TextBox:
        case K::ComboBox:
        case K::ListBox:
        case K::TextEditor:
            palette.setBrush(QPalette::Base, uncountedBrush(back));
            palette.setColor(QPalette::Text, fore);
            break;
        case K::GraphicBox:
        case K::GroupBox:
        case K::CheckBox:
        case K::RadioButton:
            palette.setBrush(QPalette::Window, uncountedBrush(back));
            palette.setColor(QPalette::WindowText, fore);
            widget->setAutoFillBackground(true);
            break;
        case K::Button:
        case K::BmpButton:
            // Buttons keep the desktop's button colours.
            return;
    }
    widget->setPalette(palette);
}

void showBitmap(QWidget* widget, const QString& path) {
    auto* button = qobject_cast<QPushButton*>(widget);
    if (!button) return;
    if (path.isEmpty()) {
        button->setIcon(QIcon());
        return;
    }
    // A pipe or a device named as the picture would never end loading.
    const QPixmap picture = zrn::isOrdinaryFile(path.toStdString()) ? QPixmap(path) : QPixmap();
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
}

}  // namespace ControlWidgets
