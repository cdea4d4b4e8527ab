/*
 * Converts program paths between QString and the byte paths the file-location code takes, and
 * checks settings-store names before they are used as file names.
 */
#include "settings/ProgramFiles.h"

#include <QFile>

#include "files/FileLocations.h"

namespace sv {

QString ShippedFolder(const QString& programDir) {
    return QFile::decodeName(ShippedFolder(QFile::encodeName(programDir).toStdString()).c_str());
}

bool IsPlainFileName(const QString& name) {
    const QString plain = name.trimmed();
    // A name made only of spaces trims to empty and is refused.
    if (plain.isEmpty() || plain == QStringLiteral(".") || plain == QStringLiteral(".."))
        return false;
    for (const QChar c : plain)
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) return false;
    return true;
}

} // namespace sv
