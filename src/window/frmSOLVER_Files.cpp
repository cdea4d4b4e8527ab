// Charger, Sauvegarder and Options: the dialogs around the game's puzzle-file rules, and the
// options dialog. The order of the effects on the clock, the buttons and the selection is the
// one players know from Créer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "puzzlefile/PuzzleFile.h"
#include "settings/FrmOptions.h"
#include "settings/UiTextQt.h"
#include "shell/Dialogs.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"

namespace sv {

QString frmSOLVER::OpenFileFilter() const {
    // Text grids come from anywhere (puzzle collections, sv-cli), hence the two extra filters.
    return fileFilter_ + QStringLiteral("|Grilles en texte|*.txt|Tous les fichiers|*");
}

QString frmSOLVER::PuzzleFolder() const {
    if (!puzzleFolder_.isEmpty()) return puzzleFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void frmSOLVER::RememberPuzzleFolder(const QString& path) {
    puzzleFolder_ = QFileInfo(path).absolutePath();
}

void frmSOLVER::btnLoad_Click() {
    const QString title = Ui(Text::LoadFileTitle);
    game_.ShowZero();
    game_.StopClock();
    const QString path =
        services_.dialogs.OpenFileName(this, title, PuzzleFolder(), OpenFileFilter());
    LoadPuzzleFile(path);
    if (!path.isEmpty()) {
        RememberPuzzleFolder(path);
        EnableBoutons(true);
        HideSelection();
        FocusFirstTypableCell();
    }
    // The clock starts again from zero even when the dialog was cancelled.
    game_.StartClock();
}

void frmSOLVER::LoadPuzzleFile(const QString& path) {
    if (path.isEmpty()) return;
    game_.LoadPuzzleFile(QFile::encodeName(path).toStdString());
    GetAllRCPos();
}

void frmSOLVER::mnuSaveFile_Click() {
    for (;;) {
        const QString chosen = services_.dialogs.SaveFileNameWithoutOverwriteQuestion(
            this, Ui(Text::SaveFileTitle), PuzzleFolder(), fileFilter_);
        if (chosen.isEmpty()) return; // cancelled: nothing is written
        RememberPuzzleFolder(chosen);
        const std::string name = PuzzleFileNameForSave(QFile::encodeName(chosen).toStdString());
        const QString path = QFile::decodeName(name.c_str());
        // No: the save dialog again, for another name. Yes: the file is replaced once the new
        // one is written in full. The empty line between the two texts is "\n\n", which the
        // box shows as such on every platform.
        if (QFileInfo::exists(path) &&
            !services_.dialogs.YesNoWithIcon(
                this, Ui(Text::FileExists) + QStringLiteral("\n\n") + Ui(Text::Overwrite),
                ProgramTitle(), MessageIcon::Critical))
            continue;
        std::string reason;
        if (!game_.SavePuzzleFile(name, reason))
            services_.dialogs.Message(this,
                                      QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                                          QString::fromLocal8Bit(reason),
                                      ProgramTitle(), MessageIcon::Critical);
        return;
    }
}

void frmSOLVER::btnOptions_Click() {
    FrmOptions options(this, game_, services_.settings, services_.dialogs,
                       {[this] { RepaintGrid(); }, [this](int level) { pop_->mnuLev_Click(level); },
                        [this] { AfficherFond(); }});
    services_.dialogs.RunModal(options);
    RendreVisible();
}

} // namespace sv
