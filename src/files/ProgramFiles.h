#pragma once
// Where the Qt side reads the files the program ships (FileLocations.h decides): the program's
// own folder, or an installed program's data folder. Header only, so that sv_files itself stays
// free of Qt: only the Qt side includes this.
#include <QFile>
#include <QString>

#include "files/FileLocations.h"

namespace sv {

// The folder of the language file, help document, icon and skins of the program in programDir.
inline QString ShippedFolder(const QString& programDir) {
    return QFile::decodeName(ShippedFolder(QFile::encodeName(programDir).toStdString()).c_str());
}

// Whether a name read from outside (the settings store) can only name a file directly inside a
// shipped folder such as "skins": a plain file name once trimmed, not "." or "..", without a
// slash or a control character.
inline bool IsPlainFileName(const QString& name) {
    const QString plain = name.trimmed();
    if (plain.isEmpty() || plain == QStringLiteral(".") || plain == QStringLiteral(".."))
        return false;
    for (const QChar c : plain)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) return false;
    return true;
}

} // namespace sv
