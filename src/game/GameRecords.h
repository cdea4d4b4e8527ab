#pragma once
// What a game writes outside itself, each through a small interface it is handed: the level of
// the last puzzle dealt (so the next start deals that level again), a finished game's time, and
// the puzzle last played from each collection file.
// The program keeps them in the settings and the score files; tests hand in doubles.
#include <QString>
#include <string>

namespace sv {

class LevelStore {
public:
    virtual ~LevelStore() = default;
    // `level` (0..6) is the level the next start deals.
    virtual void StoreLevel(int level) = 0;
};

class ScoreRecorder {
public:
    virtual ~ScoreRecorder() = default;
    // A game of `level` was finished in `clockText` ("mm:ss").
    virtual void RecordScore(int level, const QString& clockText) = 0;
};

class CollectionMemory {
public:
    virtual ~CollectionMemory() = default;
    // The 0-based number of the puzzle last played from the collection at `path`, or -1.
    virtual int LastPlayed(const std::string& path) = 0;
    virtual void StoreLastPlayed(const std::string& path, int index) = 0;
};

} // namespace sv
