#include "PreviewControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "designfile/FileIo.h"
#include "gui/ColorMapping.h"

namespace PreviewControls {

namespace {

using K = zrn::ControlKind;

const QStringList kItems{QStringLiteral("First Item"), QStringLiteral("Second Item")};

QString label(const QString& name, const char* event) {
    return QStringLiteral("[%1.%2]").arg(name, QLatin1String(event));
}

// A graphic box runs its handler when the mouse moves over it.
class MouseMoves : public QObject {
public:
    MouseMoves(QWidget* box, QString label, Handled handled)
        : QObject(box), label_(std::move(label)), handled_(std::move(handled)) {
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) handled_(label_);
        return false;
    }

private:
    QString label_;
    Handled handled_;
};

void colour(QWidget* widget, const zrn::PlacedControl& control, QPalette::ColorRole back, QPalette::ColorRole fore) {
    QPalette palette = widget->palette();
    palette.setColor(back, toQColor(control.backColor));
    palette.setColor(fore, toQColor(control.foreColor));
    widget->setPalette(palette);
    if (back == QPalette::Window) widget->setAutoFillBackground(true);
}

QWidget* createWidget(const zrn::Design& design, const zrn::PlacedControl& control, const QString& name, int number,
                      QWidget* parent, const Handled& handled) {
    const QString text = QString::fromStdString(control.text);
    switch (control.kind) {
        case K::GraphicBox: {
            auto* box = new QFrame(parent);
            box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            colour(box, control, QPalette::Window, QPalette::WindowText);
            new MouseMoves(box, label(name, "MouseMove"), handled);
            return box;
        }
        case K::StaticText: {
            auto* shown = new QLabel(text, parent);
            shown->setTextFormat(Qt::PlainText);
            shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            colour(shown, control, QPalette::Window, QPalette::WindowText);
            return shown;
        }
        case K::TextBox: {
            auto* box = new QLineEdit(parent);
            colour(box, control, QPalette::Base, QPalette::Text);
            return box;
        }
        case K::TextEditor: {
            auto* box = new QPlainTextEdit(parent);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            colour(box, control, QPalette::Base, QPalette::Text);
            return box;
        }
        case K::GroupBox: {
            auto* group = new QGroupBox(text, parent);
            colour(group, control, QPalette::Window, QPalette::WindowText);
            return group;
        }
        case K::Button:
        case K::BmpButton: {
            auto* button = new QPushButton(parent);
            if (control.kind == K::Button) {
                button->setText(text);
            } else {
                // A pipe or a device named as the picture would never end loading.
                const std::string path = design.bitmapFor(control.index);
                const QPixmap picture = zrn::isOrdinaryFile(path) ? QPixmap(QString::fromStdString(path)) : QPixmap();
                button->setIcon(QIcon(picture));
                button->setIconSize(picture.size());
            }
            QObject::connect(button, &QPushButton::clicked, button, [handled, name] { handled(label(name, "click")); });
            return button;
        }
        case K::CheckBox: {
            auto* box = new QCheckBox(text, parent);
            colour(box, control, QPalette::Window, QPalette::WindowText);
            QObject::connect(box, &QCheckBox::clicked, box,
                             [handled, name](bool on) { handled(label(name, on ? "click" : "reset")); });
            return box;
        }
        case K::RadioButton: {
            auto* button = new QRadioButton(text, parent);
            colour(button, control, QPalette::Window, QPalette::WindowText);
            QObject::connect(button, &QRadioButton::clicked, button,
                             [handled, name] { handled(label(name, "click")); });
            return button;
        }
        case K::ComboBox: {
            auto* box = new QComboBox(parent);
            box->addItems(kItems);
            box->setCurrentIndex(number <= kItems.size() ? number - 1 : -1);
            colour(box, control, QPalette::Base, QPalette::Text);
            QObject::connect(box, &QComboBox::activated, box, [handled, name] { handled(label(name, "click")); });
            return box;
        }
        case K::ListBox: {
            auto* list = new QListWidget(parent);
            list->addItems(kItems);
            if (number <= kItems.size()) list->setCurrentRow(number - 1);
            colour(list, control, QPalette::Base, QPalette::Text);
            QObject::connect(list, &QListWidget::itemClicked, list, [handled, name] { handled(label(name, "click")); });
            return list;
        }
    }
    return new QWidget(parent);
}

}  // namespace

QWidget* create(const zrn::Design& design, const zrn::PlacedControl& control, const QString& name, int number,
                QWidget* parent, const Handled& handled) {
    QWidget* widget = createWidget(design, control, name, number, parent, handled);
    widget->setObjectName(name);
    return widget;
}

}  // namespace PreviewControls
