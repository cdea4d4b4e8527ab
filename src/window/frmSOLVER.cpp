// The main window's controls, how they follow the game, and the start-up, in the order the game
// relies on: texts, the one-instance check, window services and background, position, captions,
// flags, player name, level tables, the board, then the first puzzle.
#include "window/frmSOLVER.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "dialogs/frmHelp.h"
#include "dialogs/FrmOptions.h"
#include "files/ProgramFiles.h"
#include "game/GameKeeper.h"
#include "keptgame/KeptGameFile.h"
#include "language/LanguageFile.h"
#include "language/UiTextQt.h"
#include "settings/SettingsStore.h"
#include "settings/Twips.h"
#include "settings/WindowPreferences.h"
#include "shell/Dialogs.h"
#include "shell/WindowServices.h"
#include "tray/IconFile.h"
#include "window/BoardGeometry.h"
#include "window/BoardView.h"
#include "window/ConfirmQuit.h"
#include "window/frmPop.h"
#include "window/HintOverlay.h"
#include "window/PauseVeil.h"
#include "window/PopupMenus.h"
#include "window/SingleInstance.h"
#include "window/Skins.h"
#include "window/StatusStripFeedback.h"

namespace sv {

namespace {
constexpr int kWindowWidth = 747;
constexpr int kWindowHeight = 582;
constexpr int kButtonWidth = 121;
constexpr int kButtonHeight = 53;
constexpr int kTickMs = 500;
// The glyphs of the title strip's buttons, light on its dark blue (0x00BBGGRR).
constexpr int kTitleGlyphColour = 0xF8F4F0;

isButton* MakeButton(QWidget* parent, int x, int y, int w, int h) {
    auto* b = new isButton(parent);
    b->setGeometry(x, y, w, h);
    return b;
}

Panel3D* MakePanel(QWidget* parent, int x, int y, int w, int h, Panel3D::Bevel bevel) {
    auto* p = new Panel3D(parent);
    p->setGeometry(x, y, w, h);
    p->SetBevel(bevel);
    return p;
}
} // namespace

frmSOLVER::frmSOLVER(ProgramSeams& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services),
      seam_(*this, services.dialogs), levelStore_(services.settings),
      scoreRecorder_(services.programDir, [this] { return PlayerName(); }),
      collectionMemory_(services.settings),
      game_(seam_, services.clock, services.random, levelStore_, scoreRecorder_),
      printJob_(kMakerWebSite), printOutput_(services.dialogs) {
    // Interface texts first: the defaults, then the language file beside the program.
    const LanguageLoadResult texts = InitUiTexts(services_.programDir.toStdString());
    // The random source was seeded from the clock when it was made, at program start.
    // A second copy of the game ends here, before anything is built or shown; the running copy
    // is asked to bring its window back, wherever the player left it.
    setWindowTitle(ProgramTitle());
    if (!services_.instanceLock.TryAcquire()) {
        services_.instanceLock.CallRunningCopy();
        refused_ = true;
        return;
    }
    if (!texts.ok()) {
        startupError_ = QString::fromStdString(texts.Message());
        services_.dialogs.Message(nullptr, startupError_, ProgramTitle(), MessageIcon::Critical);
        return;
    }
    setFixedSize(kWindowWidth, kWindowHeight);
    QCoreApplication::instance()->installEventFilter(this);
    // The program's icon, which the other windows take from this one.
    setWindowIcon(IconFromFile(ShippedFolder(services_.programDir) + QStringLiteral("/me.ico")));
    BuildControls();
    printFeedback_ = std::make_unique<StatusStripFeedback>(*SB_, *BP_);
    printSession_ = std::make_unique<PrintSession>(
        PrintSession{printJob_, game_.creator(), printOutput_, *printFeedback_, services_.dialogs,
                     services_.settings, this});
    pop_ = std::make_unique<frmPop>();
    skins_ = new Skins(this, *pop_, services_.menus, services_.settings, services_.programDir);
    ConnectControls();
    BuildBoardMenu();
    // The puzzle entries on the board's own menu as well, under undo and the notes.
    pop_->mnuBoard->addSeparator();
    pop_->mnuBoard->addActions(boardMenu_->actions());
    FollowGame();
    game_.SetCollectionMemory(&collectionMemory_);

    // Transparency, the notification-area icon (and the window hidden behind it at once when
    // the game was last left there), stay-on-top.
    ApplyTransparency(this, services_.settings);
    SetUpTasknook();
    RendreVisible();
    // Background, then the stored position.
    AfficherFond();
    PlaceWindow();
    // Captions, then the flags.
    ApplyCaptions();
    view_->SetLitEqualSymbols(services_.settings.Get(setting::LitEqualSymbols));
    LoadPlayerName();
    // Level tables and the puzzle book.
    game_.creator().InitLevelLabels();
    game_.creator().InitCreator(services_.programDir.toStdString());
    CaptionLevelMenu();
    printJob_.InitPrintJob();
    // The stored options, the board for the stored size and the first puzzle of the stored
    // level; the clock runs from here.
    // The game in progress of the last run, when there is one and the player wants it, comes
    // back instead, paused; from here on every change to the game is kept.
    const std::optional<KeptGame> kept = TakeKeptGame();
    game_.StartUp(StoredGameOptions(services_.settings), services_.settings.Get(setting::Level),
                  kept ? &*kept : nullptr);
    if (game_.Paused())
        ShowKeptGame();
    else
        ShowNewPuzzle();
    keeper_ = std::make_unique<GameKeeper>(game_,
                                           QFile::encodeName(services_.keptGamePath).toStdString());
}

frmSOLVER::~frmSOLVER() = default;

std::optional<KeptGame> frmSOLVER::TakeKeptGame() {
    if (services_.keptGamePath.isEmpty() || !services_.settings.Get(setting::ResumeKept))
        return std::nullopt;
    KeptGameLoad load = LoadKeptGame(QFile::encodeName(services_.keptGamePath).toStdString());
    if (load.status == KeptGameLoad::Status::Loaded) return std::move(load.game);
    if (load.status == KeptGameLoad::Status::Refused)
        services_.dialogs.Message(
            nullptr,
            Ui(Text::KeptGameSetAside) + QStringLiteral(" :\n") +
                QDir::toNativeSeparators(QFile::decodeName(load.setAsideTo.c_str())),
            ProgramTitle(), MessageIcon::Information);
    return std::nullopt;
}

void frmSOLVER::KeepGameNow() {
    if (keeper_) keeper_->WriteNow();
}

void frmSOLVER::BuildControls() {
    using B = Panel3D::Bevel;
    Entete_ = MakePanel(this, 0, 0, kWindowWidth, 28, B::Raised);
    Entete_->SetBackColor(QColor(0x2f, 0x4f, 0x7f));
    MeHaut_ = MakePanel(Entete_, 40, 3, 623, 20, B::None);
    MeHaut_->SetCaption(QStringLiteral("Zadude Voltane"));
    MeHaut_->SetForeColor(Qt::white);
    MeHaut_->SetBold(true);
    STasknook_ = MakeButton(Entete_, 671, 2, 20, 22);
    Minimiser_ = MakeButton(Entete_, 696, 2, 20, 22);
    Quitter_ = MakeButton(Entete_, 720, 2, 20, 22);
    STasknook_->SetCaption(QStringLiteral("▾"));
    Minimiser_->SetCaption(QStringLiteral("_"));
    Quitter_->SetCaption(QStringLiteral("×"));
    for (isButton* b : {STasknook_, Minimiser_, Quitter_}) {
        b->SetFlat(true);
        b->SetForeColor(kTitleGlyphColour);
        // A click on the title strip must not take the keyboard away from the board.
        b->setFocusPolicy(Qt::NoFocus);
    }

    const QColor frame(0x2f, 0x4f, 0x7f);
    for (Panel3D* p : {MakePanel(this, 0, 28, 7, kWindowHeight - 28, B::Raised),
                       MakePanel(this, kWindowWidth - 7, 28, 7, kWindowHeight - 28, B::Raised),
                       MakePanel(this, 0, kWindowHeight - 7, kWindowWidth, 7, B::Raised)})
        p->SetBackColor(frame);

    auto leftButton = [this](int y) {
        return MakeButton(this, 24, y, kButtonWidth, kButtonHeight);
    };
    auto rightButton = [this](int y) {
        return MakeButton(this, 600, y, kButtonWidth, kButtonHeight);
    };
    BtnCreate_ = leftButton(120);
    btnLoad_ = leftButton(176);
    BtnSave_ = leftButton(232);
    btnOptions_ = leftButton(336);
    btnPrint_ = leftButton(392);
    mnuHelp_ = leftButton(448);
    btnReset_ = rightButton(120);
    btnHint_ = rightButton(336);
    cmdSOLVE_ = rightButton(392);
    cmdCLEAR_ = rightButton(448);

    PScore_ = MakePanel(this, 600, 184, kButtonWidth, 129, B::Raised);
    PScore_->SetBackColor(QColor(0xf4, 0xf6, 0xfa));
    auto* SSPanel2 = MakePanel(PScore_, 4, 4, 113, 20, B::None);
    SSPanel2->SetCaption(QStringLiteral("Score"));
    SSPanel2->SetBold(true);
    lTemps_ = MakePanel(PScore_, 4, 26, 113, 36, B::Inset);
    lTemps_->SetBackColor(Qt::white);
    lTemps_->SetBold(true);
    QFont clockFont = lTemps_->font();
    clockFont.setPixelSize(22);
    lTemps_->setFont(clockFont);
    LScore_ = MakePanel(PScore_, 4, 68, 113, 20, B::None);
    LScore_->SetCaption(QStringLiteral("Joueur"));
    LScore_->SetBold(true);
    LScore_->setCursor(Qt::PointingHandCursor);
    NomJoueur_ = new QLineEdit(PScore_);
    NomJoueur_->setGeometry(4, 92, 113, 28);
    NomJoueur_->setAlignment(Qt::AlignCenter);

    Cadre_ = MakePanel(this, 600, 504, kButtonWidth, kButtonHeight, B::Inset);
    BtnUrl_ = MakeButton(Cadre_, 3, 3, kButtonWidth - 6, kButtonHeight - 6);
    BtnUrl_->SetIcon(windowIcon());

    // The level label and the status strip take their places around the grid once it is built.
    LevLabel_ =
        MakeButton(this, 0, board_geometry::kLevLabelTop, 0, board_geometry::kLevLabelHeight);
    // A click on the level label asks a question; the keyboard stays with the board, so a
    // menu closed without a choice leaves the next key where it was going.
    LevLabel_->setFocusPolicy(Qt::NoFocus);
    SB_ = MakePanel(this, 0, 0, 0, board_geometry::kStatusStripHeight, B::Inset);
    SB_->SetBackColor(QColor(0xff, 0xfb, 0xe6));
    SB_->hide();
    BP_ = new XP_ProgressBar(this);
    BP_->setGeometry(176, board_geometry::kProgressBarTop, 403, board_geometry::kProgressBarHeight);
    BP_->hide();

    view_ = new BoardView(this, game_.board());
    veil_ = new PauseVeil(this);
    hintOverlay_ = new HintOverlay(this, game_);
    // Beside the board, in the gap of the left column and below it: shown only to a player
    // who uses notes.
    NotesSign_ = MakePanel(this, 24, 291, 66, 38, B::Raised);
    NotesSign_->SetBackColor(QColor(0xFF, 0xF1, 0xB8));
    NotesSign_->SetBold(true);
    NotesSign_->hide();
    NotesZoom_ = MakeButton(this, 24, 507, 66, 66);
    NotesZoom_->setFocusPolicy(Qt::NoFocus);
    NotesZoom_->setAttribute(Qt::WA_TransparentForMouseEvents);
    NotesZoom_->hide();
    Timer1_ = new QTimer(this);
    Timer1_->setInterval(kTickMs);
    Timer2_ = new QTimer(this);
    Timer2_->setInterval(kTickMs);
    Timer1_->start();
}

void frmSOLVER::ConnectControls() {
    MakeDragHandle(MeHaut_);
    connect(Timer1_, &QTimer::timeout, view_, &BoardView::Blink);
    connect(Timer2_, &QTimer::timeout, this, &frmSOLVER::Timer2_Timer);
    connect(Quitter_, &isButton::Click, this, [this] { Quitter_Click(); });
    connect(Minimiser_, &isButton::Click, this, &QWidget::showMinimized);
    connect(STasknook_, &isButton::Click, this, &frmSOLVER::STasknook_Click);
    connect(BtnUrl_, &isButton::Click, this, &frmSOLVER::OpenAuthorSite);
    connect(LScore_, &Panel3D::Click, this, &frmSOLVER::ShowScores);
    // The name is taken when editing ends, not at every key: clearing the box to type another
    // name must not bring the old one back under the player's fingers.
    connect(NomJoueur_, &QLineEdit::editingFinished, this, &frmSOLVER::CommitPlayerName);

    connect(BtnCreate_, &isButton::Click, this, &frmSOLVER::BtnCreate_Click);
    connect(LevLabel_, &isButton::Click, this, &frmSOLVER::LevLabel_Click);
    connect(btnReset_, &isButton::Click, this, &frmSOLVER::btnReset_Click);
    connect(cmdCLEAR_, &isButton::Click, this, &frmSOLVER::cmdCLEAR_Click);
    connect(cmdSOLVE_, &isButton::Click, this, &frmSOLVER::cmdSOLVE_Click);
    connect(btnHint_, &isButton::Click, this, &frmSOLVER::btnHint_Click);
    connect(btnPrint_, &isButton::Click, this, [this] { PopupAtMouse(*pop_->mnuPrint); });
    connect(btnLoad_, &isButton::Click, this, &frmSOLVER::btnLoad_Click);
    connect(BtnSave_, &isButton::Click, pop_.get(), &frmPop::mnuSaveFile_Click);
    connect(btnOptions_, &isButton::Click, this, &frmSOLVER::btnOptions_Click);

    connect(view_, &BoardView::CellClick, this, &frmSOLVER::txtCELL_Click);
    connect(view_, &BoardView::CellKeyPress, this, &frmSOLVER::txtCELL_KeyPress);
    connect(view_, &BoardView::CellKeyDown, this, &frmSOLVER::txtCELL_KeyDown);
    connect(view_, &BoardView::CellMouseUp, this, &frmSOLVER::txtCELL_MouseUp);

    connect(pop_.get(), &frmPop::mnuLevClicked, this, &frmSOLVER::LevelMenuChoice);
    connect(pop_.get(), &frmPop::mnuSaveFileClicked, this, &frmSOLVER::mnuSaveFile_Click);
    connect(pop_.get(), &frmPop::PopupClicked, this, &frmSOLVER::Popup_Click);
    connect(pop_.get(), &frmPop::mnuPrintThisClicked, this, &frmSOLVER::mnuPrintThis_Click);
    connect(pop_.get(), &frmPop::mnuPrintBookClicked, this, &frmSOLVER::mnuPrintBook_Click);
    connect(mnuHelp_, &isButton::Click, this, &frmSOLVER::mnuHelp_Click);
    connect(veil_, &PauseVeil::Clicked, this, &frmSOLVER::TogglePause);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Pause), QKeySequence(Qt::CTRL | Qt::Key_P)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &frmSOLVER::TogglePause);
    connect(pop_.get(), &frmPop::ReafficherClicked, this, &frmSOLVER::TasknookDelete);
    connect(pop_.get(), &frmPop::mnuAideClicked, this, &frmSOLVER::mnuAide_Click);
    connect(pop_.get(), &frmPop::SiteClicked, this, &frmSOLVER::OpenAuthorSite);
    connect(pop_.get(), &frmPop::QuitterClicked, this, [this] { Quitter_Click(); });
    connect(pop_.get(), &frmPop::mnuUndoClicked, this, &frmSOLVER::Undo_Click);
    connect(pop_.get(), &frmPop::mnuRedoClicked, this, &frmSOLVER::Redo_Click);
    connect(pop_.get(), &frmPop::mnuNotesModeClicked, this, &frmSOLVER::NotesMode_Click);
    connect(pop_.get(), &frmPop::mnuFillNotesClicked, this, &frmSOLVER::FillNotes_Click);
    connect(pop_.get(), &frmPop::mnuClearNotesClicked, this, &frmSOLVER::ClearNotes_Click);
    connect(pop_.get(), &frmPop::mnuPauseClicked, this, &frmSOLVER::TogglePause);
    BuildShortcuts();
}

void frmSOLVER::FollowGame() {
    connect(&game_, &Game::CellChanged, view_, &BoardView::Refresh);
    connect(&game_, &Game::BoardRebuilt, this, &frmSOLVER::BuildCells);
    connect(&game_, &Game::PlayableChanged, this, &frmSOLVER::ShowPlayable);
    connect(&game_, &Game::ClockStarted, Timer2_, qOverload<>(&QTimer::start));
    connect(&game_, &Game::ClockStopped, Timer2_, &QTimer::stop);
    connect(&game_, &Game::ClockTextChanged, lTemps_, &Panel3D::SetCaption);
    connect(&game_, &Game::LevelCaptionChanged, LevLabel_, &isButton::SetCaption);
    connect(&game_, &Game::SelectionChanged, view_, &BoardView::ShowSelection);
    connect(&game_, &Game::GameOver, this, &frmSOLVER::EndGame);
    connect(&game_, &Game::PausedChanged, this, &frmSOLVER::ShowPaused);
    connect(&game_, &Game::HintStepChanged, this, &frmSOLVER::ShowHintStep);
    // After the view has drawn the change, so the large notes copy the cell's.
    connect(&game_, &Game::CellChanged, this, &frmSOLVER::ShowNotesBeside);
    connect(&game_, &Game::SelectionChanged, this, &frmSOLVER::ShowNotesBeside);
    connect(&game_, &Game::NotesModeChanged, this, &frmSOLVER::ShowNotesBeside);
    connect(&game_, &Game::BoardRebuilt, this, &frmSOLVER::ShowNotesBeside);
    // What the game holds before it announces anything.
    lTemps_->SetCaption(game_.ClockText());
    LevLabel_->SetCaption(game_.LevelCaption());
    ShowPlayable(game_.Playable());
}

void frmSOLVER::PlaceWindow() {
    // Positions are stored in twips; the default centres the window on the main screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int centreLeft = desk.left() + (desk.width() - kWindowWidth) / 2;
    const int centreTop = desk.top() + (desk.height() - kWindowHeight) / 2;
    const std::optional<int> storedLeft = services_.settings.Get(setting::Left);
    const std::optional<int> storedTop = services_.settings.Get(setting::Top);
    const int left = storedLeft ? TwipsToPixels(*storedLeft) : centreLeft;
    const int top = storedTop ? TwipsToPixels(*storedTop) : centreTop;
    // A position from another screen layout could leave the window where nobody sees it:
    // such a window comes up centred instead.
    const QRect wanted(left, top, kWindowWidth, kWindowHeight);
    bool onSomeScreen = false;
    for (const QScreen* s : QGuiApplication::screens())
        onSomeScreen = onSomeScreen || s->geometry().intersects(wanted);
    move(onSomeScreen ? wanted.topLeft() : QPoint(centreLeft, centreTop));
}

void frmSOLVER::ApplyCaptions() {
    BtnCreate_->SetCaption(Ui(Text::Create));
    btnLoad_->SetCaption(Ui(Text::Load));
    BtnSave_->SetCaption(Ui(Text::Save));
    btnOptions_->SetCaption(Ui(Text::Options));
    btnPrint_->SetCaption(Ui(Text::Print));
    mnuHelp_->SetCaption(Ui(Text::Help));
    btnHint_->SetCaption(Ui(Text::Hint));
    cmdSOLVE_->SetCaption(Ui(Text::Solve));
    cmdCLEAR_->SetCaption(Ui(Text::ClearGrid));
    btnReset_->SetCaption(Ui(Text::Reset));
    game_.SetLevelPrefix(Ui(Text::Level) + QStringLiteral(" : "));
    NotesSign_->SetCaption(Ui(Text::NotesMode));
    view_->SetNotesTip(Ui(Text::NotesMode) + QStringLiteral(" :"));
    Quitter_->setToolTip(Ui(Text::Close));
    Minimiser_->setToolTip(Ui(Text::Minimise));
    BtnUrl_->setToolTip(Ui(Text::AuthorSite));
    BtnUrl_->SetCaption(Ui(Text::AuthorSite));
    fileFilter_ = Ui(Text::FilesOf) + QLatin1Char(' ') + ProgramTitle() + QStringLiteral("|*.suf");
}

void frmSOLVER::CaptionLevelMenu() {
    for (int i = 0; i < kLevelCount; ++i)
        pop_->mnuLev[i]->setText(QString::fromStdString(game_.creator().LevelLabels[i]));
}

void frmSOLVER::mnuHelp_Click() {
    // The help takes the main window's place while it is read.
    hide();
    // Hidden behind the help, the game waits as it does minimised.
    game_.WhileAway(
        [this] { ShowHelp(this, services_.settings, services_.dialogs, services_.programDir); });
    RendreVisible();
    show();
}

void frmSOLVER::OpenAuthorSite() {
    const QString address = QString::fromUtf8(kMakerWebSite);
    if (OpenDocument(address, this)) return;
    // Nothing on this desktop opens web pages: the address is shown, for the player to copy.
    services_.dialogs.Message(this, Ui(Text::NoBrowser) + QStringLiteral("\r\n") + address,
                              ProgramTitle(), MessageIcon::Information);
}

void frmSOLVER::RendreVisible() {
    sv::RendreVisible(this, services_.settings);
}

void frmSOLVER::AfficherFond() {
    skins_->AfficherFond();
}

isButton* frmSOLVER::Cell(int index) const {
    return view_->Cell(index);
}

QWidget* frmSOLVER::Curseur() const {
    return view_->Marker();
}

bool frmSOLVER::Quitter_Click() {
    if (quitting_) return true;
    if (!ConfirmQuit(this, services_.dialogs, services_.settings)) return false;
    quitting_ = true;
    TasknookDelete();
    emit QuitRequested();
    return true;
}

void frmSOLVER::PopupAtMouse(QMenu& menu) {
    services_.menus.Popup(menu, QCursor::pos());
}

void frmSOLVER::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        skins_->BackgroundRightClick(event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void frmSOLVER::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // A minimised game is not being played: its clock waits for the player.
        if (isMinimized())
            game_.PauseClock();
        else if (windowState() == Qt::WindowNoState && isVisible())
            TasknookDelete();
    }
    QWidget::changeEvent(event);
}

bool frmSOLVER::eventFilter(QObject* watched, QEvent* event) {
    // The program is ending on its own (the quit question answered, a measured start that is
    // over): the windows it closes on the way ask nothing.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) quitting_ = true;
    return QWidget::eventFilter(watched, event);
}

void frmSOLVER::closeEvent(QCloseEvent* event) {
    // The window manager's close (Alt+F4, its own close button) is the player's ×: the same
    // question, and the window's place kept on Yes. Once the player has said Yes, the close
    // that ending the program brings is let through.
    if (Quitter_Click())
        event->accept();
    else
        event->ignore();
}

} // namespace sv
