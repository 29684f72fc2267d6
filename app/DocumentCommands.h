#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "HandWrittenPrograms.h"
#include "KeptCode.h"
#include "OnDiskCheck.h"
#include "ProgramSettings.h"
#include "RecoveryCopy.h"
#include "RecoveryTiming.h"
#include "inplace/ProgramInPlace.h"
#include "platform/Platform.h"

class DesignDocument;
class RecoveryKeeper;
class DesignCanvas;
class QWidget;

// The document commands of the File menu (New, Open, Import Program, Save),
// the offer to save before a design is replaced or the program ends, and the
// design's file state: the name in the caption, where Save writes the program
// and where it writes the design file.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    static inline const QString kAppTitle = QStringLiteral(" ZRN");

    DocumentCommands(QWidget& window, DesignDocument& document, DesignCanvas& canvas, const Platform& platform,
                     ProgramSettings& settings, RecoveryTiming recoveryTiming);
    ~DocumentCommands() override;

    // At start-up: a design left by an instance that ended unexpectedly, or
    // else the design file named on the command line.
    void startUp(const QString& commandLine);

    // New and Save, once the design is safe, offer the next recovery copy
    // that waits for its turn.
    void newDesign();
    void openDesign();
    void saveDesign();
    // Save As: the design and its program under a name the user chooses,
    // which becomes the document's; the files under the old name stay.
    void saveDesignAs();
    // Open for a file already chosen (a recent file, a dropped file): the
    // run-mode guard and the offer to save first, as Open has them.
    void openDesignFile(const QString& path);
    // Reads a window of a Liberty BASIC program as a new Untitled design,
    // modified until it is saved; the program itself is never written.
    void importProgram();
    // Opens a Liberty BASIC program: the design beside it when the designer
    // wrote it, else the window the user picks, edited in place.
    void openProgram(const QString& path);
    // Whether the document is a window of a hand-written program opened in
    // place, which Save writes back into it.
    bool editsInPlace() const { return inPlace_.has_value(); }
    // The program opened in place as Save would write it with design (as it
    // stands on the disk when the design cannot be written into it), with
    // its controls' lines; none for a design of the designer's.
    std::optional<zrn::ProgramInPlace::Shown> inPlaceProgram(const zrn::Design& design) const;
    // Reads a design file into a fresh design, as Open and the command line
    // do, and makes it the file Save writes; a file that cannot be read says
    // why and leaves the design Untitled.
    void readDesign(const QString& path);

    // Rebuilds program and designText from the design.
    void generateCode();
    // Writes the code file and the design file beside it, asking for the
    // file the first time. With keepEditedCode on, the code a user edited in
    // an existing code file is kept (and conflicts reported). When another
    // changed the files since this window opened or saved them, asks first
    // (overwrite, reload or cancel). False when cancelled, reloaded or
    // failed (failures say why).
    bool trySave();
    // The same under a new name, always asked for. A program the user
    // edited under the old name is where the new program starts from.
    bool trySaveAs();
    // Offers to save a modified design before it is replaced; false stops
    // the command.
    bool offerToSave();
    // The run-mode guard: true (after saying so) when the design is running.
    bool refuseInRunMode();
    // A normal end: the recovery copy goes.
    void finish();
    RecoveryKeeper& recovery() { return *recovery_; }

    QString m_sFileName;
    QString SavePath;
    QString designPath;
    QString program;
    QString designText;

signals:
    // The file name the caption shows changed.
    void fileNameChanged(const QString& name);
    void statusMessage(const QString& message);
    // A design file was read or written.
    void designFileUsed(const QString& path);

private:
    void setFileName(const QString& name);
    void openInPlace(const QString& path);
    bool saveInPlace();
    // A design file named on the command line that does not exist yet: the
    // start-up design, saved to that file. False when path exists (or may).
    bool startNewDesignFile(const QString& path);
    void replaceByFile(const QString& path);
    bool recoverLeftDesign();
    bool resumeInPlace(const RecoveryCopy::InPlace& copied, const zrn::Design& recovered);
    void offerWaitingCopy();
    // What the status bar says of a recovered design, with the copies that
    // still wait for their turn.
    QString withWaitingCopies(const QString& said) const;
    // Before a save over the files this window opened or saved: false when
    // another changed one since and the user chose to reload or cancel.
    bool filesMayBeOverwritten();
    // The status bar's word on sections a merge added back; empty for none.
    static QString restoredSectionsText(const std::vector<std::string>& labels);
    // What the program file at codeFile (its design file beside) is to hold: the generated program,
    // or with keepEditedCode the code edited there kept. None: nothing may
    // be written (the user was told).
    std::optional<KeptCode::Program> programFor(const HandWrittenPrograms::CodeFile& codeFile,
                                                const QString& designFile);
    // Save As's program: the one under the current name, merged.
    KeptCode::Program programCarriedOver();
    // Writes both files; on success they are the document's files.
    bool writeFiles(const QString& codePath, const QString& designFile, const KeptCode::Program& program);

    QWidget& window_;
    DesignDocument& document_;
    DesignCanvas& canvas_;
    Platform platform_;
    ProgramSettings& settings_;
    RecoveryKeeper* recovery_;
    bool recoveryFailureShown_ = false;
    OnDiskCheck onDisk_;
    std::optional<zrn::ProgramInPlace> inPlace_;
    // The program's original was kept as "NAME.bas~" in this session.
    bool originalKept_ = false;
};
