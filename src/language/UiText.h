#pragma once
// The table of interface texts: every caption, title and message the program shows.
// UTF-8 throughout. Filled with the French defaults, then overridden from the language file.
#include <array>
#include <string>

namespace sv {

inline constexpr int kUiTextCount = 161;

// The table itself, by index (the language file's key is the index + 1). Readers use the
// names below; only the language file reader and its tests write by index.
extern std::array<std::string, kUiTextCount> UiText;

// The entries the program shows, by what they say. The values are the table indexes, so the
// language file format is the same whether a text is read by name or by number. Entries 73,
// 74, 83-91 and 93-100 are unused and have no name.
enum class Text : int {
    HelpOf = 0,
    OptionsTitle = 1,
    GridSize = 2,
    UseGuessing = 3,
    UseRightClickHelp = 4,
    SaveFileTitle = 5,
    FileExists = 6,
    Overwrite = 7,
    NothingToSave = 8,
    NothingToPrint = 9,
    PrintingPuzzle = 10,
    PrintingWait = 11,
    ChooseLevelToPrint = 12,
    PrintDialogTitle = 13,
    LevelEasy = 14,
    LevelMild = 15,
    LevelModerate = 16,
    LevelDifficult = 17,
    LevelHard = 18,
    LevelHarder = 19,
    LevelHardest = 20,
    PrintRandomly = 21,
    ShowLevel = 22,
    PagesToPrint = 23,
    PuzzlesPerPage = 24,
    PrinterSetup = 25,
    Print = 26,
    Create = 27,
    Load = 28,
    Save = 29,
    Options = 30,
    Help = 31,
    Hint = 32,
    Solve = 33,
    ClearGrid = 34,
    Reset = 35,
    HelpFileInvalid = 36,
    TheSymbol = 37,
    CannotGoThere = 38,
    NotSolved = 39,
    RetryWithOption = 40,
    TooComplicated = 41,
    YouMadeAMistake = 42,
    Impossible = 43,
    PuzzleExists = 44,
    PuzzleSavedAs = 45,
    CheckingLevel = 46,
    CreatingPuzzle = 47,
    NotFound = 48,
    FileNotFound = 49,
    BadInput = 50,
    SectionNotFound = 51,
    NoPuzzleForLevel = 52,
    PuzzleLevel = 53,
    AlreadyExists = 54,
    InvalidIndex = 55,
    Nothing = 56,
    NoHint = 57,
    PlaceThisSymbol = 58,
    Solving = 59,
    Printing = 60,
    PrintThisPuzzle = 61,
    PrintMorePuzzles = 62,
    LoadFileTitle = 63,
    FilesOf = 64,
    Level = 65,
    BadFile = 66,
    Column = 67,
    Row = 68,
    ShouldBe = 69,
    Close = 70,
    Minimise = 71,
    EnterPlayerName = 72,
    Transparency = 75,
    ShowAgain = 76,
    Quit = 77,
    Background = 78,
    BackgroundPicture = 79,
    Colour = 80,
    Scores = 81,
    ReallyQuit = 82,
    AuthorSite = 92,
    // Entries past the design's own list, each added after the last.
    AutoCreate = 101,
    NoBrowser = 102,
    BookNotKept = 103,     // then the book's path, " : ", why, "."
    NotARegularFile = 104, // why a file was refused
    FileTooLarge = 105,    // why a file was refused; "%1" stands for its limit in Mio    // The
                           // solver's techniques and the words of a hint's explained steps.
    NakedSingle = 106,
    HiddenSingle = 107,
    LineToBlock = 108,
    BlockToLine = 109,
    HiddenSubset = 110,
    Rectangle = 111,
    NakedPair = 112,
    TrialForcing = 113,
    HiddenPair = 114,
    HiddenTriple = 115,
    HiddenQuad = 116,
    In = 117,
    And = 118,
    TheRow = 119,
    TheColumn = 120,
    TheBlock = 121,
    CannotBe = 122,
    // Why a puzzle is refused by the checks.
    NoSolution = 123,
    SeveralSolutions = 124,
    ClashingGivens = 125,
    // Conseiller on a board with no empty cell.
    BoardComplete = 126,
    // Puzzles in and out: the clipboard, the player's own puzzle, collections, save formats.
    PasteNoGrid = 127,
    PlayAnyway = 128,
    EnterGrid = 129,
    PlayEntry = 130,
    AddToBook = 131,
    PastePuzzle = 132,
    CopyBoard = 133,
    CopyGivens = 134,
    ChoosePuzzleTitle = 135,
    RandomPuzzle = 136,
    NextPuzzle = 137,
    PuzzleNumber = 138,
    LineFiles = 139,
    FramedFiles = 140,
    EntryStatus = 141,
    // The player's pause, and the game in progress kept between runs.
    Pause = 142,            // the veil over a paused board, and the command
    AbandonGame = 143,      // asked before a command throws the game in progress away
    AskBeforeAbandon = 144, // the option that asks it
    ResumeAtStart = 145,    // the option that brings the kept game back at start-up
    KeptGameSetAside = 146, // then the path the unreadable kept game was moved to
    // The detailed hint: its options, its box's buttons (with their mnemonics), the progressive
    // hint's first words ("Regardez la ligne 9") and where the shown step stands in the chain.
    DetailedHints = 147,
    ProgressiveHints = 148,
    WhyButton = 149,
    PlaceButton = 150,
    CancelButton = 151,
    LookAt = 152,
    StepOf = 153, // "%1": the step's number, "%2": how many steps the chain has
    // Undo, redo and the notes.
    Undo = 154,
    Redo = 155,
    NotesMode = 156,
    FillNotes = 157,
    ClearNotes = 158,
    AutoCleanNotes = 159,
    LitEqualSymbols = 160,
};

inline const std::string& UiString(Text id) {
    return UiText[static_cast<int>(id)];
}

// "Vous avez fait une erreur" and "Ceci est impossible" on two lines: the board holds a mistake
// (a cell nothing fits, or a hint that would repeat a symbol of its unit).
inline std::string MistakeMessage() {
    return UiString(Text::YouMadeAMistake) + "\r\n" + UiString(Text::Impossible);
}

// The displayed name of level 0..6 ("Facile" .. "Très très dur").
inline Text LevelText(int level) {
    return static_cast<Text>(static_cast<int>(Text::LevelEasy) + level);
}

// Writes every French default into UiText (entries without a default become empty).
void SetDefaultUiTexts();

// The French default of one entry, whatever the language file said.
const std::string& DefaultUiText(int index);

// The program title used for message boxes and the settings store.
inline constexpr const char* kProgramTitle = "Sudoku Voltane";

// The maker's web site: the "Site de l'auteur" entries and the printed page footer.
inline constexpr const char* kMakerWebSite = "https://sudoku-voltane.example.org/";

} // namespace sv
