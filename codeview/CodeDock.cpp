#include "CodeDock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "BasicHighlighter.h"
#include "TextChanges.h"
#include "codegen/GeneralDate.h"
#include "codegen/GenerateCode.h"
#include "codegen/ProgramWarnings.h"
#include "document/DesignDocument.h"

namespace {

std::string programText(const zrn::Design& design, const QDateTime& when, zrn::ColourLines colourLines) {
    const QDate date = when.date();
    const QTime time = when.time();
    std::tm moment{};
    moment.tm_year = date.year() - 1900;
    moment.tm_mon = date.month() - 1;
    moment.tm_mday = date.day();
    moment.tm_hour = time.hour();
    moment.tm_min = time.minute();
    moment.tm_sec = time.second();
    moment.tm_isdst = -1;
    return zrn::generateCode(design, zrn::generalDateText(moment), colourLines).program;
}

}  // namespace

CodeDock::CodeDock(DesignDocument& document, QWidget* parent)
    : QDockWidget(QStringLiteral("Code"), parent), document_(document), lastChange_(QDateTime::currentDateTime()) {
    setObjectName(QStringLiteral("CodeDock"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("CodeText"));
    view_->setReadOnly(true);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setUndoRedoEnabled(false);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->viewport()->installEventFilter(this);
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("CodeWarnings"));
    warnings_->setWordWrap(true);
    warnings_->setVisible(false);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(warnings_);
    layout->addWidget(view_);
    setWidget(content);
    highlighter_ = new BasicHighlighter(view_->document());
    highlighter_->usePalette(view_->palette());

    connect(&document_, &DesignDocument::changed, this, &CodeDock::designChanged);
    connect(&document_, &DesignDocument::selectionChanged, this, [this] {
        // A selection that comes with a change (the end of a drag) is shown
        // once the text has followed the change.
        if (stale_)
            scrollPending_ = !selectingFromView_;
        else
            showSelection(!selectingFromView_);
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && stale_) queueRefresh();
        if (visible && widenOnShow_) takeFirstWidth();
    });
    connect(view_, &QWidget::customContextMenuRequested, this, &CodeDock::showContextMenu);
}

void CodeDock::showBy(QAction* toggle) {
    toggle->setChecked(!isHidden());
    connect(toggle, &QAction::toggled, this, [this](bool on) {
        setVisible(on);
        if (on) raise();
    });
    connect(toggleViewAction(), &QAction::toggled, toggle, &QAction::setChecked);
}

void CodeDock::setColourLines(zrn::ColourLines colourLines) {
    if (colourLines_ == colourLines) return;
    colourLines_ = colourLines;
    stale_ = true;
    if (isVisible()) queueRefresh();
}

void CodeDock::designChanged() {
    lastChange_ = QDateTime::currentDateTime();
    stale_ = true;
    if (isVisible()) queueRefresh();
}

void CodeDock::queueRefresh() {
    // Changes that come together are shown together, before the next paint.
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshQueued_ = false;
        refresh();
    });
}

void CodeDock::refresh() {
    if (!stale_ || !isVisible()) return;
    const zrn::Design& design = document_.design();
    std::optional<ShownProgram> own = programSource_ ? programSource_(design) : std::nullopt;
    std::string code = own ? std::move(own->text) : programText(design, lastChange_, colourLines_);
    map_ = own ? std::move(own->map) : zrn::mapProgram(design, code);
    // Lines end in CR LF in the file; the view breaks lines at LF alone.
    code.erase(std::remove(code.begin(), code.end(), '\r'), code.end());
    QString text = QString::fromStdString(code);
    if (shown_.isEmpty())
        view_->setPlainText(text);
    else
        TextChanges::apply(*view_->document(), shown_, text);
    shown_ = std::move(text);
    QStringList warnings;
    for (const auto& warning : zrn::programWarnings(design)) warnings << QString::fromStdString(warning);
    warnings_->setText(warnings.join(u'\n'));
    warnings_->setVisible(!warnings.isEmpty());
    mappedControls_.clear();
    mappedControls_.reserve(design.controls.size());
    for (const auto& control : design.controls) mappedControls_.push_back({control.kind, control.index});
    stale_ = false;
    showSelection(scrollPending_);
    scrollPending_ = false;
}

QString CodeDock::warningText() const { return warnings_->isHidden() ? QString() : warnings_->text(); }

std::vector<int> CodeDock::highlightedLines() const {
    std::vector<int> lines;
    const auto selected = document_.selection();
    if (stale_ || !selected) return lines;
    const auto found = std::find(mappedControls_.begin(), mappedControls_.end(), *selected);
    if (found == mappedControls_.end()) return lines;
    const int owner = static_cast<int>(found - mappedControls_.begin());
    for (int line = 0; line < static_cast<int>(map_.ownerOfLine.size()); ++line)
        if (map_.ownerOfLine[static_cast<size_t>(line)] == owner) lines.push_back(line);
    return lines;
}

void CodeDock::showSelection(bool scroll) {
    QList<QTextEdit::ExtraSelection> marks;
    const QColor mark = view_->palette().color(QPalette::Highlight);
    QColor background = mark;
    background.setAlpha(60);
    const std::vector<int> lines = highlightedLines();
    for (const int line : lines) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(view_->document()->findBlockByNumber(line));
        selection.format.setBackground(background);
        selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(selection);
    }
    view_->setExtraSelections(marks);
    if (!scroll || lines.empty()) return;
    const auto selected = std::find(mappedControls_.begin(), mappedControls_.end(), *document_.selection());
    const int statement = map_.statementLine[static_cast<size_t>(selected - mappedControls_.begin())];
    QTextCursor cursor(view_->document()->findBlockByNumber(statement >= 0 ? statement : lines.front()));
    view_->setTextCursor(cursor);
    view_->centerCursor();
}

void CodeDock::selectControlAt(int line) {
    const int owner = map_.ownerOf(line);
    if (stale_ || owner == zrn::ProgramMap::kNoControl || document_.runMode()) return;
    selectingFromView_ = true;
    document_.select(mappedControls_[static_cast<size_t>(owner)]);
    selectingFromView_ = false;
}

bool CodeDock::eventFilter(QObject* watched, QEvent* event) {
    // A click, not the end of a drag that selected text, selects the
    // control whose line it hit.
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !view_->textCursor().hasSelection())
            selectControlAt(view_->cursorForPosition(mouse->position().toPoint()).blockNumber());
    }
    return QDockWidget::eventFilter(watched, event);
}

void CodeDock::changeEvent(QEvent* event) {
    QDockWidget::changeEvent(event);
    // The dock hears of a new palette before the view takes it on.
    if (event->type() == QEvent::PaletteChange) highlighter_->usePalette(palette());
}

void CodeDock::takeFirstWidth() {
    widenOnShow_ = false;
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || isFloating()) return;
    const int width = sizeHint().width();
    // The canvas keeps its room: the window grows by the view's width, as
    // far as the screen allows.
    if (!window->isMaximized() && !window->isFullScreen()) {
        const QRect screen = window->screen()->availableGeometry();
        window->resize(std::min(window->width() + width, screen.right() - window->x()), window->height());
    }
    window->resizeDocks({this}, {width}, Qt::Horizontal);
}

void CodeDock::takeFixedFont() const {
    if (fixedFontTaken_) return;
    fixedFontTaken_ = true;
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

void CodeDock::showEvent(QShowEvent* event) {
    takeFixedFont();
    QDockWidget::showEvent(event);
}

QSize CodeDock::sizeHint() const {
    takeFixedFont();
    const QSize hint = QDockWidget::sizeHint();
    const int columns = view_->fontMetrics().horizontalAdvance(QString(64, u'x'));
    return {std::max(hint.width(), columns + view_->verticalScrollBar()->sizeHint().width()), hint.height()};
}

void CodeDock::showCodeOf(zrn::ControlId id) {
    show();
    raise();
    refresh();
    const auto found = std::find(mappedControls_.begin(), mappedControls_.end(), id);
    if (found == mappedControls_.end()) return;
    const int owner = static_cast<int>(found - mappedControls_.begin());
    const int statement = map_.statementLine[static_cast<size_t>(owner)];
    int handler = -1;
    for (int line = std::max(statement, 0); line < static_cast<int>(map_.ownerOfLine.size()) && handler < 0; ++line)
        if (map_.ownerOf(line) == owner && view_->document()->findBlockByNumber(line).text().startsWith(u'['))
            handler = line;
    const int first = statement >= 0 ? statement : handler;
    if (first < 0) return;
    // The statement at the top, so that the handler below it shows too.
    view_->setTextCursor(QTextCursor(view_->document()->findBlockByNumber(first)));
    view_->verticalScrollBar()->setValue(std::max(0, first - 1));
    if (handler >= 0) {
        QTextBlock sectionEnd = view_->document()->findBlockByNumber(handler);
        while (sectionEnd.next().isValid() && !sectionEnd.next().text().isEmpty()) sectionEnd = sectionEnd.next();
        // Where both do not fit, the handler's whole section is what the
        // user came for: it goes near the top, where it also stays in sight
        // when a dock just opened takes its final height afterwards.
        if (!view_->viewport()->rect().contains(view_->cursorRect(QTextCursor(sectionEnd))))
            view_->verticalScrollBar()->setValue(std::max(0, handler - 1));
        view_->setTextCursor(QTextCursor(view_->document()->findBlockByNumber(handler)));
        view_->ensureCursorVisible();
    }
    view_->setFocus(Qt::OtherFocusReason);
}

void CodeDock::copyAll() const { QApplication::clipboard()->setText(view_->toPlainText()); }

void CodeDock::showContextMenu(const QPoint& at) {
    QMenu* menu = view_->createStandardContextMenu(at);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* all = menu->addAction(QStringLiteral("Copy &All"), this, &CodeDock::copyAll);
    all->setObjectName(QStringLiteral("CodeCopyAll"));
    menu->popup(view_->viewport()->mapToGlobal(at));
}
