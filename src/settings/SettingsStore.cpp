#include "settings/SettingsStore.h"

#include <QSettings>
#include <QStringList>

#include "language/UiText.h"

namespace sv {

namespace {

QString Path(const QString& section, const QString& key) {
    return section + '/' + key;
}

// The INI reader turns an unquoted "a, b" into a list; a hand-edited name must still read back.
QString AsText(const QVariant& v) {
    if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(", ");
    return v.toString();
}

} // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_shared<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            kProgramTitle, kProgramTitle)) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_shared<QSettings>(iniFile, QSettings::IniFormat)) {}

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& defaultValue) const {
    const QVariant v = settings_->value(Path(section, key));
    return v.isValid() ? AsText(v) : defaultValue;
}

std::optional<int> SettingsStore::Number(const QString& section, const QString& key) const {
    bool ok = false;
    const int n = GetSetting(section, key).trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

int SettingsStore::GetInt(const QString& section, const QString& key, int defaultValue) const {
    return Number(section, key).value_or(defaultValue);
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    // The same value again (the player's name at every start, say) leaves the file alone:
    // rewriting it costs a lock, a temporary file and a rename for nothing.
    const QVariant stored = settings_->value(Path(section, key));
    if (stored.metaType().id() == QMetaType::QString && stored.toString() == value) return;
    settings_->setValue(Path(section, key), value);
    // Written at the moment of the change, so a crash later does not lose it.
    settings_->sync();
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, int value) {
    SaveSetting(section, key, QString::number(value));
}

int SettingsStore::Get(IntSetting s) const {
    return Number(QString::fromLatin1(s.section), QString::fromLatin1(s.key)).value_or(s.fallback);
}

bool SettingsStore::Get(CheckSetting s) const {
    return Number(QString::fromLatin1(s.section), QString::fromLatin1(s.key))
               .value_or(s.fallback ? kCheckedValue : 0) != 0;
}

QString SettingsStore::Get(TextSetting s) const {
    return GetSetting(QString::fromLatin1(s.section), QString::fromLatin1(s.key),
                      QString::fromUtf8(s.fallback));
}

std::optional<int> SettingsStore::Get(PlaceSetting s) const {
    return Number(QString::fromLatin1(s.section), QString::fromLatin1(s.key));
}

void SettingsStore::Save(IntSetting s, int value) {
    SaveSetting(s, value);
}

void SettingsStore::Save(CheckSetting s, bool ticked) {
    SaveSetting(s, ticked ? kCheckedValue : 0);
}

void SettingsStore::Save(TextSetting s, const QString& value) {
    SaveSetting(s, value);
}

void SettingsStore::Save(PlaceSetting s, int twips) {
    SaveSetting(s, twips);
}

QString SettingsStore::FileName() const {
    return settings_->fileName();
}

} // namespace sv
