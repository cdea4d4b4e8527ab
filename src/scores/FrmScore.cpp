/*
 * Builds the modal, borderless scores dialog: a drawn gold cup on the left and a scrolling
 * plain-text list on the right, under the title panel from AddDialogFrame. The constructor lays
 * out the widgets, then calls PrepareOverMainWindow, sets the caption and loads the list last, so
 * Score_ exists before LireScore fills it. scoreText_ keeps the list with CR LF line ends for
 * ScoreText, while the label shows it with LF only.
 */
#include "scores/FrmScore.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include "controls/DialogFrame.h"
#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "language/UiTextQt.h"
#include "scores/Scores.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"

namespace sv {

namespace {

// The scroll area fills what the title and 12-pixel margins leave: 360 - 84 = 276 wide, 420 - 26 -
// 24 = 370 high.
constexpr int kWidth = 360;
constexpr int kHeight = 420;
constexpr int kTitleHeight = 26;

// A small gold cup beside the list.
QPixmap DrawCup() {
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gold(0, 0, 48, 0);
    gold.setColorAt(0, QColor(0xF9, 0xD9, 0x6B));
    gold.setColorAt(0.5, QColor(0xE8, 0xB0, 0x22));
    gold.setColorAt(1, QColor(0xB8, 0x82, 0x10));
    p.setPen(QPen(QColor(0x8A, 0x60, 0x08), 1.2));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(12, 6);
    cup.lineTo(36, 6);
    cup.cubicTo(36, 24, 30, 30, 24, 30);
    cup.cubicTo(18, 30, 12, 24, 12, 6);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // Qt angles are sixteenths of a degree: starting at 90 with a 180 span draws the left half
    // circle, and starting at -90 draws the right one.
    p.drawArc(QRectF(4, 9, 12, 12), 90 * 16, 180 * 16);
    p.drawArc(QRectF(32, 9, 12, 12), -90 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawRect(QRectF(21, 30, 6, 8));
    p.drawRoundedRect(QRectF(14, 38, 20, 6), 2, 2);
    return pm;
}

} // namespace

FrmScore::FrmScore(QWidget* mainWindow, const SettingsStore& store, const QString& scoreFolder,
                   int level, const QString& levelCaption)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmScore"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    const DialogFrame frame = AddDialogFrame(this, kTitleHeight);
    // Title reads its caption from this panel.
    MeHaut_ = frame.title;
    auto* quitter = frame.close;

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(DrawCup());
    image1->setGeometry(12, kTitleHeight + 12, 48, 48);

    auto* scroll = new QScrollArea(this);
    scroll->setGeometry(72, kTitleHeight + 12, kWidth - 84, kHeight - kTitleHeight - 24);
    scroll->setWidgetResizable(true);
    // Created without a parent; setWidget below gives it to the scroll area.
    Score_ = new QLabel;
    Score_->setObjectName(QStringLiteral("Score"));
    Score_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Score_->setMargin(6);
    // A fixed-pitch face keeps the times and names in columns.
    Score_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Score_->setTextFormat(Qt::PlainText);
    Score_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without auto fill the white Window colour would not be painted behind the text.
    Score_->setAutoFillBackground(true);
    QPalette pal = Score_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Score_->setPalette(pal);
    scroll->setWidget(Score_);

    // Load: stay-on-top, place over the main window, its icon and transparency; then the texts
    // and the list.
    PrepareOverMainWindow(this, mainWindow, store);
    const QString title = Ui(Text::Scores) + QStringLiteral(" (") + levelCaption + ')';
    MeHaut_->SetCaption(title);
    setWindowTitle(title);
    quitter->setToolTip(Ui(Text::Close));
    LireScore(scoreFolder, level);
}

QString FrmScore::Title() const {
    return MeHaut_->Caption();
}

QString FrmScore::ScoreText() const {
    return scoreText_;
}

void FrmScore::LireScore(const QString& scoreFolder, int level) {
    // Qualified with sv:: because the member of the same name would otherwise hide the free
    // function.
    scoreText_ = sv::LireScore(scoreFolder, level);
    QString shown = scoreText_;
    // Only the shown copy loses its CR characters.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Score_->setText(shown);
}

} // namespace sv
