#pragma once
// Where the program keeps what a game writes outside itself: the level and the puzzle last
// played from each collection in the settings store, a finished game's time in its level's score
// file under the player's name.
#include <functional>
#include <QString>

#include "game/GameRecords.h"

namespace sv {

class SettingsStore;

class SettingsLevelStore : public LevelStore {
public:
    explicit SettingsLevelStore(SettingsStore& store) : store_(store) {}
    void StoreLevel(int level) override;

private:
    SettingsStore& store_;
};

// The puzzle last played from each collection file, in the settings store's "Recueils"
// section under a digest of the file's path (a path holds characters no key may).
class SettingsCollectionMemory : public CollectionMemory {
public:
    explicit SettingsCollectionMemory(SettingsStore& store) : store_(store) {}
    int LastPlayed(const std::string& path) override;
    void StoreLastPlayed(const std::string& path, int index) override;

private:
    SettingsStore& store_;
};

class ScoreFileRecorder : public ScoreRecorder {
public:
    // The score files are kept in the score folder for `programDir`; `playerName` gives the
    // name each line is written under, asked at the moment the game ends.
    ScoreFileRecorder(QString programDir, std::function<QString()> playerName)
        : programDir_(std::move(programDir)), playerName_(std::move(playerName)) {}
    void RecordScore(int level, const QString& clockText) override;

private:
    QString programDir_;
    std::function<QString()> playerName_;
};

} // namespace sv
