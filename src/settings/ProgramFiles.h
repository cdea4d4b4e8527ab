#pragma once
// Where the Qt side reads the files the program ships (files/FileLocations.h decides): the
// program's own folder, or an installed program's data folder.
#include <QString>

namespace sv {

// The folder of the language file, help document, icon and skins of the program in programDir.
QString ShippedFolder(const QString& programDir);

} // namespace sv
