/*
 * Collects game changes into delayed writes of the kept game. Game signals call Schedule, which
 * starts a single-shot timer only if none is running. The timeout calls WriteNow, which saves the
 * game while it is in progress and removes the file otherwise.
 */
#include "game/GameKeeper.h"

#include "game/Game.h"
#include "keptgame/KeptGameFile.h"

namespace sv {

GameKeeper::GameKeeper(Game& game, std::string path) : game_(game), path_(std::move(path)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kKeepDelayMs);
    connect(&timer_, &QTimer::timeout, this, &GameKeeper::WriteNow);
    for (auto changed : {&Game::CellChanged, &Game::SelectionChanged})
        connect(&game_, changed, this, &GameKeeper::Schedule);
    connect(&game_, &Game::PausedChanged, this, &GameKeeper::Schedule);
    connect(&game_, &Game::LevelCaptionChanged, this, &GameKeeper::Schedule);
    connect(&game_, &Game::PlayableChanged, this, &GameKeeper::Schedule);
    connect(&game_, &Game::ClockStarted, this, &GameKeeper::Schedule);
    connect(&game_, &Game::ClockStopped, this, &GameKeeper::Schedule);
    connect(&game_, &Game::ClockTextChanged, this, [this] {
        // Clock ticks schedule a write only once kTimeRefreshMs have passed since the last write.
        if (!sinceWrite_.isValid() || sinceWrite_.hasExpired(kTimeRefreshMs)) Schedule();
    });
    sinceWrite_.start();
}

void GameKeeper::Schedule() {
    // The first change starts the delay; the ones after it are written with it.
    if (!path_.empty() && !timer_.isActive()) timer_.start();
}

void GameKeeper::WriteNow() {
    // Stopping the timer here means a direct call also cancels the delayed write it covers.
    timer_.stop();
    if (path_.empty()) return;
    sinceWrite_.start();
    if (game_.GameInProgress()) {
        lastWrite_ = SaveKeptGame(path_, game_.Kept());
    } else {
        RemoveKeptGame(path_);
        lastWrite_ = {};
    }
}

} // namespace sv
