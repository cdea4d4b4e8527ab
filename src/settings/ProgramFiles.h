#pragma once
// Where the Qt side reads the files the program ships (files/FileLocations.h decides): the
// program's own folder, or an installed program's data folder.
#include <QString>

namespace sv {

// The folder of the language file, help document, icon and skins of the program in programDir.
QString ShippedFolder(const QString& programDir);

// Whether a name read from outside (the settings store) can only name a file directly inside a
// shipped folder such as "skins": a plain file name once trimmed, not "." or "..", without a
// slash or a control character.
bool IsPlainFileName(const QString& name);

} // namespace sv
