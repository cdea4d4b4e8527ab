// The game clock's ticks, the player's name and what the window shows at the end of a game.
#include <QLineEdit>

#include "language/UiTextQt.h"
#include "scores/FrmScore.h"
#include "scores/Scores.h"
#include "settings/SettingsStore.h"
#include "shell/Dialogs.h"
#include "window/frmSOLVER.h"

namespace sv {

void frmSOLVER::Timer2_Timer() {
    game_.Tick();
}

void frmSOLVER::LoadPlayerName() {
    QString name = CleanPlayerName(services_.settings.Get(setting::NomJoueur)).trimmed();
    if (name.isEmpty() && services_.loginName) name = services_.loginName().trimmed();
    NomJoueur_->setText(name);
    // A login name found here is stored at once; an empty box gets "Nouveau".
    CommitPlayerName();
}

void frmSOLVER::CommitPlayerName() {
    // A name pasted or stored with line ends would write several score lines.
    const QString name = CleanPlayerName(NomJoueur_->text()).trimmed();
    if (name != NomJoueur_->text().trimmed()) NomJoueur_->setText(name);
    if (!name.isEmpty()) {
        services_.settings.Save(setting::NomJoueur, name);
        return;
    }
    // A blank name is never kept: the last one comes back, or "Nouveau", and is stored.
    const QString last = CleanPlayerName(services_.settings.Get(setting::NomJoueur)).trimmed();
    NomJoueur_->setText(last.isEmpty() ? QStringLiteral("Nouveau") : last);
    services_.settings.Save(setting::NomJoueur, NomJoueur_->text());
}

void frmSOLVER::CheckGameOver() {
    game_.CheckGameOver(); // a game that ends here is announced: see EndGame
}

void frmSOLVER::EndGame() {
    // The game has stopped its clock and recorded the score (PlayerName gives the name).
    services_.dialogs.Message(this, QStringLiteral("Bravo ..."), ProgramTitle(),
                              MessageIcon::Information);
    ShowScores();
}

QString frmSOLVER::PlayerName() {
    // A name being edited when the game ends is taken as it stands (a blank one as the last).
    CommitPlayerName();
    return NomJoueur_->text().trimmed();
}

void frmSOLVER::ShowScores() {
    FrmScore scores(this, services_.settings, ScoreFolder(services_.programDir), game_.ScoreLevel(),
                    game_.ScoreCaption());
    services_.dialogs.RunModal(scores);
    RendreVisible();
}

} // namespace sv
