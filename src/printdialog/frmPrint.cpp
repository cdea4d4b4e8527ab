/*
 * Builds the book print dialog and runs its buttons against the shared PrintSession. The
 * constructor places every control at fixed pixel positions, then Load fills them from the job's
 * last page count and grids per page and from the settings store. The level check boxes feed
 * levelSelection_, a string of ticked level digits that also decides whether the random-order box
 * can be used. The print button turns whatever was typed into counts the layout accepts, stores
 * them and the per-page levels in the job, and calls PrintBookNow. The show-name and random boxes
 * save to the settings at each click.
 */
#include "printdialog/frmPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "controls/DialogFrame.h"
#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "creator/Creator.h"
#include "language/UiTextQt.h"
#include "printdialog/PrintCommands.h"
#include "printing/PageLevels.h"
#include "printing/PrintChoices.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "settings/SettingsStore.h"
#include "settings/WindowPreferences.h"
#include "shell/Dialogs.h"
#include "shell/WindowServices.h"
#include "solver/Sudoku.h"

namespace sv {

namespace {

// The right column starts 16 px after the level frame (12 + 196 = 208) and ends at 224 + 194 =
// 418, leaving the same 12 px margin as on the left of the 430 px dialog.
constexpr int kWidth = 430;
constexpr int kHeight = 336;
// Height of the frame's title strip; the level frame and the picture are placed this far down plus
// their own gap.
constexpr int kTitleHeight = 26;
constexpr int kRightColumn = 224;
constexpr int kRightWidth = 194;

// A small printer with a sheet of grid paper coming out of it.
QPixmap DrawPrinter() {
    // Drawn at run time at 56 x 56, the size Image1_ is given, on a transparent background so the
    // dialog shows around it.
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x2B, 0x4F, 0x86);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(15, 4, 26, 20)); // paper in the tray
    QLinearGradient body(0, 20, 0, 44);
    body.setColorAt(0, QColor(0xDD, 0xE4, 0xEE));
    body.setColorAt(1, QColor(0x9A, 0xA8, 0xBC));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4, 20, 48, 22), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 34, 30, 19)); // the printed sheet
    p.setPen(QPen(outline, 0.8));
    // With i = 1 and 2 the lines fall at x = 23 and 33 and at y ≈ 40.3 and 46.7, cutting the 30 x
    // 19 sheet into three by three cells.
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(13 + i * 10, 34), QPointF(13 + i * 10, 53));
        p.drawLine(QPointF(13, 34 + i * 6.33), QPointF(43, 34 + i * 6.33));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xB0, 0x4A));
    p.drawEllipse(QPointF(45, 27), 2, 2);
    return pm;
}

// Each helper gives the widget its parent, so the dialog's object tree deletes it; only the
// geometry differs between callers.
QCheckBox* MakeCheck(QWidget* parent, int x, int y, int width) {
    auto* box = new QCheckBox(parent);
    box->setGeometry(x, y, width, 22);
    return box;
}

QComboBox* MakeNumberBox(QWidget* parent, int x, int y) {
    auto* box = new QComboBox(parent);
    // Editable so the player can type any number; NoInsert keeps typed text out of the list, so
    // the offered values stay as Load put them, and twelve visible rows keep the 500-entry page
    // list to a short drop-down.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(12);
    box->setGeometry(x, y, 90, 26);
    return box;
}

QLabel* MakeLabel(QWidget* parent, int x, int y, int width) {
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, width, 20);
    return label;
}

} // namespace

// Frameless: the title strip and close button come from AddDialogFrame. BuildControls must run
// before Load, which writes into every control it makes.
frmPrint::frmPrint(PrintSession& session)
    : QDialog(session.mainWindow, Qt::Dialog | Qt::FramelessWindowHint), session_(session) {
    setObjectName(QStringLiteral("frmPrint"));
    setModal(true);
    setFixedSize(kWidth, kHeight);
    BuildControls();
    Load();
}

void frmPrint::BuildControls() {
    const DialogFrame frame = AddDialogFrame(this, kTitleHeight);
    MeHaut_ = frame.title;
    Quitter_ = frame.close;

    Frame1_ = new Panel3D(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(12, kTitleHeight + 12, 196, 228);
    Frame1_->SetBevel(Panel3D::Bevel::Inset);
    Frame1_->SetBold(true);
    Frame1_->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Boxes are 27 px apart: for the seven slots of chkPuzzlev_ the last sits at y = 192 and ends
    // at 214, inside the 228 px frame. Every click re-reads all boxes rather than the one clicked.
    for (int level = 0; level < kLevelCount; ++level) {
        chkPuzzlev_[level] = MakeCheck(Frame1_, 16, 30 + level * 27, 170);
        chkPuzzlev_[level]->setObjectName(QStringLiteral("chkPuzzlev%1").arg(level));
        connect(chkPuzzlev_[level], &QCheckBox::clicked, this, [this] { chkPuzzlev_Click(); });
    }

    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setPixmap(DrawPrinter());
    // Centred over the right column: 224 + (194 - 56) / 2 = 293.
    Image1_->setGeometry(kRightColumn + (kRightWidth - 56) / 2, kTitleHeight + 10, 56, 56);

    L1_ = MakeLabel(this, kRightColumn, 102, kRightWidth);
    cmbPuzNum_ = MakeNumberBox(this, kRightColumn, 124);
    cmbPuzNum_->setObjectName(QStringLiteral("cmbPuzNum"));
    L2_ = MakeLabel(this, kRightColumn, 160, kRightWidth);
    cmbPuzPage_ = MakeNumberBox(this, kRightColumn, 182);
    cmbPuzPage_->setObjectName(QStringLiteral("cmbPuzPage"));
    KeepBoxFilled(cmbPuzNum_);
    KeepBoxFilled(cmbPuzPage_);

    chkDoRandom_ = MakeCheck(this, kRightColumn, 220, kRightWidth);
    chkDoRandom_->setObjectName(QStringLiteral("chkDoRandom"));
    connect(chkDoRandom_, &QCheckBox::clicked, this, [this] { chkDoRandom_Click(); });
    chkShowNames_ = MakeCheck(this, kRightColumn, 244, kRightWidth);
    chkShowNames_->setObjectName(QStringLiteral("chkShowNames"));
    connect(chkShowNames_, &QCheckBox::clicked, this, [this] { chkShowNames_Click(); });

    btnSettings_ = new isButton(this);
    btnSettings_->setObjectName(QStringLiteral("btnSettings"));
    btnSettings_->setGeometry(12, 282, 196, 40);
    connect(btnSettings_, &isButton::Click, this, [this] { btnSettings_Click(); });
    btnPrint_ = new isButton(this);
    btnPrint_->setObjectName(QStringLiteral("btnPrint"));
    btnPrint_->setGeometry(kRightColumn, 282, kRightWidth, 40);
    connect(btnPrint_, &isButton::Click, this, [this] { btnPrint_Click(); });
}

// Setting "1" inside the handler emits editTextChanged again, but with non-empty text, so the
// handler stops there.
void frmPrint::KeepBoxFilled(QComboBox* box) {
    // An emptied box reads "1" again, so Print always has a number to go by.
    connect(box, &QComboBox::editTextChanged, this, [box](const QString& text) {
        if (text.isEmpty()) box->setEditText(QStringLiteral("1"));
    });
}

void frmPrint::Load() {
    PrepareOverMainWindow(this, session_.mainWindow, session_.settings);
    for (int level = 0; level < kLevelCount; ++level)
        chkPuzzlev_[level]->setText(Ui(LevelText(level)));

    QStringList pages;
    pages.reserve(kMaxPrintPages);
    // The page box lists 1 to kMaxPrintPages; the grids-per-page box gets only the values this
    // grid's block size offers.
    for (int i = 1; i <= kMaxPrintPages; ++i) pages << QString::number(i);
    cmbPuzNum_->addItems(pages);
    // After a print these are the values btnPrint_Click stored, already brought into range.
    cmbPuzNum_->setEditText(QString::number(session_.job.PageCount));
    for (int perPage : OfferedPerPage(session_.creator.Model().BlockSize))
        cmbPuzPage_->addItem(QString::number(perPage));
    cmbPuzPage_->setEditText(QString::number(session_.job.PerPage));

    // Unchecked and disabled first: the setting may re-tick the box below, but no level is ticked
    // yet, so it stays disabled until two are, and Print ignores it while disabled.
    chkDoRandom_->setChecked(false);
    chkDoRandom_->setEnabled(false);

    const QString title = Ui(Text::Printing);
    MeHaut_->SetCaption(title);
    setWindowTitle(title);
    Quitter_->setToolTip(Ui(Text::Close));
    Frame1_->SetCaption(Ui(Text::PrintDialogTitle));
    L1_->setText(Ui(Text::PagesToPrint));
    L2_->setText(Ui(Text::PuzzlesPerPage));
    chkDoRandom_->setText(Ui(Text::PrintRandomly));
    chkShowNames_->setText(Ui(Text::ShowLevel));
    btnSettings_->SetCaption(Ui(Text::PrinterSetup));
    btnPrint_->SetCaption(Ui(Text::Print));

    chkDoRandom_->setChecked(session_.settings.Get(setting::PrintRandom));
    const bool showNames = session_.settings.Get(setting::PrintShowName);
    chkShowNames_->setChecked(showNames);
    // The job takes the saved choice at once, so a print with the box never clicked still follows
    // it.
    session_.job.ShowLevel = showNames;
}

void frmPrint::ReadLevelSelection() {
    // Rebuilt from scratch on each call, so an unticked box drops out; digits follow box order,
    // not click order.
    levelSelection_.clear();
    for (int level = 0; level < kLevelCount; ++level)
        if (chkPuzzlev_[level]->isChecked()) levelSelection_ += static_cast<char>('0' + level);
}

void frmPrint::chkPuzzlev_Click() {
    ReadLevelSelection();
    // Random order needs at least two levels; with one there is nothing to mix.
    chkDoRandom_->setEnabled(levelSelection_.size() > 1);
}

void frmPrint::chkDoRandom_Click() {
    // Only stored here; btnPrint_Click reads the box itself when it prints.
    session_.settings.Save(setting::PrintRandom, chkDoRandom_->isChecked());
}

void frmPrint::chkShowNames_Click() {
    session_.job.ShowLevel = chkShowNames_->isChecked();
    session_.settings.Save(setting::PrintShowName, chkShowNames_->isChecked());
}

void frmPrint::btnSettings_Click() {
    // The result is not used: on OK the chosen settings stay on the printer PrintOutput keeps and
    // later prints use them; on cancel nothing changed.
    session_.output.ChoosePrinter(this);
}

void frmPrint::btnPrint_Click() {
    // Read again here because ticking a box from code fires no clicked signal, so levelSelection_
    // could be stale.
    ReadLevelSelection();
    PrintJob& job = session_.job;
    // Whatever was typed, the layout gets a value it knows, and the boxes show what prints.
    job.PageCount = static_cast<int16_t>(
        PageCountFromValue(LeadingNumber(cmbPuzNum_->currentText().toStdString())));
    // "3" typed on a 9x9 grid (offered 1, 2, 4) gives 2, the largest offered value not above it;
    // on any other block size "4" gives 2.
    job.PerPage = static_cast<int16_t>(
        PerPageFromValue(LeadingNumber(cmbPuzPage_->currentText().toStdString()),
                         session_.creator.Model().BlockSize));
    // Page count example: "12 pages" reads as 12, "0" as 1 and "999" as 500. The boxes are
    // rewritten before the level check, so they show these values even when nothing prints.
    cmbPuzNum_->setEditText(QString::number(job.PageCount));
    cmbPuzPage_->setEditText(QString::number(job.PerPage));
    // An empty selection ends here, before any status is shown, leaving the job's page levels as
    // they were.
    if (levelSelection_.empty()) {
        session_.dialogs.Message(this, Ui(Text::ChooseLevelToPrint), ProgramTitle(),
                                 MessageIcon::Information);
        return;
    }
    PrintFeedback& feedback = session_.feedback;
    // Every status change is paired with LetEventsThrough before the next step starts; the wait
    // text covers building the level string.
    feedback.ShowStatus(UiString(Text::PrintingWait));
    feedback.LetEventsThrough();
    // Taken only when the box is enabled (two or more levels ticked) and checked, so a saved
    // choice on a one-level print has no effect.
    const bool randomOrder = chkDoRandom_->isEnabled() && chkDoRandom_->isChecked();
    // One digit per page; with pageCount 10 and "025" in order this is "0000222555" (shares 4, 3,
    // 3).
    job.PageLevels =
        BuildPageLevels(levelSelection_, job.PageCount, randomOrder, session_.creator.Random());
    feedback.HideStatus();
    feedback.LetEventsThrough();
    feedback.ShowStatus(UiString(Text::PrintingPuzzle));
    feedback.LetEventsThrough();
    // PrintBookNow takes the whole session, so the job filled in above is what it prints.
    const PrintOutcome outcome = PrintBookNow(session_, this);
    feedback.HideStatus();
    feedback.LetEventsThrough();
    // Nothing printed (the save dialog cancelled, a file that cannot be written): the choices
    // stay on screen for another try.
    if (outcome == PrintOutcome::Printed) accept();
}

} // namespace sv
