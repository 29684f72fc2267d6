#pragma once

#include <QMainWindow>
#include <memory>

#include "DesignSession.h"
#include "ProgramSettings.h"
#include "platform/Platform.h"

class DesignerSubWindow;
class ExternalTools;
struct MenuEditorFlavour;
class MainActions;
class PropertyPanel;
class QLabel;
class QMdiArea;
class Toolbox;
class frmDesigner;

// The main window: menus, toolbar, status bar, the toolbox and property
// panel on the left, and the design canvas as its one document window. It
// holds the design's file state and runs start-up, the document commands and
// shutdown.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kCaptionPrefix = QStringLiteral("LB Brolan v1.0 - ");
    static inline const QString kAppTitle = QStringLiteral(" ZRN");

    explicit frmMain(const Platform& platform, QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up: placement, settings, file association, lists, the empty
    // design; then the design file named on the command line, if any.
    void startUp(const QString& commandLine);

    // Rebuilds GeneratedCode and DesignText from the design.
    void GenerateCode();
    // Writes the code file and the design file beside it, asking for the
    // file the first time. False when cancelled or failed (failures say why).
    bool SaveDesign();

    // The document commands (menu and toolbar).
    void newDesign();
    void openDesign();
    void saveDesign();
    void deleteControl();
    void enterRunMode();
    void leaveRunMode();
    void toggleSnap();
    void toggleLock();

    // The modal menu editors the toolbox opens.
    void openMenuEditor(MenuEditorFlavour flavour);
    // Shows the menu-bar preview while the design has a menu bar, else removes it.
    void showMenuPreview(const zrn::Design& design);

    // Reads a design file into a fresh design, as Open and the command line
    // do, and makes it the file Save writes; a file that cannot be read says
    // why and leaves the names as they were.
    void readDesign(const QString& path);

    DesignSession& session() { return session_; }
    frmDesigner& designer() { return *designer_; }
    PropertyPanel& panel() { return *panel_; }
    Toolbox& toolbox() { return *toolbox_; }
    MainActions& actions() { return *actions_; }
    ExternalTools& tools() { return *tools_; }
    const Platform& platform() const { return platform_; }

    QString m_sFileName;
    QString SavePath;
    QString GeneratedCode;
    QString DesignText;
    ProgramSettings settings;

    // Puts an armed creating tool down (Escape).
    void disarmTool();

    // No menu for hiding the toolbar: Run, Stop and the code commands live
    // only there.
    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void restorePlacement();
    void savePlacement();
    bool ShutDown();
    // The run-mode guard: true (after saying so) when the design is running.
    bool refuseInRunMode();
    // Offers to save before the design is discarded; false stops the command.
    bool offerToSave();
    void setFileName(const QString& name);
    void reloadCanvas();

    Platform platform_;
    // The design file Save writes beside SavePath: the opened file itself,
    // or the one named after the code file chosen in the save dialog.
    QString designPath_;
    DesignSession session_;
    MainActions* actions_;
    std::unique_ptr<ExternalTools> tools_;
    Toolbox* toolbox_;
    PropertyPanel* panel_;
    QMdiArea* mdiArea_;
    frmDesigner* designer_;
    DesignerSubWindow* designerFrame_;
    QLabel* statusDate_;
    QLabel* statusTime_;
};
