#include "window/GameRecordStores.h"

#include <QCryptographicHash>

#include "scores/Scores.h"
#include "settings/SettingsStore.h"

namespace sv {

void SettingsLevelStore::StoreLevel(int level) {
    store_.Save(setting::Level, level);
}

namespace {

const QString kCollectionsSection = QStringLiteral("Recueils");

QString CollectionKey(const std::string& path) {
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha1)
            .toHex());
}

} // namespace

int SettingsCollectionMemory::LastPlayed(const std::string& path) {
    return store_.GetInt(kCollectionsSection, CollectionKey(path), -1);
}

void SettingsCollectionMemory::StoreLastPlayed(const std::string& path, int index) {
    store_.SaveSetting(kCollectionsSection, CollectionKey(path), index);
}

void ScoreFileRecorder::RecordScore(int level, const QString& clockText) {
    // The name first: taking it may store it, and a lost score must not cost the name.
    const QString name = playerName_();
    SaveScore(ScoreFolder(programDir_), level, clockText, name);
}

} // namespace sv
