#include "MenuEditorDialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "gui/SavableTextValidator.h"
#include "gui/Dialogs.h"
#include "document/DesignDocument.h"
#include "model/MenuLines.h"
#include "gui/TwipsLayout.h"

namespace {

enum Command1 { InsertItem, InsertSubItem, MoveUp, MoveDown, Separator, Delete };

QPushButton* button(QWidget* parent, const QString& name, const QString& text, QRect at, const QString& tip = {}) {
    auto* created = new QPushButton(text, parent);
    created->setObjectName(name);
    created->setGeometry(at);
    created->setToolTip(tip);
    created->setAutoDefault(false);
    return created;
}

}  // namespace

MenuEditorFlavour MenuEditorFlavour::menuBar() {
    return {QStringLiteral("frmMenu"),
            QStringLiteral("Menu Editor"),
            true,
            120,
            QStringLiteral("Delete Selected Menu Item or Sub Item"),
            QString::fromStdString(zrn::kItemPrefix + zrn::kSeparatorItem),
            zrn::menuBarLines,
            WindowEdits::Menu::Bar};
}

MenuEditorFlavour MenuEditorFlavour::popupMenu() {
    return {QStringLiteral("frmPUPMenu"),
            QStringLiteral("PopUp Menu Editor"),
            false,
            1327,
            QStringLiteral("Delete Selected Menu Item"),
            QString::fromStdString(zrn::kSeparatorItem),
            zrn::popupMenuLines,
            WindowEdits::Menu::Popup};
}

MenuEditorDialog::MenuEditorDialog(MenuEditorFlavour flavour, DesignDocument& document, Dialogs& dialogs,
                                   QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      flavour_(std::move(flavour)),
      document_(document),
      dialogs_(dialogs) {
    // The object names ("frmMenu", ...) are the first version's form and widget
    // names, which the tests and the stored settings find these widgets by.
    setObjectName(flavour_.objectName);
    setWindowTitle(flavour_.caption);
    setModal(true);
    build();
    for (const auto& line : flavour_.load(document_.design())) list_->addItem(QString::fromStdString(line));
}

void MenuEditorDialog::build() {
    setFixedSize(twipsRect(0, 0, 5175, 4890).size());
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("Frame1"));
    top->setFrameStyle(QFrame::Box | QFrame::Sunken);
    top->setGeometry(twipsRect(120, 80, 4935, 1730));
    auto* label = new QLabel(QStringLiteral("Caption :"), top);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twipsRect(120, 270, 900, 255));
    captionBox_ = new QLineEdit(top);
    captionBox_->setObjectName(QStringLiteral("Text1"));
    captionBox_->setGeometry(twipsRect(1080, 240, 3615, 285));
    captionBox_->setValidator(new SavableTextValidator(
        zrn::TextPlace::MenuEntry, [this](const QString& message) { document_.reportRefusal(message); }, captionBox_));

    lineButtons_.assign(6, nullptr);
    lineButtons_[InsertItem] = button(top, QStringLiteral("Command1_0"), QStringLiteral("Insert Menu Item"),
                                      twipsRect(flavour_.insertButtonLeft, 720, 2280, 375));
    if (flavour_.hasSubItems)
        lineButtons_[InsertSubItem] = button(top, QStringLiteral("Command1_1"), QStringLiteral("Insert Menu Sub Item"),
                                             twipsRect(2535, 720, 2280, 375));
    lineButtons_[MoveUp] =
        button(top, QStringLiteral("Command1_2"), QString(), twipsRect(240, 1200, 855, 375), QStringLiteral("Move Up"));
    lineButtons_[MoveUp]->setIcon(QIcon(QStringLiteral(":/icons/arrow-up.svg")));
    lineButtons_[MoveDown] = button(top, QStringLiteral("Command1_3"), QString(), twipsRect(1215, 1200, 855, 375),
                                    QStringLiteral("Move Down"));
    lineButtons_[MoveDown]->setIcon(QIcon(QStringLiteral(":/icons/arrow-down.svg")));
    lineButtons_[Separator] = button(top, QStringLiteral("Command1_4"), QStringLiteral("Separator"),
                                     twipsRect(2190, 1200, 1335, 375), QStringLiteral("Add Separator"));
    lineButtons_[Delete] = button(top, QStringLiteral("Command1_5"), QStringLiteral("Delete"),
                                  twipsRect(3645, 1200, 1050, 375), flavour_.deleteTip);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(twipsRect(120, 1920, 4935, 1815));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("Frame2"));
    bottom->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bottom->setGeometry(twipsRect(120, 3840, 4935, 855));
    menuButtons_ = {
        button(bottom, QStringLiteral("Command2_0"), QStringLiteral("Delete Entire Menu"),
               twipsRect(120, 240, 2280, 495)),
        button(bottom, QStringLiteral("Command2_1"), QStringLiteral("Save/Exit"), twipsRect(2535, 240, 2280, 495))};

    connect(lineButtons_[InsertItem], &QPushButton::clicked, this, [this] { insertItem(false); });
    if (lineButtons_[InsertSubItem])
        connect(lineButtons_[InsertSubItem], &QPushButton::clicked, this, [this] { insertItem(true); });
    connect(lineButtons_[MoveUp], &QPushButton::clicked, this, &MenuEditorDialog::moveUp);
    connect(lineButtons_[MoveDown], &QPushButton::clicked, this, &MenuEditorDialog::moveDown);
    connect(lineButtons_[Separator], &QPushButton::clicked, this, &MenuEditorDialog::addSeparator);
    connect(lineButtons_[Delete], &QPushButton::clicked, this, &MenuEditorDialog::deleteLine);
    connect(menuButtons_[0], &QPushButton::clicked, this, &MenuEditorDialog::deleteEntireMenu);
    connect(menuButtons_[1], &QPushButton::clicked, this, &MenuEditorDialog::saveAndExit);
}

QPushButton* MenuEditorDialog::lineButton(int index) const { return lineButtons_.at(static_cast<size_t>(index)); }
QPushButton* MenuEditorDialog::menuButton(int index) const { return menuButtons_.at(static_cast<size_t>(index)); }

QStringList MenuEditorDialog::lines() const {
    QStringList all;
    for (int i = 0; i < list_->count(); ++i) all.append(list_->item(i)->text());
    return all;
}

void MenuEditorDialog::insertItem(bool subItem) {
    const QString caption = captionBox_->text();
    if (caption.isEmpty()) return;
    const QString line = subItem ? QString::fromStdString(zrn::kItemPrefix) + caption : caption;
    const int selected = list_->currentRow();
    if (selected >= 0 && list_->currentItem()->isSelected()) {
        list_->insertItem(selected + 1, line);
        list_->clearSelection();
        list_->setCurrentRow(-1);
    } else {
        list_->addItem(line);
    }
    captionBox_->clear();
}

void MenuEditorDialog::swapWithSelected(int offset) {
    const int selected = list_->currentRow();
    if (selected < 0 || !list_->currentItem()->isSelected()) return;
    const int other = selected + offset;
    if (list_->currentItem()->text().isEmpty() || other < 0 || other >= list_->count()) return;
    const QString text = list_->item(selected)->text();
    list_->item(selected)->setText(list_->item(other)->text());
    list_->item(other)->setText(text);
    list_->setCurrentRow(other);
}

void MenuEditorDialog::moveUp() { swapWithSelected(-1); }
void MenuEditorDialog::moveDown() { swapWithSelected(1); }

void MenuEditorDialog::addSeparator() { list_->addItem(flavour_.separatorLine); }

void MenuEditorDialog::deleteLine() {
    const int selected = list_->currentRow();
    if (selected < 0 || !list_->currentItem()->isSelected()) return;
    delete list_->takeItem(selected);
    list_->setCurrentRow(-1);
}

void MenuEditorDialog::deleteEntireMenu() {
    const auto answer = dialogs_.ask(this, QStringLiteral(" Delete Entire Menu?"), QStringLiteral("Are you sure?"),
                                     Dialogs::Icon::Exclamation, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || list_->count() == 0 || list_->item(0)->text().isEmpty()) return;
    list_->clear();
    WindowEdits::deleteMenu(document_, flavour_.menu);
}

void MenuEditorDialog::saveAndExit() {
    std::vector<std::string> stored;
    for (const QString& line : lines()) stored.push_back(line.toStdString());
    WindowEdits::storeMenu(document_, flavour_.menu, std::move(stored));
    list_->clear();
    accept();
}
