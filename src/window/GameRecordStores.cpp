#include "window/GameRecordStores.h"

#include "scores/Scores.h"
#include "settings/SettingsStore.h"

namespace sv {

void SettingsLevelStore::StoreLevel(int level) {
    store_.Save(setting::Level, level);
}

void ScoreFileRecorder::RecordScore(int level, const QString& clockText) {
    // The name first: taking it may store it, and a lost score must not cost the name.
    const QString name = playerName_();
    SaveScore(ScoreFolder(programDir_), level, clockText, name);
}

} // namespace sv
