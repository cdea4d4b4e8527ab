#pragma once
// The program's icon file (.ico) read into a QIcon by hand. Qt reads .ico through an image
// plugin, and finding that plugin means opening every image plugin on the machine: a few
// milliseconds at each start, before the window can show. The pictures in an icon file are
// either PNG (which Qt reads without a plugin) or a bare device-independent bitmap, simple
// enough to read here. Anything this reader does not know is left to Qt.
#include <QByteArray>
#include <QIcon>
#include <QString>

namespace sv {

// Every picture of an .ico file's bytes; a null icon when the bytes are not an icon file this
// reader understands (damaged, or a bitmap kind it does not read).
QIcon IconFromIcoBytes(const QByteArray& bytes);

// The bytes of the file at `path`; none when it cannot be read or is larger than any icon file
// (16 MB).
QByteArray IconFileBytes(const QString& path);

// The icon in the file at `path`: read by hand when it is an .ico file this reader knows,
// otherwise by Qt, as QIcon(path) would.
QIcon IconFromFile(const QString& path);

} // namespace sv
