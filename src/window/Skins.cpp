/*
 * Lists the skin files, turns their names into menu captions, loads a chosen picture and paints
 * the main window's background as a colour with that picture in its corner. Skins connects the
 * settings store, frmPop's skins menu and the window. AfficherFond applies the stored mode. A
 * right click fills the menu and pops it up, and the menu's choice comes back through skinsClicked
 * into ChooseSkin, which stores the choice and shows it. Every repaint goes through Paint, which
 * draws from currentColour_ and picture_.
 */
#include "window/Skins.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "controls/BgrColor.h"
#include "files/FileSystem.h"
#include "files/ProgramFiles.h"
#include "settings/SettingsStore.h"
#include "window/frmPop.h"
#include "window/PopupMenus.h"

namespace sv {

namespace {
// Matched case-sensitively both when listing the folder and when cutting captions.
const QString kSkinPrefix = QStringLiteral("Fond_Zadude_");
} // namespace

QStringList SkinNames(const QString& programDir) {
    const QDir folder(QDir(ShippedFolder(programDir)).filePath(QStringLiteral("skins")));
    QStringList names;
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (name.startsWith(kSkinPrefix, Qt::CaseSensitive)) names << name;
    return names;
}

QString SkinPath(const QString& programDir, const QString& name) {
    return QDir(ShippedFolder(programDir)).filePath(QStringLiteral("skins/") + name.trimmed());
}

QStringList SkinCaptions(const QStringList& names) {
    QStringList captions;
    for (const QString& name : names) {
        // A name without the prefix is taken whole; dot > 0 keeps a leading-dot rest such as
        // ".jpg" as it is instead of cutting it to nothing.
        const QString rest = name.startsWith(kSkinPrefix) ? name.mid(kSkinPrefix.size()) : name;
        const qsizetype dot = rest.lastIndexOf('.');
        captions << (dot > 0 ? rest.left(dot) : rest);
    }
    QStringList shown = captions;
    // Example: "Fond_Zadude_Azur.jpg" and "Fond_Zadude_Azur.png" both give "Azur", count 2, so
    // they show "Azur.jpg" and "Azur.png"; "Fond_Zadude_" gives a blank caption and shows whole.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (captions.count(captions[i]) == 1 && !captions[i].trimmed().isEmpty()) continue;
        const QString rest = names[i].mid(kSkinPrefix.size());
        shown[i] = rest.trimmed().isEmpty() ? names[i] : rest;
    }
    return shown;
}

QImage ReadSkinPicture(const QString& programDir, const QString& name) {
    // Checked before any path is built, so a stored name cannot reach outside the skins folder.
    if (!IsPlainFileName(name)) return QImage();
    const FileRead read =
        ReadRegularFile(QFile::encodeName(SkinPath(programDir, name)).toStdString());
    if (!read.ok()) return QImage();
    // fromRawData wraps the bytes without copying; fromData decodes them before `read` goes out of
    // scope.
    return QImage::fromData(
        QByteArray::fromRawData(read.content.data(), static_cast<qsizetype>(read.content.size())));
}

void SetWindowBackground(QWidget* window, const QColor& colour, const QPixmap& picture) {
    QPalette pal = window->palette();
    if (picture.isNull()) {
        pal.setBrush(QPalette::Window, colour);
    } else {
        // One canvas the size of the window: the picture at its own size from the top-left
        // corner, the colour around it when it is smaller (a tiled brush would repeat it).
        QPixmap canvas(window->size().expandedTo(picture.size()));
        canvas.fill(colour);
        QPainter(&canvas).drawPixmap(0, 0, picture);
        pal.setBrush(QPalette::Window, QBrush(canvas));
    }
    window->setPalette(pal);
    // Without this the widget would not paint the palette's Window brush.
    window->setAutoFillBackground(true);
}

Skins::Skins(QWidget* window, frmPop& pop, PopupMenus& menus, SettingsStore& store,
             const QString& programDir)
    : QObject(window), window_(window), pop_(pop), menus_(menus), store_(store),
      programDir_(programDir) {
    // The menu sends the entry's data, the file name, not the caption it shows.
    connect(&pop_, &frmPop::skinsClicked, this, &Skins::ChooseSkin);
    // Paints the starting white before any setting is applied.
    Paint();
}

void Skins::AfficherFond() {
    if (store_.Get(setting::EtatColor) == 0) {
        const QString name = store_.Get(setting::Skin).trimmed();
        if (name.isEmpty()) return; // no skin chosen: the background stays as it is
        // White shows around a picture smaller than the window.
        currentColour_ = Qt::white;
        ShowPicture(name);
        return;
    }
    currentColour_ = FromBgr(store_.Get(setting::Couleur));
    currentPicture_.clear();
    picture_ = QPixmap();
    Paint();
}

bool Skins::BackgroundRightClick(const QPoint& globalPos) {
    // Colour mode has no skins menu.
    if (store_.Get(setting::EtatColor) == 1) return false;
    const QStringList names = SkinNames(programDir_);
    // Filled before the empty check, so entries from an earlier, fuller folder are cleared too.
    pop_.FillSkins(names, store_.Get(setting::Skin).trimmed());
    if (names.isEmpty()) return false;
    menus_.Popup(*pop_.MnuSkins, globalPos);
    return true;
}

void Skins::ChooseSkin(const QString& caption) {
    store_.Save(setting::Skin, caption);
    ShowPicture(caption.trimmed());
}

bool Skins::ShowPicture(const QString& name) {
    // A skin deleted or damaged since it was chosen leaves the plain background, not garbage;
    // a stored name that would leave the skins folder, or names no regular file, too.
    const QImage image = ReadSkinPicture(programDir_, name);
    // Cleared on failure, so CurrentPicture reports no picture.
    currentPicture_ = image.isNull() ? QString() : SkinPath(programDir_, name);
    picture_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    Paint();
    return !image.isNull();
}

void Skins::Paint() {
    if (window_) SetWindowBackground(window_, currentColour_, picture_);
}

} // namespace sv
