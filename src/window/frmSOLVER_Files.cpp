// Charger, Sauvegarder and Options: the dialogs around the game's puzzle-file rules, and the
// options dialog. The game runs each command's flow; these add the dialogs, the folder the next
// dialog opens in, and the focus and marker.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "dialogs/FrmOptions.h"
#include "language/UiTextQt.h"
#include "puzzlefile/PuzzleFile.h"
#include "puzzlefile/PuzzleTextWriter.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"
#include "shell/Dialogs.h"
#include "window/BoardView.h"
#include "window/frmPop.h"
#include "window/frmSOLVER.h"

namespace sv {

QString frmSOLVER::OpenFileFilter() const {
    // Text grids come from anywhere (puzzle collections, sv-cli), hence the two extra filters.
    return fileFilter_ + QStringLiteral("|Grilles en texte|*.txt|Tous les fichiers|*");
}

QString frmSOLVER::SaveFileFilter() const {
    return fileFilter_ + QLatin1Char('|') + Ui(Text::LineFiles) + QStringLiteral("|*.txt|") +
           Ui(Text::FramedFiles) + QStringLiteral("|*.ss");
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
    const std::string path = game_.LoadPuzzle([this] {
        const QString chosen = services_.dialogs.OpenFileName(this, Ui(Text::LoadFileTitle),
                                                              PuzzleFolder(), OpenFileFilter());
        return QFile::encodeName(chosen).toStdString();
    });
    if (path.empty()) return;
    RememberPuzzleFolder(QFile::decodeName(path.c_str()));
    ShowArrivedPuzzle();
}

void frmSOLVER::mnuSaveFile_Click() {
    for (;;) {
        const QString chosen = services_.dialogs.SaveFileNameWithoutOverwriteQuestion(
            this, Ui(Text::SaveFileTitle), PuzzleFolder(), SaveFileFilter());
        if (chosen.isEmpty()) return; // cancelled: nothing is written
        RememberPuzzleFolder(chosen);
        const std::string name = PuzzleSaveName(QFile::encodeName(chosen).toStdString());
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
    FrmOptions options(this, game_.Options(), services_.settings, services_.dialogs);
    services_.dialogs.RunModal(options);
    // The boxes ticked count for this run even when the dialog was closed without OK.
    const GameOptions chosen = options.Chosen();
    if (game_.ApplyOptions(chosen)) ShowNewPuzzle();
    // The player kept the game in progress rather than change the grid size: the next start
    // has the size this game is played at.
    if (game_.Options().blockSize != chosen.blockSize)
        services_.settings.Save(setting::Griller, game_.Options().blockSize == 4 ? 1 : 0);
    if (options.Accepted()) {
        view_->SetLitEqualSymbols(services_.settings.Get(setting::LitEqualSymbols));
        AfficherFond();
        ApplyTransparency(this, services_.settings);
    }
    RendreVisible();
}

} // namespace sv
