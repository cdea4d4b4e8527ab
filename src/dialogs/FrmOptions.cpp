/*
 * Builds a frameless, fixed-size options dialog, fills it from the settings store and the current
 * GameOptions, and saves it back when OK is pressed. The radio handlers keep the chosen indices in
 * gridSizeIndex_, transparencyIndex_ and backgroundIndex_, and btnOK_Click writes those indices
 * and the boxes to the store. Chosen() turns the controls into GameOptions, including auto-create,
 * which is never saved to the store. The handlers are connected before Load, so the checks Load
 * sets also fill those index fields.
 */
#include "dialogs/FrmOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>

#include "controls/BgrColor.h"
#include "controls/DialogFrame.h"
#include "controls/DrawnIcon.h"
#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "language/UiTextQt.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"
#include "shell/Dialogs.h"
#include "shell/WindowServices.h"

namespace sv {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 528;
constexpr int kTitleHeight = 26;
constexpr int kLeft = 12;
constexpr int kColumnWidth = 220;
// The right column starts at 12 + 220 + 12 = 244 and is 480 - 244 - 12 = 224 wide.
constexpr int kRightColumn = kLeft + kColumnWidth + 12;
constexpr int kRightWidth = kWidth - kRightColumn - 12;

// A small grid with a few cells filled in: the dialog's picture.
QPixmap DrawGridPicture() {
    QPixmap pm(44, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x2B, 0x4F, 0x86);
    p.setPen(QPen(outline, 1.5));
    p.setBrush(Qt::white);
    // The 40-pixel square is split into thirds at 15.33 and 28.67, where the lines below are
    // drawn.
    p.drawRoundedRect(QRectF(2, 2, 40, 40), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD5, 0xE6, 0xFA));
    for (const QPoint cell : {QPoint(0, 0), QPoint(2, 1), QPoint(1, 2)})
        p.drawRect(QRectF(3 + cell.x() * 12.67, 3 + cell.y() * 12.67, 12.67, 12.67));
    p.setPen(QPen(outline, 1));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(2 + i * 13.33, 2), QPointF(2 + i * 13.33, 42));
        p.drawLine(QPointF(2, 2 + i * 13.33), QPointF(42, 2 + i * 13.33));
    }
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QColor(0xC0, 0x20, 0x20));
    // "5" goes in the top-left cell and "3" in the third column of the second row.
    p.drawText(QRectF(2, 2, 13.33, 13.33), Qt::AlignCenter, QStringLiteral("5"));
    p.setPen(QColor(0x20, 0x40, 0xC0));
    p.drawText(QRectF(28.67, 15.33, 13.33, 13.33), Qt::AlignCenter, QStringLiteral("3"));
    return pm;
}

// A green tick, for the OK button that carries no text.
QIcon DrawTick() {
    return DrawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(0x1E, 0x8C, 0x3A), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        p.drawPath(tick);
    });
}

Panel3D* MakeFrame(QWidget* parent, const char* name, const QRect& place) {
    auto* frame = new Panel3D(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place);
    frame->SetBevel(Panel3D::Bevel::Inset);
    frame->SetBold(true);
    // Each frame has an inset bevel and a bold caption centred at its top.
    frame->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return frame;
}

QRadioButton* MakeOption(QWidget* frame, const QString& name, int x, int y, int width) {
    auto* option = new QRadioButton(frame);
    option->setObjectName(name);
    option->setGeometry(x, y, width, 22);
    return option;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, int y) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    // Checks start at x 16 and span 480 - 24 - 8 = 448 pixels.
    box->setGeometry(kLeft + 4, y, kWidth - 2 * kLeft - 8, 22);
    return box;
}

} // namespace

GameOptions StoredGameOptions(const SettingsStore& store) {
    GameOptions stored;
    // Auto-create is not read here, so it keeps the value GameOptions starts with.
    stored.allowGuessing = store.Get(setting::AideResol);
    stored.rightClickHelp = store.Get(setting::AideButton);
    stored.askBeforeAbandon = store.Get(setting::AskAbandon);
    stored.blockSize = store.Get(setting::Griller) != 0 ? 4 : 3;
    const int hints = store.Get(setting::IndicesDetailles);
    // 1 means detailed hints and 2 progressive ones; every other stored value means plain hints.
    stored.hintStyle = hints == 1   ? HintStyle::Detailed
                       : hints == 2 ? HintStyle::Progressive
                                    : HintStyle::Plain;
    stored.autoCleanNotes = store.Get(setting::NotesAutoClean);
    return stored;
}

FrmOptions::FrmOptions(QWidget* mainWindow, const GameOptions& current, SettingsStore& store,
                       Dialogs& dialogs)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow),
      current_(current), store_(store), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FrmOptions"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    // The controls must exist before ConnectControls links them.
    BuildControls();
    // The handlers are on before the controls are set, so loading runs them too.
    ConnectControls();
    Load();
}

void FrmOptions::BuildControls() {
    const DialogFrame frame = AddDialogFrame(this, kTitleHeight);
    MeHaut_ = frame.title;
    Quitter_ = frame.close;

    // y starts at 38. Both columns end at 38 + 152 = 190: the grid-size frame (58 tall) and the
    // transparency frame (84 tall, 10 below it) on the left, and the colour frame (152 tall) on
    // the right.
    int y = kTitleHeight + 12;
    Frame1_ = MakeFrame(this, "Frame1", QRect(kLeft, y, kColumnWidth, 58));
    OptGridSize_[0] = MakeOption(Frame1_, QStringLiteral("OptGridSize0"), 24, 26, 90);
    OptGridSize_[1] = MakeOption(Frame1_, QStringLiteral("OptGridSize1"), 120, 26, 90);
    OptGridSize_[0]->setText(QStringLiteral("3 x 3"));
    OptGridSize_[1]->setText(QStringLiteral("4 x 4"));

    Transparence_ = MakeFrame(this, "Transparence", QRect(kLeft, y + 68, kColumnWidth, 84));
    const char* const transparencies[] = {"Pas de transparence", "25 %", "50 %", "75 %"};
    for (int i = 0; i < 4; ++i) {
        // "Pas de transparence" across the frame, the three levels side by side below it.
        OptTransp_[i] = i == 0
                            ? MakeOption(Transparence_, QStringLiteral("OptTransp0"), 24, 26, 180)
                            : MakeOption(Transparence_, QStringLiteral("OptTransp%1").arg(i),
                                         24 + (i - 1) * 64, 52, 62);
        OptTransp_[i]->setText(QString::fromUtf8(transparencies[i]));
    }

    FrmColor_ = MakeFrame(this, "FrmColor", QRect(kRightColumn, y, kRightWidth, 152));
    OptColor_[0] = MakeOption(FrmColor_, QStringLiteral("OptColor0"), 16, 26, kRightWidth - 32);
    OptColor_[1] = MakeOption(FrmColor_, QStringLiteral("OptColor1"), 16, 52, kRightWidth - 32);
    BCouleur_ = new isButton(FrmColor_);
    BCouleur_->setObjectName(QStringLiteral("BCouleur"));
    // The colour swatch button is 224 - 72 = 152 wide, centred in the colour frame under its two
    // options.
    BCouleur_->setGeometry(36, 84, kRightWidth - 72, 48);

    // The checks start at 204 and go down in steps of 26; the last one is at 438 and ends at 460,
    // above the picture at 472 and the OK button at 476.
    y += 166;
    chkGeussing_ = MakeCheck(this, "chkGeussing", y);
    chkRightClick_ = MakeCheck(this, "chkRightClick", y + 26);
    TVisible_ = MakeCheck(this, "TVisible", y + 52);
    TVisible_->setText(QStringLiteral("Toujours visible"));
    // Out of sight in the original layout; here with the others, so it can be reached.
    chkAutoCreate_ = MakeCheck(this, "chkAutoCreate", y + 78);
    chkAskAbandon_ = MakeCheck(this, "chkAskAbandon", y + 104);
    chkResumeKept_ = MakeCheck(this, "chkResumeKept", y + 130);
    chkDetailedHints_ = MakeCheck(this, "chkDetailedHints", y + 156);
    // The second choice of the same option, set in under it.
    chkProgressiveHints_ = MakeCheck(this, "chkProgressiveHints", y + 182);
    // Only the left edge moves, 24 pixels right, so the box ends where the others do.
    chkProgressiveHints_->setGeometry(chkProgressiveHints_->geometry().adjusted(24, 0, 0, 0));
    chkAutoCleanNotes_ = MakeCheck(this, "chkAutoCleanNotes", y + 208);
    chkLitEqualSymbols_ = MakeCheck(this, "chkLitEqualSymbols", y + 234);

    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setPixmap(DrawGridPicture());
    Image1_->setGeometry(kLeft + 4, kHeight - 56, 44, 44);

    btnOK_ = new isButton(this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setGeometry(kWidth - kLeft - 110, kHeight - 52, 110, 38);
    btnOK_->SetIcon(DrawTick());
    btnOK_->setToolTip(QStringLiteral("OK"));
}

void FrmOptions::ConnectControls() {
    connect(btnOK_, &isButton::Click, this, &FrmOptions::btnOK_Click);
    connect(BCouleur_, &isButton::Click, this, &FrmOptions::BCouleur_Click);
    // A radio emits toggled both when it is checked and when it is unchecked, so only the newly
    // checked one calls its handler with its index.
    auto onSelected = [this](QRadioButton* option, void (FrmOptions::*handler)(int), int index) {
        connect(option, &QRadioButton::toggled, this, [this, handler, index](bool selected) {
            if (selected) (this->*handler)(index);
        });
    };
    for (int i = 0; i < 2; ++i) onSelected(OptGridSize_[i], &FrmOptions::OptGridSize_Click, i);
    for (int i = 0; i < 4; ++i) onSelected(OptTransp_[i], &FrmOptions::OptTransp_Click, i);
    for (int i = 0; i < 2; ++i) onSelected(OptColor_[i], &FrmOptions::OptColor_Click, i);
    // Progressive hints can only be picked while detailed hints are on.
    connect(chkDetailedHints_, &QCheckBox::toggled, chkProgressiveHints_, &QWidget::setEnabled);
}

void FrmOptions::Load() {
    // Stay-on-top, the main window's icon and a place centred over it.
    RendreVisible(this, store_);
    PlaceOverMainWindow(this, mainWindow_);
    // Checking the option runs OptGridSize_Click, which sets gridSizeIndex_ for btnOK_Click.
    OptGridSize_[store_.Get(setting::Griller) == 0 ? 0 : 1]->setChecked(true);
    chkAutoCreate_->setChecked(current_.autoCreate);
    // Grid size, guessing and right-click help come from the store, but auto-create, hint style
    // and note cleaning come from current_.
    chkDetailedHints_->setChecked(current_.hintStyle != HintStyle::Plain);
    chkProgressiveHints_->setChecked(current_.hintStyle == HintStyle::Progressive);
    // setChecked emits no toggled when the state does not change, so the enabled state is set here
    // as well.
    chkProgressiveHints_->setEnabled(chkDetailedHints_->isChecked());

    const QString title = Ui(Text::OptionsTitle);
    MeHaut_->SetCaption(title);
    setWindowTitle(title);
    Frame1_->SetCaption(Ui(Text::GridSize));
    chkGeussing_->setText(Ui(Text::UseGuessing));
    chkRightClick_->setText(Ui(Text::UseRightClickHelp));
    chkAutoCreate_->setText(Ui(Text::AutoCreate));
    chkAskAbandon_->setText(Ui(Text::AskBeforeAbandon));
    chkResumeKept_->setText(Ui(Text::ResumeAtStart));
    chkDetailedHints_->setText(Ui(Text::DetailedHints));
    chkProgressiveHints_->setText(Ui(Text::ProgressiveHints));
    chkAutoCleanNotes_->setText(Ui(Text::AutoCleanNotes));
    chkLitEqualSymbols_->setText(Ui(Text::LitEqualSymbols));
    Transparence_->SetCaption(Ui(Text::Transparency));
    FrmColor_->SetCaption(Ui(Text::Background));
    OptColor_[0]->setText(Ui(Text::BackgroundPicture));
    OptColor_[1]->setText(Ui(Text::Colour));
    Quitter_->setToolTip(Ui(Text::Close));

    // A stored value the program never writes would name no option: no transparency, and
    // the colour for any background mode but the picture's (as the main window shows it).
    const int transparency = store_.Get(setting::Transparence);
    OptTransp_[transparency >= 0 && transparency <= 3 ? transparency : 0]->setChecked(true);
    const int background = store_.Get(setting::EtatColor) == 0 ? 0 : 1;
    OptColor_[background]->setChecked(true);
    backgroundIndex_ = background;
    BCouleur_->setEnabled(backgroundIndex_ != 0);

    chkGeussing_->setChecked(store_.Get(setting::AideResol));
    chkRightClick_->setChecked(store_.Get(setting::AideButton));
    TVisible_->setChecked(store_.Get(setting::Visible));
    chkAskAbandon_->setChecked(store_.Get(setting::AskAbandon));
    chkResumeKept_->setChecked(store_.Get(setting::ResumeKept));
    chkAutoCleanNotes_->setChecked(current_.autoCleanNotes);
    chkLitEqualSymbols_->setChecked(store_.Get(setting::LitEqualSymbols));
    ShowSwatch(FromBgr(store_.Get(setting::Couleur)));

    // The dialog takes the stored transparency, as the main window does.
    ApplyTransparency(this, store_);
}

GameOptions FrmOptions::Chosen() const {
    GameOptions chosen;
    chosen.allowGuessing = chkGeussing_->isChecked();
    chosen.rightClickHelp = chkRightClick_->isChecked();
    chosen.autoCreate = chkAutoCreate_->isChecked();
    chosen.askBeforeAbandon = chkAskAbandon_->isChecked();
    chosen.hintStyle = !chkDetailedHints_->isChecked()     ? HintStyle::Plain
                       : chkProgressiveHints_->isChecked() ? HintStyle::Progressive
                                                           : HintStyle::Detailed;
    chosen.autoCleanNotes = chkAutoCleanNotes_->isChecked();
    // Until OK is pressed the size stays at current_.blockSize, so a cancelled dialog keeps the
    // board as it was.
    chosen.blockSize = accepted_ ? (OptGridSize_[1]->isChecked() ? 4 : 3) : current_.blockSize;
    return chosen;
}

void FrmOptions::OptGridSize_Click(int index) {
    gridSizeIndex_ = index;
}

void FrmOptions::OptTransp_Click(int index) {
    transparencyIndex_ = index;
}

void FrmOptions::OptColor_Click(int index) {
    backgroundIndex_ = index;
    BCouleur_->setEnabled(index != 0);
}

void FrmOptions::BCouleur_Click() {
    // A cancelled colour dialog returns nothing and leaves the swatch as it was.
    if (const std::optional<QColor> chosen = dialogs_.Colour(this, swatch_)) ShowSwatch(*chosen);
}

void FrmOptions::ShowSwatch(const QColor& colour) {
    swatch_ = colour;
    BCouleur_->SetBackColor(colour);
}

void FrmOptions::btnOK_Click() {
    // The saved indices are the ones the radio handlers kept, not values read back from the
    // buttons.
    store_.Save(setting::Griller, gridSizeIndex_);
    store_.Save(setting::AideResol, chkGeussing_->isChecked());
    store_.Save(setting::AideButton, chkRightClick_->isChecked());
    store_.Save(setting::Transparence, transparencyIndex_);
    store_.Save(setting::Visible, TVisible_->isChecked());
    store_.Save(setting::AskAbandon, chkAskAbandon_->isChecked());
    store_.Save(setting::ResumeKept, chkResumeKept_->isChecked());
    store_.Save(setting::EtatColor, backgroundIndex_);
    store_.Save(setting::Couleur, ToBgr(swatch_));
    // The hint style is saved through Chosen(), which counts progressive hints only when detailed
    // hints are on.
    store_.Save(setting::IndicesDetailles, static_cast<int>(Chosen().hintStyle));
    store_.Save(setting::NotesAutoClean, chkAutoCleanNotes_->isChecked());
    store_.Save(setting::LitEqualSymbols, chkLitEqualSymbols_->isChecked());
    // The newly saved transparency is applied while the dialog is still shown.
    ApplyTransparency(this, store_);
    // accepted_ is set before accept(), so Chosen() called after the dialog closes reads the grid
    // size from the radios.
    accepted_ = true;
    accept();
}

} // namespace sv
