#include "WindowPreview.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>

#include "PreviewControls.h"
#include "gui/ColorMapping.h"
#include "codegen/ItemLabels.h"
#include "gui/DesignFont.h"
#include "codegen/ProgramMap.h"
#include "model/Units.h"

namespace {

// How big a window the program opens: WindowWidth and WindowHeight.
QSize windowSize(const zrn::Design& design) {
    return {zrn::clampedPixels(design.width), zrn::clampedPixels(design.height)};
}

// The design as a program shows it that leaves the colour statements
// commented out: Liberty BASIC's default colours, but the fill of a graphic
// box, which the program always gives.
zrn::Design withDefaultColours(zrn::Design design) {
    const zrn::Design fresh;
    design.backColor = fresh.backColor;
    design.foregroundColor = fresh.foregroundColor;
    for (zrn::ControlKind kind : {zrn::ControlKind::TextEditor, zrn::ControlKind::TextBox, zrn::ControlKind::ComboBox,
                                  zrn::ControlKind::ListBox})
        *design.sharedBackColor(kind) = *fresh.sharedBackColor(kind);
    for (auto& control : design.controls) {
        control.foreColor = zrn::kBlack;
        if (control.kind == zrn::ControlKind::GraphicBox) continue;
        const std::int32_t* shared = design.sharedBackColor(control.kind);
        control.backColor = shared ? *shared : fresh.backColor;
    }
    return design;
}

}  // namespace

WindowPreview::WindowPreview(const zrn::Design& design, bool coloursApplied, QWidget* parent)
    : QMainWindow(parent, Qt::Window), design_(coloursApplied ? design : withDefaultColours(design)) {
    setObjectName(QStringLiteral("WindowPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString::fromStdString(design_.caption));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("PreviewClient"));
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, toQColor(design_.backColor));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    client_->installEventFilter(this);
    setCentralWidget(client_);
    client_->setFont(designFont(design_.fontName));
    statusBar()->setObjectName(QStringLiteral("PreviewStatus"));
    buildMenus();
    buildControls();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    const QSize size = windowSize(design_);
    const int statusHeight = statusBar()->sizeHint().height();
    resize(size.width(), size.height() + statusHeight);
}

WindowPreview* WindowPreview::open(const zrn::Design& design, bool coloursApplied, QWidget* parent) {
    auto* preview = new WindowPreview(design, coloursApplied, parent);
    preview->show();
    // The program's window size counts its frame: the area inside is the
    // size less the frame the desktop gives it.
    const QMargins frame = preview->windowHandle()->frameMargins();
    if (!frame.isNull())
        preview->resize(preview->width() - frame.left() - frame.right(),
                        preview->height() - frame.top() - frame.bottom());
    return preview;
}

QString WindowPreview::statusText() const { return statusBar()->currentMessage(); }

void WindowPreview::showHandler(const QString& label) { statusBar()->showMessage(label); }

void WindowPreview::buildMenus() {
    // Menu items get their branch labels in the order the generator hands
    // them out: the menu bar's items menu by menu, then the popup's.
    zrn::ItemLabels labels;
    auto addItem = [this, &labels](QMenu* menu, const std::string& item) {
        if (item == zrn::kSeparatorItem) {
            menu->addSeparator();
            return;
        }
        const QString label = QString::fromStdString(labels.next(item));
        QAction* action = menu->addAction(QString::fromStdString(item));
        action->setObjectName(label);
        connect(action, &QAction::triggered, this, [this, label] { showHandler(label); });
    };
    for (int m = 0; m < zrn::kMenuCount && !design_.menu(m, 0).empty(); ++m) {
        QMenu* menu = menuBar()->addMenu(QString::fromStdString(design_.menu(m, 0)));
        for (int r = 1; r < zrn::kMenuRows && !design_.menu(m, r).empty(); ++r) addItem(menu, design_.menu(m, r));
    }
    menuBar()->setVisible(design_.hasMenuBar());
    if (!design_.hasPopupMenu()) return;
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PreviewPopupMenu"));
    for (const auto& item : design_.popupMenuTable) {
        if (item.empty()) break;
        addItem(popup_, item);
    }
}

void WindowPreview::buildControls() {
    const auto names = zrn::generatedNames(design_);
    std::array<int, zrn::kControlKindCount> counts{};
    // Below a menu bar the program places the controls as high as the
    // canvas shows them less the strip.
    const int stripOffset = design_.hasMenuBar() ? zrn::kMenuStripPixels : 0;
    auto handled = [this](const QString& label) { showHandler(label); };
    for (size_t i = 0; i < design_.controls.size(); ++i) {
        const zrn::PlacedControl& control = design_.controls[i];
        const int number = ++counts[static_cast<size_t>(zrn::kindOrdinal(control.kind))];
        const int height = zrn::clampedPixels(control.height);
        QWidget* widget =
            PreviewControls::create(design_, control, QString::fromStdString(names[i]), number, client_, handled);
        const int shownHeight = control.kind == zrn::ControlKind::ComboBox ? widget->sizeHint().height() : height;
        widget->setGeometry(zrn::clampedPixels(control.left), zrn::clampedPixels(control.top) - stripOffset,
                            zrn::clampedPixels(control.width), shownHeight);
    }
}

void WindowPreview::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The keyboard goes back to the designer, also where no window manager
    // hands it on.
    if (parentWidget()) parentWidget()->activateWindow();
}

bool WindowPreview::eventFilter(QObject* watched, QEvent* event) {
    // The program's "when rightButtonUp [popupMenu]": a right click on the
    // window itself, not on a control.
    if (watched == client_ && popup_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A control passes on the clicks it does not take: those are not the
        // window's.
        if (mouse->button() == Qt::RightButton && !client_->childAt(mouse->position().toPoint())) {
            showHandler(QStringLiteral("[popupMenu]"));
            popup_->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
