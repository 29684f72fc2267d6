#pragma once

#include <BuildInfo.h>

#include <QMainWindow>
#include <memory>

#include "ProgramSettings.h"
#include "RecoveryTiming.h"
#include "document/DesignDocument.h"
#include "platform/Platform.h"

class CodeDock;
class AlignActions;
class OrderActions;
class CanvasCommands;
class ClipboardCommands;
class DesignerSubWindow;
class DocumentCommands;
class ExternalTools;
struct MenuEditorFlavour;
class MainActions;
class PropertyPanel;
class QLabel;
class QMdiArea;
class QScrollArea;
class RecentFiles;
class Toolbox;
class DesignCanvas;

// The main window: menus, toolbar, status bar, the toolbox and property
// panel on the left, and the design canvas as its one document window. It
// builds the window, wires the views to the document, and runs start-up and
// shutdown; the document commands live in DocumentCommands.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kCaptionPrefix = QLatin1String(zrn::build::productTitle) + QStringLiteral(" - ");

    explicit MainWindow(const Platform& platform, RecoveryTiming recoveryTiming = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: placement, settings, file association, lists, the empty
    // design; then a recovered design or the design file named on the
    // command line, if any.
    void startUp(const QString& commandLine);
    // The views that depend on the settings follow them (after Options).
    void followSettings();

    void deleteControl();
    void enterRunMode();
    void leaveRunMode();
    // Escape: ends a move of controls where it began; else puts an armed
    // creating tool down and clears the selection.
    void disarmTool();
    // The modal menu editors the toolbox opens.
    void openMenuEditor(MenuEditorFlavour flavour);

    DesignDocument& document() { return document_; }
    DocumentCommands& files() { return *files_; }
    DesignCanvas& designer() { return *designer_; }
    PropertyPanel& panel() { return *panel_; }
    Toolbox& toolbox() { return *toolbox_; }
    MainActions& actions() { return *actions_; }
    AlignActions& alignActions() { return *align_; }
    OrderActions& orderActions() { return *order_; }
    ClipboardCommands& clipboard() { return *clipboard_; }
    ExternalTools& tools() { return *tools_; }
    CodeDock& codeDock() { return *codeDock_; }
    CanvasCommands& canvasCommands() { return *canvasCommands_; }
    RecentFiles& recentFiles() { return *recent_; }
    const Platform& platform() const { return platform_; }

    ProgramSettings settings;

    // The size at which the toolbox, the whole property panel and the
    // start-up design show without scroll bars: the first start's.
    QSize roomySize() const;

    // No menu for hiding the toolbar: Run, Stop and the code commands live
    // only there.
    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Shift+Del, and the Edit menu's keys on the canvas's controls, are the
    // main window's commands, not the focused text field's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow(RecoveryTiming recoveryTiming);
    QWidget* buildLeftStrip(QWidget* central);
    QWidget* buildCanvasArea(QWidget* central);
    void buildStatusBar();
    void connectActions();
    void buildCodeAndFiles();
    void showFileName(const QString& name);
    void showModes();
    // Snap to Grid and Lock Controls refuse to change in run mode.
    bool formatToggleAllowed(bool on, bool current);
    void toggleSnap(bool on);
    void toggleLock(bool on);
    bool shutDown();

    Platform platform_;
    DesignDocument document_;
    MainActions* actions_;
    DocumentCommands* files_;
    AlignActions* align_;
    OrderActions* order_;
    ClipboardCommands* clipboard_;
    std::unique_ptr<ExternalTools> tools_;
    Toolbox* toolbox_;
    PropertyPanel* panel_;
    QScrollArea* stripArea_;
    QMdiArea* mdiArea_;
    DesignCanvas* designer_;
    DesignerSubWindow* designerFrame_;
    CodeDock* codeDock_;
    CanvasCommands* canvasCommands_;
    RecentFiles* recent_;
    QLabel* statusDate_;
    QLabel* statusTime_;
};
