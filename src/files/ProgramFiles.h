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

} // namespace sv
