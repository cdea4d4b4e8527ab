// The puzzle book's reader and writer on any book. The first two bytes choose an entry to
// write; the rest is the book. A written value must read back, and every other line must stay
// byte for byte; the routines the game reads the book with must end and hand out only whole
// grids of the book's symbols.
#include <array>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "creator/Creator.h"
#include "creator/Encoding.h"
#include "creator/ProfileFile.h"
#include "creator/PuzzleBook.h"
#include "files/FileSystem.h"
#include "FuzzTarget.h"
#include "host/HeadlessSeam.h"
#include "language/TextLines.h"
#include "language/TrimBlanks.h"
#include "language/UiText.h"
#include "solver/Sudoku.h"

namespace {

using sv::TextLine;

const std::array<std::string_view, 6> kSections = {"3Easy", "4Hardest", "3easy",
                                                   "3Mild", "x",        "3Hard x"};
const std::array<std::string_view, 5> kKeys = {"1", "2", "10", "Key", "; c"};
const std::array<std::string_view, 4> kValues = {
    "HIJ", "", "HIJKLMNOPxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
    "a=b c"};

bool SameLine(const TextLine& a, const TextLine& b) {
    return a.text == b.text && a.end == b.end;
}

// The edit changed nothing but the entry: one line replaced (given a line end if it had none),
// or the entry inserted (the line before it given a line end if it had none), or the section
// and the entry appended.
bool OnlyTheEntryChanged(std::string_view before, std::string_view after, std::string_view entry,
                         std::string_view header) {
    const std::vector<TextLine> old = sv::SplitLines(before), now = sv::SplitLines(after);
    size_t head = 0;
    while (head < old.size() && head < now.size() && SameLine(old[head], now[head])) ++head;
    size_t tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           SameLine(old[old.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;
    const std::vector<TextLine> was(old.begin() + head, old.end() - tail);
    std::vector<TextLine> is(now.begin() + head, now.end() - tail);
    if (was.empty() && is.empty()) return true; // the same value written again
    // A line that had no end (the file's last) may have gained CR LF before the new lines.
    if (was.size() == 1 && is.size() >= 2 && is[0].text == was[0].text && was[0].end.empty() &&
        is[0].end == "\r\n")
        is.erase(is.begin());
    else if (!was.empty() && !(was.size() == 1 && is.size() == 1))
        return false;
    if (was.size() == 1 && is.size() == 1)
        return is[0].text == entry &&
               (is[0].end == was[0].end || (was[0].end.empty() && is[0].end == "\r\n"));
    if (is.size() == 1) return is[0].text == entry && is[0].end == "\r\n";
    return is.size() == 2 && is[0].text == header && is[0].end == "\r\n" && is[1].text == entry &&
           is[1].end == "\r\n";
}

// The file the routines that need one work on: one per process, in memory where there is a
// memory file system (every write is synced), removed when the process ends.
class ScratchBook {
public:
    static const std::string& Path() {
        static const ScratchBook book;
        return book.path_;
    }
    ~ScratchBook() { ::unlink(path_.c_str()); }

private:
    ScratchBook()
        : path_(std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                "/sv-fuzz-book-" + std::to_string(::getpid()) + ".par") {}
    std::string path_;
};

bool IsGridOf(const std::string& grid, const sv::Sudoku& model) {
    if (static_cast<int>(grid.size()) != model.CellCount()) return false;
    for (char c : grid)
        if (c != '0' && model.SymbolSet().find(c) == std::string::npos) return false;
    return true;
}

} // namespace

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    static const bool textsReady = (SetDefaultUiTexts(), true);
    (void)textsReady;
    if (size < 2) return 0;
    const std::string section(kSections[data[0] % kSections.size()]);
    const std::string key(kKeys[(data[0] / kSections.size()) % kKeys.size()]);
    const std::string value(kValues[data[1] % kValues.size()]);
    const std::string_view book(reinterpret_cast<const char*>(data) + 2, size - 2);

    // The writer on the text itself.
    const std::string edited = ProfileEdit(book, section, key, value);
    Require(ProfileLookup(TextLinesOf(edited), section, key) == std::string(TrimBlanks(value)),
            "a written value reads back");
    Require(OnlyTheEntryChanged(book, edited, key + "=" + value, "[" + section + "]"),
            "every other line is kept byte for byte");

    // The same through the file, and the game's readers on it.
    const std::string& path = ScratchBook::Path();
    Require(WriteFileAtomically(path, book), "the book can be set up");
    Require(WriteIniString(path, section, key, value) == 1, "the file takes the entry");
    Require(ReadWholeFile(path) == edited, "the file holds what the text edit gives");

    Require(WriteFileAtomically(path, book), "the book can be set up again");
    HeadlessSeam seam;
    Sudoku model(&seam);
    SeededRandom random(3);
    Creator creator(model, seam, random);
    creator.InitLevelLabels();
    creator.BookPath = path;
    for (int blockSize : {3, 4}) {
        model.BlockSize = blockSize;
        model.SetupGeometry();
        for (int level = 0; level < kLevelCount; ++level) {
            const std::string name = creator.SectionName(level);
            const int count = NumKeys(seam, path, name);
            Require(count >= 0, "a count is never negative");
            if (count > 0) GetKey(seam, path, name, count - 1);
            const std::string puzzle = creator.CreatePuzzle(level);
            Require(puzzle.empty() || IsGridOf(puzzle, model), "only whole grids are dealt");
        }
    }
    return 0;
}
