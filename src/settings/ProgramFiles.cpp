#include "settings/ProgramFiles.h"

#include <QFile>

#include "files/FileLocations.h"

namespace sv {

QString ShippedFolder(const QString& programDir) {
    return QFile::decodeName(ShippedFolder(QFile::encodeName(programDir).toStdString()).c_str());
}

} // namespace sv
