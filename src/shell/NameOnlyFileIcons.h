#pragma once
// The pictures and type names of the file dialogs' entries, told from each entry's name and kind
// alone. Qt's own provider reads a file's first bytes when its name says nothing of its type;
// a file that blocks on reading (/proc/kmsg as root, a pipe, a terminal) then hung the dialog,
// and the game with it. Nothing here ever opens a file.
#include <QFileIconProvider>

namespace sv {

class NameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

} // namespace sv
