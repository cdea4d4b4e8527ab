#pragma once
// The per-user settings store: application "Sudoku Voltane", then section and key, text values.
// Copies share one backing store, so a store can be passed around by value or reference alike.
#include <memory>
#include <optional>
#include <QString>

#include "settings/SettingKeys.h"

class QSettings;

namespace sv {

class SettingsStore {
public:
    // The player's real store (an INI file in the user's configuration folder).
    SettingsStore();
    // A store kept in the given file; tests use one in a temporary folder.
    explicit SettingsStore(const QString& iniFile);

    // The program's preferences, each read and written as its kind (SettingKeys.h) with the
    // fallback declared there. Leading and trailing blanks around a number are allowed.
    int Get(IntSetting s) const;
    bool Get(CheckSetting s) const;
    QString Get(TextSetting s) const;
    // Nothing when absent or not a whole number.
    std::optional<int> Get(PlaceSetting s) const;
    // Each replaces any previous value and is written to disk at once; a failed write is not
    // reported.
    void Save(IntSetting s, int value);
    void Save(CheckSetting s, bool ticked); // "-1" or "0", as a check box is stored
    void Save(TextSetting s, const QString& value);
    void Save(PlaceSetting s, int twips);

    // The stored text as it is, by section and key or by any key above: "" (or `defaultValue`)
    // when the key or its section is absent. For tests and for checking what a file holds.
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    template <typename Key> QString GetSetting(const Key& k) const {
        return GetSetting(QString::fromLatin1(k.section), QString::fromLatin1(k.key));
    }
    // The stored whole number; a value that is absent or not a whole number (e.g. "x", "1.5",
    // "") reads as `defaultValue`.
    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    // Any text, as a hand-edited file could hold it.
    void SaveSetting(const QString& section, const QString& key, const QString& value);
    void SaveSetting(const QString& section, const QString& key, int value);
    template <typename Key> void SaveSetting(const Key& k, const QString& value) {
        SaveSetting(QString::fromLatin1(k.section), QString::fromLatin1(k.key), value);
    }
    template <typename Key> void SaveSetting(const Key& k, int value) {
        SaveSetting(k, QString::number(value));
    }

    // Where the values live (for messages and tests).
    QString FileName() const;

private:
    std::optional<int> Number(const QString& section, const QString& key) const;

    std::shared_ptr<QSettings> settings_;
};

} // namespace sv
