#include "window/frmPop.h"

#include <exception>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <tasknook/ImTasknook.h>

#include "controls/DrawnIcon.h"
#include "language/UiTextQt.h"
#include "window/Skins.h"

namespace sv {

namespace {

// An action's caption shows "&" as a shortcut mark; names from the disk are shown as they are.
QString Literal(QString caption) {
    return caption.replace('&', QStringLiteral("&&"));
}

enum class TrayPicture { Reafficher, Aide, Quitter, Site };

// The four small pictures of the tray menu, drawn here so the program ships no image files
// for them and they stay sharp at any scale.
QIcon DrawPicture(TrayPicture which) {
    return DrawnIcon([which](QPainter& p) {
        switch (which) {
        case TrayPicture::Reafficher: // a window with a blue title bar
            p.setPen(QPen(QColor(0x2B, 0x4F, 0x86), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x3C, 0x7F, 0xD6));
            p.drawRect(QRectF(2, 3, 12, 3));
            break;
        case TrayPicture::Aide: // a question mark on a blue disc, rimmed to show on a highlight
            p.setPen(QPen(QColor(0x1A, 0x4C, 0x8F), 1));
            p.setBrush(QColor(0x2F, 0x7B, 0xD9));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setPen(Qt::white);
            p.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
            p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
        case TrayPicture::Quitter: // a white cross on a red disc
            p.setPen(QPen(QColor(0x9A, 0x22, 0x1A), 1));
            p.setBrush(QColor(0xD9, 0x3A, 0x2F));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
            break;
        case TrayPicture::Site: { // a globe
            p.setBrush(QColor(0x4C, 0xA8, 0xE0));
            p.setPen(QPen(QColor(0x1E, 0x5E, 0x96), 1));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(5, 1.5, 6, 13));
            p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
            p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
            break;
        }
        }
    });
}

// Plain menus (before the drawn menus are on, or after they switched themselves off) still show
// each entry's picture: the one whose key equals the caption.
void ShowPicturesInPlainMenus(frmPop& pop) {
    for (QMenu* menu : pop.findChildren<QMenu*>())
        for (QAction* action : menu->actions()) {
            const QIcon icon = pop.PictureFor(action->text());
            if (!icon.isNull()) action->setIcon(icon);
        }
}

} // namespace

frmPop::frmPop(MenuInstaller installGraphicalMenus, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPop"));
    BuildMenus();
    Load(installGraphicalMenus);
}

void frmPop::InstallTasknook(frmPop& pop) {
    pop.ImTasknook1 = new tasknook::ImTasknook(&pop);
    pop.ImTasknook1->ImageList(pop.I);
    pop.ImTasknook1->Form(&pop);
    try {
        pop.ImTasknook1->Init();
    } catch (const std::exception&) {
        // The menus stay plain, with their pictures; the game goes on.
    }
}

void frmPop::BuildMenus() {
    mnuLevel = new QMenu(this);
    for (int i = 0; i < kLevelCount; ++i) {
        mnuLev[i] = mnuLevel->addAction(QString::fromLatin1(kLevelKeys[i]));
        connect(mnuLev[i], &QAction::triggered, this, [this, i] { mnuLev_Click(i); });
    }

    mnuPopup = new QMenu(this);
    // "0" (an empty cell) first, then every symbol.
    const std::string symbols = "0" + std::string(kAllSymbols);
    for (int k = 0; k < static_cast<int>(symbols.size()); ++k) {
        Popup[k] = mnuPopup->addAction(QString(QChar::fromLatin1(symbols[k])));
        Popup[k]->setCheckable(true);
        connect(Popup[k], &QAction::triggered, this, [this, k] { Popup_Click(k); });
    }

    mnuBoard = new QMenu(this);
    mnuUndo = mnuBoard->addAction(QStringLiteral("Undo"));
    mnuRedo = mnuBoard->addAction(QStringLiteral("Redo"));
    mnuBoard->addSeparator();
    mnuNotesMode = mnuBoard->addAction(QStringLiteral("Notes"));
    mnuNotesMode->setCheckable(true);
    mnuFillNotes = mnuBoard->addAction(QStringLiteral("Fill notes"));
    mnuClearNotes = mnuBoard->addAction(QStringLiteral("Clear notes"));
    mnuBoard->addSeparator();
    mnuPause = mnuBoard->addAction(QStringLiteral("Pause"));
    mnuPause->setCheckable(true);
    connect(mnuUndo, &QAction::triggered, this, &frmPop::mnuUndoClicked);
    connect(mnuRedo, &QAction::triggered, this, &frmPop::mnuRedoClicked);
    connect(mnuNotesMode, &QAction::triggered, this, &frmPop::mnuNotesModeClicked);
    connect(mnuFillNotes, &QAction::triggered, this, &frmPop::mnuFillNotesClicked);
    connect(mnuClearNotes, &QAction::triggered, this, &frmPop::mnuClearNotesClicked);
    connect(mnuPause, &QAction::triggered, this, &frmPop::mnuPauseClicked);

    mnuPrint = new QMenu(this);
    mnuPrintThis = mnuPrint->addAction(QStringLiteral("This Puzzle"));
    mnuPrintBook = mnuPrint->addAction(QStringLiteral("Print more puzzles"));
    connect(mnuPrintThis, &QAction::triggered, this, &frmPop::mnuPrintThisClicked);
    connect(mnuPrintBook, &QAction::triggered, this, &frmPop::mnuPrintBookClicked);

    MnuSkins = new QMenu(this);
    skins << MnuSkins->addAction(QString());
    connect(skins[0], &QAction::triggered, this,
            [this] { emit skinsClicked(skins[0]->data().toString()); });

    mnuTasknook = new QMenu(this);
    Reafficher = mnuTasknook->addAction(QString());
    mnuAide = mnuTasknook->addAction(QStringLiteral("Afficher l'aide"));
    mnuTasknook->addSeparator();
    Site = mnuTasknook->addAction(QString());
    mnuTasknook->addSeparator();
    Quitter = mnuTasknook->addAction(QStringLiteral("Quitter"));
    connect(Reafficher, &QAction::triggered, this, &frmPop::ReafficherClicked);
    connect(mnuAide, &QAction::triggered, this, &frmPop::mnuAideClicked);
    connect(Site, &QAction::triggered, this, &frmPop::SiteClicked);
    connect(Quitter, &QAction::triggered, this, &frmPop::QuitterClicked);
}

void frmPop::Load(const MenuInstaller& installGraphicalMenus) {
    const QString title = QString::fromLatin1(kProgramTitle);
    // The pictures are keyed by the captions, so they follow a language file's wording.
    Reafficher->setText(Ui(Text::ShowAgain) + ' ' + title);
    I.Add(DrawPicture(TrayPicture::Reafficher), Reafficher->text());
    mnuAide->setText(Ui(Text::HelpOf) + ' ' + title);
    I.Add(DrawPicture(TrayPicture::Aide), mnuAide->text());
    Quitter->setText(Ui(Text::Quit) + ' ' + title);
    I.Add(DrawPicture(TrayPicture::Quitter), Quitter->text());
    Site->setText(Ui(Text::AuthorSite));
    I.Add(DrawPicture(TrayPicture::Site), Site->text());
    ShowPicturesInPlainMenus(*this);
    if (installGraphicalMenus) installGraphicalMenus(*this);
    mnuPrintThis->setText(Ui(Text::PrintThisPuzzle));
    // The keys as every desktop writes them; the drawn menus show what follows the tab on the
    // right.
    mnuUndo->setText(Ui(Text::Undo) + QStringLiteral("\tCtrl+Z"));
    mnuRedo->setText(Ui(Text::Redo) + QStringLiteral("\tCtrl+Y"));
    mnuNotesMode->setText(Ui(Text::NotesMode) + QStringLiteral("\tN"));
    mnuFillNotes->setText(Ui(Text::FillNotes) + QStringLiteral("\tCtrl+Maj+N"));
    mnuClearNotes->setText(Ui(Text::ClearNotes) + QStringLiteral("\tCtrl+Maj+E"));
    mnuPause->setText(Ui(Text::Pause) + QStringLiteral("\tCtrl+P"));
    mnuPrintBook->setText(Ui(Text::PrintMorePuzzles));
}

QIcon frmPop::PictureFor(const QString& caption) const {
    const int index = I.KeyIndex(caption);
    return index > 0 ? I.Icon(index) : QIcon();
}

void frmPop::mnuLev_Click(int level) {
    emit mnuLevClicked(level);
}

void frmPop::mnuSaveFile_Click() {
    emit mnuSaveFileClicked();
}

void frmPop::ResetPopup() {
    for (int k = 0; k < 17; ++k) SetPopupEntry(k, k == 0, false);
}

void frmPop::SetPopupEntry(int k, bool visible, bool checked) {
    if (k < 0 || k >= 17) return;
    Popup[k]->setVisible(visible);
    Popup[k]->setChecked(checked);
    popupChecked_[k] = checked;
}

bool frmPop::PopupEntryVisible(int k) const {
    return k >= 0 && k < 17 && Popup[k]->isVisible();
}

bool frmPop::PopupEntryChecked(int k) const {
    return k >= 0 && k < 17 && popupChecked_[k];
}

void frmPop::Popup_Click(int k) {
    if (k < 0 || k >= 17) return;
    // Choosing a checkable entry flips its mark before we hear of it; what counts is the mark
    // it carried when the menu opened.
    const bool wasChecked = popupChecked_[k];
    Popup[k]->setChecked(wasChecked);
    emit PopupClicked(k, wasChecked);
}

void frmPop::FillSkins(const QStringList& names, const QString& current) {
    while (skins.size() > 1) delete skins.takeLast();
    const QStringList captions = SkinCaptions(names);
    auto show = [&](QAction* entry, qsizetype n) {
        entry->setText(Literal(captions[n]));
        entry->setData(names[n]);
        entry->setCheckable(true);
        entry->setChecked(names[n] == current);
    };
    skins[0]->setVisible(!names.isEmpty());
    if (names.isEmpty()) {
        skins[0]->setText(QString());
        skins[0]->setData(QString());
        skins[0]->setChecked(false);
    } else {
        show(skins[0], 0);
    }
    for (qsizetype n = 1; n < names.size(); ++n) {
        QAction* entry = MnuSkins->addAction(QString());
        show(entry, n);
        connect(entry, &QAction::triggered, this,
                [this, entry] { emit skinsClicked(entry->data().toString()); });
        skins << entry;
    }
}

} // namespace sv
