#include "dialogs/frmHelp.h"

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTextBrowser>
#include <QWheelEvent>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "dialogs/RtfTextDocument.h"
#include "files/ProgramFiles.h"
#include "files/FileSystem.h"
#include "language/RtfReader.h"
#include "language/UiTextQt.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"
#include "shell/Dialogs.h"
#include "shell/WindowServices.h"

namespace sv {

namespace {

constexpr int kTitleHeight = 26;
constexpr int kMargin = 6;
// The window takes the main window's size, so it covers the hidden main window exactly, but
// never less than this.
constexpr QSize kMinimumSize(520, 400);
constexpr QSize kSizeWithoutMainWindow(640, 560);
// The shipped help is some tens of kilobytes; a file past this is no help document.
constexpr qint64 kMaxHelpFileBytes = 8 << 20;

// A white question mark on a blue disc, at the title strip's left.
QPixmap DrawHelpPicture() {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xE8, 0xF0, 0xFF), 1));
    p.setBrush(QColor(0x3A, 0x7B, 0xD5));
    p.drawEllipse(QRectF(0.5, 0.5, 17, 17));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace

QString HelpFilePath(const QString& programDir) {
    QString path = programDir;
    if (!path.endsWith('/') && !path.endsWith('\\')) path += '/';
    return path + QString::fromLatin1(kHelpFileName);
}

frmHelp::frmHelp(QWidget* mainWindow, const SettingsStore& store, Dialogs& dialogs,
                 const QString& programDir)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setModal(true);
    setMinimumSize(kMinimumSize);

    frame_ = AddDialogFrame(this, kTitleHeight);

    auto* image1 = new QLabel(frame_.title);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(DrawHelpPicture());
    image1->setGeometry(5, (kTitleHeight - 18) / 2, 18, 18);
    // Presses on the picture drag the window like the rest of the strip.
    image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    rtbHelp_ = new QTextBrowser(this);
    rtbHelp_->setObjectName(QStringLiteral("rtbHelp"));
    // Only shown: nothing typed here could be saved, and links are not followed.
    rtbHelp_->setReadOnly(true);
    rtbHelp_->setOpenLinks(false);
    rtbHelp_->document()->setDocumentMargin(14);
    QPalette pal = rtbHelp_->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
    rtbHelp_->setPalette(pal);
    // Zooming goes through our own layout (the runs carry their own sizes).
    rtbHelp_->installEventFilter(this);
    rtbHelp_->viewport()->installEventFilter(this);
    // The keys (Page Down, Home, End) read the help from the first moment.
    setFocusProxy(rtbHelp_);

    // A borderless window has no frame to pull: the corner grip resizes it.
    grip_ = new QSizeGrip(this);
    resize(mainWindow ? mainWindow->frameGeometry().size().expandedTo(kMinimumSize)
                      : kSizeWithoutMainWindow);

    // Load: stay-on-top and the main window's icon, the texts, the place, the transparency,
    // then the document.
    RendreVisible(this, store);
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    const QString title = Ui(Text::HelpOf) + ' ' + ProgramTitle();
    frame_.title->SetCaption(title);
    setWindowTitle(title);
    frame_.close->setToolTip(Ui(Text::Close));
    if (mainWindow) move(mainWindow->frameGeometry().topLeft());
    ApplyTransparency(this, store);
    if (!LoadDocument(HelpFilePath(ShippedFolder(programDir)))) {
        rtbHelp_->clear();
        dialogs.Message(this, Ui(Text::HelpFileInvalid), ProgramTitle(), MessageIcon::Information);
    }
}

QString frmHelp::Title() const {
    return frame_.title->Caption();
}

void frmHelp::resizeEvent(QResizeEvent*) {
    const int w = width();
    const int h = height();
    frame_.Place(w, h, kTitleHeight);
    rtbHelp_->setGeometry(kMargin, kTitleHeight + kMargin, w - 2 * kMargin,
                          h - kTitleHeight - 2 * kMargin - 8);
    const QSize grip = grip_->sizeHint();
    grip_->setGeometry(w - grip.width(), h - grip.height(), grip.width(), grip.height());
    grip_->raise();
}

bool frmHelp::LoadDocument(const QString& path) {
    // A folder, a device or a pipe by that name is no help file, and reading one could block:
    // the read refuses them, and never waits even on a path swapped meanwhile.
    const FileRead read = ReadRegularFile(QFile::encodeName(path).toStdString(),
                                          static_cast<std::size_t>(kMaxHelpFileBytes));
    if (!read.ok()) return false;
    const std::string_view rtf = read.content;
    if (!LooksLikeRtf(rtf)) return false;
    document_ = ReadRtf(rtf);
    FillTextDocument(*rtbHelp_->document(), document_, textScale_);
    rtbHelp_->moveCursor(QTextCursor::Start); // open at the top, not where filling ended
    return true;
}

void frmHelp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    rtbHelp_->setFocus();
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event) {
    constexpr double kStep = 1.15;
    if (watched == rtbHelp_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier)) return false;
        const int notches = wheel->angleDelta().y() / 120;
        if (notches != 0) SetTextScale(textScale_ * std::pow(kStep, notches));
        return true;
    }
    if (watched == rtbHelp_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->modifiers().testFlag(Qt::ControlModifier)) return false;
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            SetTextScale(textScale_ * kStep);
            return true;
        case Qt::Key_Minus:
            SetTextScale(textScale_ / kStep);
            return true;
        case Qt::Key_0:
            SetTextScale(1.0);
            return true;
        default:
            return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmHelp::SetTextScale(double scale) {
    scale = std::clamp(scale, 0.5, 3.0);
    if (scale == textScale_ || document_.paragraphs.empty()) return;
    // Keep the reading place: the same share of the document stays at the top.
    QScrollBar* bar = rtbHelp_->verticalScrollBar();
    const double place = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
    textScale_ = scale;
    FillTextDocument(*rtbHelp_->document(), document_, textScale_);
    bar->setValue(qRound(place * bar->maximum()));
}

void ShowHelp(QWidget* mainWindow, const SettingsStore& store, Dialogs& dialogs,
              const QString& programDir) {
    frmHelp help(mainWindow, store, dialogs, programDir);
    dialogs.RunModal(help);
}

} // namespace sv
