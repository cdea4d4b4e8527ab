// The game clock's ticks, the player's name and the end of a game.
#include <QLineEdit>

#include "settings/FrmScore.h"
#include "settings/Scores.h"
#include "settings/SettingsStore.h"
#include "settings/UiTextQt.h"
#include "shell/Dialogs.h"
#include "window/frmSOLVER.h"

namespace sv {

void frmSOLVER::Timer2_Timer() {
    game_.Tick();
}

void frmSOLVER::LoadPlayerName() {
    QString name = services_.settings.GetSetting(setting::NomJoueur, QString()).trimmed();
    if (name.isEmpty() && services_.loginName) name = services_.loginName().trimmed();
    NomJoueur_->setText(name);
    // Setting the same (empty) text fires no change: run the handler so the box never
    // stays blank.
    if (name.isEmpty()) NomJoueur_Change();
}

void frmSOLVER::NomJoueur_Change() {
    const QString name = NomJoueur_->text().trimmed();
    if (!name.isEmpty()) {
        services_.settings.SaveSetting(setting::NomJoueur, name);
        return;
    }
    NomJoueur_->setText(services_.settings.GetSetting(setting::NomJoueur,
                                                      QString::fromUtf8(kDefaultNomJoueurInBox)));
}

void frmSOLVER::CheckGameOver() {
    game_.CheckGameOver(); // a game that ends here is announced: see EndGame
}

void frmSOLVER::EndGame() {
    SaveScore();
    services_.dialogs.Message(this, QStringLiteral("Bravo ..."), ProgramTitle(),
                              MessageIcon::Information);
    ShowScores();
}

void frmSOLVER::SaveScore() {
    sv::SaveScore(ScoreFolder(services_.programDir), game_.CurrentLevel(), game_.ClockText(),
                  NomJoueur_->text().trimmed());
}

void frmSOLVER::ShowScores() {
    FrmScore scores(this, services_.settings, ScoreFolder(services_.programDir),
                    game_.CurrentLevel(), game_.LevelCaption());
    services_.dialogs.RunModal(scores);
    RendreVisible();
}

} // namespace sv
