// The settings store's values, read as the program reads them, from any file at its place. Every
// key is read as text, as a whole number and as a box; the player's name as the name box and
// the score file take it; the skin's name as the background takes it. A number must be the
// whole text's value or the default; a cleaned name holds no control character or line
// separator and is what the stored name keeps once those are gone; a skin name that is taken
// names a file inside the skins folder and nowhere else.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <string>
#include <unistd.h>

#include "FuzzTarget.h"
#include "files/ProgramFiles.h"
#include "scores/Scores.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"

namespace {

struct StoredKey {
    const char* section;
    const char* key;
};

template <typename Setting> constexpr StoredKey KeyOf(const Setting& s) {
    return {s.section, s.key};
}

// Every key is read as a number and as a check box, whatever its own kind, so that each reading
// rule meets every value.
const StoredKey kKeys[] = {
    KeyOf(sv::setting::Griller),      KeyOf(sv::setting::AideResol),
    KeyOf(sv::setting::AideButton),   KeyOf(sv::setting::Transparence),
    KeyOf(sv::setting::Visible),      KeyOf(sv::setting::EtatColor),
    KeyOf(sv::setting::Couleur),      KeyOf(sv::setting::NomJoueur),
    KeyOf(sv::setting::Left),         KeyOf(sv::setting::Top),
    KeyOf(sv::setting::Tasknook),     KeyOf(sv::setting::Level),
    KeyOf(sv::setting::Skin),         KeyOf(sv::setting::PrintRandom),
    KeyOf(sv::setting::PrintShowName),
};

// A fresh file name per input: the store caches what it read by name.
QString ScratchFile() {
    static const QString folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = ::access("/dev/shm", W_OK) == 0 ? shm : QDir::tempPath();
        const QString dir = base + QStringLiteral("/sv-fuzz-settings-%1").arg(::getpid());
        QDir().mkpath(dir);
        return dir;
    }();
    static int count = 0;
    return folder + QStringLiteral("/%1.ini").arg(++count);
}

struct RemoveAtExit {
    ~RemoveAtExit() {
        QDir(QDir::tempPath() + QStringLiteral("/sv-fuzz-settings-%1").arg(::getpid()))
            .removeRecursively();
        QDir(QStringLiteral("/dev/shm/sv-fuzz-settings-%1").arg(::getpid())).removeRecursively();
    }
};

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    static RemoveAtExit cleanup;
    const QString path = ScratchFile();
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly), "the scratch file can be written");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    {
        const SettingsStore store(path);
        for (const StoredKey& key : kKeys) {
            const QString text = store.GetSetting(key);
            bool whole = false;
            const int value = text.trimmed().toInt(&whole);
            Require(store.Get(IntSetting{key.section, key.key, 12345}) == (whole ? value : 12345),
                    "a number is the whole text's value or the default");
            Require(store.Get(CheckSetting{key.section, key.key, true}) == (whole ? value != 0 : true),
                    "a box is ticked for any other number than 0");
        }

        const QString stored = store.Get(setting::NomJoueur);
        const QString name = CleanPlayerName(stored);
        for (const QChar c : name)
            Require(c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line &&
                        c.category() != QChar::Separator_Paragraph,
                    "a player's name holds no control character or line separator");
        QString kept;
        for (const QChar c : stored)
            if (c != QLatin1Char('\n') && c != QLatin1Char('\r') &&
                c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line &&
                c.category() != QChar::Separator_Paragraph)
                kept += c;
        Require(name == kept, "only what cannot be in a name is removed");

        const QString skin = store.Get(setting::Skin);
        if (IsPlainFileName(skin)) {
            const QString folder = QStringLiteral("/program/skins");
            const QString where = QDir::cleanPath(folder + QLatin1Char('/') + skin.trimmed());
            Require(where.startsWith(folder + QLatin1Char('/')) &&
                        !where.mid(folder.size() + 1).contains(QLatin1Char('/')),
                    "a skin name names a file inside the skins folder");
        }
    }
    QFile::remove(path);
    return 0;
}
