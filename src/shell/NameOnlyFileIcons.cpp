#include "shell/NameOnlyFileIcons.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace sv {

namespace {

// Folders (links to folders included) and the root are told apart by the file system's own
// record, which is no read of their contents; every other entry by its name alone.
bool IsFileEntry(const QFileInfo& info) {
    return !info.isDir() && !info.isRoot();
}

QMimeType TypeFromName(const QFileInfo& info) {
    const QMimeDatabase types;
    const QList<QMimeType> byName = types.mimeTypesForFileName(info.fileName());
    return byName.isEmpty() ? types.mimeTypeForName(QStringLiteral("application/octet-stream"))
                            : byName.front();
}

} // namespace

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
    if (!IsFileEntry(info)) return QFileIconProvider::icon(info);
    const QMimeType type = TypeFromName(info);
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), icon(IconType::File)));
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
    if (!IsFileEntry(info)) return QFileIconProvider::type(info);
    const QMimeType type = TypeFromName(info);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

} // namespace sv
