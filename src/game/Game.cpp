// The game's state and its announcements: construction, the level caption, the playable
// state, the clock and the selection; and the seam the solver and the creator talk through.
#include "game/Game.h"

#include <algorithm>

#include "language/UiText.h"

#include "game/GameClock.h"

namespace sv {

// Members are built in declaration order: seam_ comes before model_ and creator_, so the model
// gets a Seam that already refers to this game, and the creator gets a model that already exists.
Game::Game(GameUi& ui, Clock& clock, RandomSource& random, LevelStore& levels,
           ScoreRecorder& scores)
    : ui_(ui), clock_(clock), levels_(levels), scores_(scores), seam_(*this), model_(&seam_),
      creator_(model_, seam_, random) {
    // The board stays free of Qt; each of its cell announcements is passed on as the CellChanged
    // signal.
    board_.onCellChanged = [this](int index) { emit CellChanged(index); };
}

void Game::ChooseLevel(int level) {
    // A blank label still sets the caption but counts as no choice, so LevelToCreate then gives -1
    // and Créer asks.
    const QString name = QString::fromStdString(creator_.LevelLabels[level]);
    SetLevelCaption(levelPrefix_ + name, !name.trimmed().isEmpty());
    currentLevel_ = level;
    // A level picked from the menu is also the level a finished game scores under, replacing any
    // level a file or grading brought.
    scoreLevel_ = level;
}

// Reads the part after the first colon, or the whole line when there is none, trimmed. For example
// "Niveau :  X " gives "X", which is compared without regard to case against each trimmed level
// label; a blank name or no match gives -1.
int Game::LevelNamedBy(const QString& line) const {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? line : line.mid(colon + 1)).trimmed();
    if (name.isEmpty()) return -1;
    for (int level = 0; level < kLevelCount; ++level)
        if (name.compare(QString::fromStdString(creator_.LevelLabels[level]).trimmed(),
                         Qt::CaseInsensitive) == 0)
            return level;
    return -1;
}

QString Game::ScoreCaption() const {
    // A file's own line wins when it names the level the score goes to; otherwise the prefix and
    // label are put together.
    if (LevelNamedBy(levelCaption_) == scoreLevel_) return levelCaption_;
    return levelPrefix_ + QString::fromStdString(creator_.LevelLabels[scoreLevel_]);
}

void Game::SetLevelLine(const QString& line) {
    // The line is whatever the file held: the part after its first ":" names the level.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? line : line.mid(colon + 1)).trimmed();
    SetLevelCaption(line, !name.isEmpty());
}

void Game::SetLevelCaption(const QString& caption, bool chosen) {
    // The chosen flag is updated even when the caption text is unchanged; only a real change of
    // text is announced.
    levelChosen_ = chosen;
    if (caption == levelCaption_) return;
    levelCaption_ = caption;
    emit LevelCaptionChanged(levelCaption_);
}

void Game::SetPlayable(bool on) {
    if (on == playable_) return;
    playable_ = on;
    emit PlayableChanged(playable_);
}

void Game::StartClock() {
    // A new start ends the player's pause first, so the clock does not begin in a held state left
    // over from the last game.
    SetPaused(false);
    MarkGameStart();
    clockRuns_ = true;
    emit ClockStarted();
}

void Game::StopClock() {
    SetPaused(false);
    // The pause is cleared even when the clock was already stopped.
    if (!clockRuns_) return;
    clockRuns_ = false;
    emit ClockStopped();
}

void Game::ShowZero() {
    SetClockText(QStringLiteral("00:00"));
}

// Moving the paused moment up to the start means that, on resume, HoldClock adds nothing stale:
// the clock counts from zero at that moment.
void Game::MarkGameStart() {
    gameStartMs_ = clock_.NowMs();
    // A game started while put away begins when the player comes back.
    if (pausedSinceMs_) pausedSinceMs_ = gameStartMs_;
}

void Game::Tick() {
    if (!clockRuns_) return;
    // While held, time is frozen at the pause moment. Start 1000, paused at 5000, now 9000: 4000
    // ms is shown.
    const qint64 now = pausedSinceMs_ ? *pausedSinceMs_ : clock_.NowMs();
    SetClockText(sv::ClockText(now - gameStartMs_));
}

void Game::PauseClock() {
    putAway_ = true;
    HoldClock();
}

void Game::ResumeClock() {
    putAway_ = false;
    HoldClock();
}

void Game::HoldClock() {
    const bool hold = putAway_ || paused_;
    // With the same start and pause, resuming at 8000 moves the start to 4000; at 9000 the clock
    // then reads 5000.
    if (hold && !pausedSinceMs_) {
        pausedSinceMs_ = clock_.NowMs();
    } else if (!hold && pausedSinceMs_) {
        // The time held is left out: the start moves on by as much.
        gameStartMs_ += clock_.NowMs() - *pausedSinceMs_;
        pausedSinceMs_.reset();
    }
}

bool Game::TogglePause() {
    // Ending a pause is always allowed; starting one needs a playable board and a running clock.
    if (!paused_ && (!playable_ || !clockRuns_)) return false;
    SetPaused(!paused_);
    return true;
}

void Game::SetPaused(bool on) {
    if (on == paused_) return;
    paused_ = on;
    // The hold is settled before Tick, so the text shows the exact moment of pausing or resuming.
    HoldClock();
    Tick();
    emit PausedChanged(paused_);
}

qint64 Game::PlayedMs() const {
    if (!clockRuns_) return 0;
    return (pausedSinceMs_ ? *pausedSinceMs_ : clock_.NowMs()) - gameStartMs_;
}

void Game::WhileAway(const std::function<void()>& away) {
    // Already put away (the help opened from the notification area): the game comes back
    // when the player brings the window back, not when the help closes.
    const bool wasAway = putAway_;
    PauseClock();
    away();
    if (!wasAway) ResumeClock();
}

void Game::SetClockText(const QString& text) {
    if (text == clockText_) return;
    clockText_ = text;
    emit ClockTextChanged(clockText_);
}

void Game::SetSelection(int index) {
    if (index == selection_) return;
    selection_ = index;
    emit SelectionChanged(selection_);
}

void Game::Seam::ShowStatus(const std::string& text) {
    game_.ui_.ShowStatus(QString::fromStdString(text));
}

void Game::Seam::HideStatus() {
    game_.ui_.HideStatus();
}

void Game::Seam::PumpMessages() {
    game_.ui_.PumpMessages();
}

void Game::Seam::BeginCommand() {
    // Each command starts with an empty list of shown messages.
    inCommand_ = true;
    shownInCommand_.clear();
}

void Game::Seam::EndCommand() {
    inCommand_ = false;
    shownInCommand_.clear();
}

void Game::Seam::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    // Outside a command, every message is shown, including repeats.
    if (inCommand_) {
        if (std::find(shownInCommand_.begin(), shownInCommand_.end(), text) !=
            shownInCommand_.end())
            return;
        shownInCommand_.push_back(text);
    }
    game_.ui_.ShowMessage(QString::fromStdString(text), QString::fromStdString(title), icon);
}

bool Game::Seam::AskYesNo(const std::string& text, const std::string& title) {
    // While the game asks about the hint itself, the solver's own question gets No without any
    // box.
    if (game_.quietQuestion_) return false;
    return game_.ui_.AskYesNo(QString::fromStdString(text), QString::fromStdString(title));
}

bool Game::Seam::BoardHasEmptyCell() {
    return !game_.board_.IsComplete();
}

void Game::Seam::StopClock() {
    game_.StopClock();
}

void Game::Tell(const std::string& text, MessageIcon icon) {
    ui_.ShowMessage(QString::fromStdString(text), QString::fromUtf8(kProgramTitle), icon);
}

} // namespace sv
