#pragma once
// Keeps the game in progress in its file between runs, so that quitting, logging out or being
// killed loses at most the last moment: every change to the game schedules a write, done within
// kKeepDelayMs of the first one (later changes ride along, and a player typing fast costs one
// write per delay, not one per key), and the time played is brought up to date now and then
// while nothing else changes. WriteNow is for the moments that cannot wait (quit, logout,
// SIGTERM). A game that is no longer in progress (finished, solved, dealt anew with nothing
// placed yet) removes the file.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <string>

#include "files/FileSystem.h"

namespace sv {

class Game;

class GameKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kKeepDelayMs = 500;
    // How stale the kept time played may grow while the player only thinks.
    static constexpr int kTimeRefreshMs = 10'000;

    // Follows `game`, keeping it at `path` (nothing is kept for an empty path).
    GameKeeper(Game& game, std::string path);

    // The game written (or its file removed) at once.
    void WriteNow();
    // A write is scheduled and not done yet.
    bool Pending() const { return timer_.isActive(); }
    // What became of the last write.
    const FileOutcome& LastWrite() const { return lastWrite_; }

private:
    void Schedule();

    Game& game_;
    std::string path_;
    QTimer timer_;
    QElapsedTimer sinceWrite_;
    FileOutcome lastWrite_;
};

} // namespace sv
