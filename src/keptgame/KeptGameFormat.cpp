/*
 * Writes a kept game as line-oriented text and reads it back with strict checks. WriteKeptGame
 * emits a fixed first line, then version, size, puzzle, level, chosen, score, caption, time and
 * selection lines. After those come a board line, a history line with count and position, one
 * state line per history board, and a closing end line. ReadKeptGame walks the same lines in the
 * same order through Lines and ValueOf. Any line out of place, value out of range or cell that
 * disagrees with the puzzle fails the whole read, reported as Foreign, Newer or Damaged.
 */
#include "keptgame/KeptGameFormat.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "creator/LevelTables.h"

namespace sv {

namespace {

constexpr std::string_view kFirstLine = "Sudoku Voltane : partie en cours";
// A 9x9 grid uses the first nine of these symbols and a 16x16 grid uses all sixteen.
constexpr std::string_view kSymbols = "123456789ABCDEFG";
// Far beyond any game played (the clock's minutes go on past 59, not past 100 days).
constexpr std::int64_t kMaxPlayedMs = std::int64_t{100} * 24 * 3600 * 1000;
constexpr std::size_t kMaxCaptionBytes = 1000;
constexpr std::size_t kMaxHistory = 1'000'000;

// In board lines '.' marks an empty cell, while the puzzle line uses '0'; ':' starts a cell's
// notes in hex.
constexpr char kEmptySymbol = '.';
constexpr char kNotesMark = ':';

char HexDigit(unsigned v) {
    return "0123456789abcdef"[v & 0xF];
}

// A cell is its symbol, its colour letter, then ':' and lowercase hex notes when it has any.
// Example: '5', black, notes 0x0012 gives "5k:12"; an empty blue cell without notes gives ".b".
void AppendCell(std::string& out, const KeptCell& cell) {
    out += cell.symbol == 0 ? kEmptySymbol : cell.symbol;
    out += static_cast<char>(cell.colour);
    if (cell.notes == 0) return;
    out += kNotesMark;
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const unsigned digit = (cell.notes >> shift) & 0xF;
        // Leading zero digits are skipped, but shift 0 is always written, so at least one digit
        // follows ':'.
        if (digit == 0 && !started && shift > 0) continue;
        started = true;
        out += HexDigit(digit);
    }
}

void AppendBoard(std::string& out, std::string_view key, const KeptBoard& board) {
    out += key;
    for (const KeptCell& cell : board) {
        out += ' ';
        AppendCell(out, cell);
    }
    out += '\n';
}

// The lines of the text one by one; a "\r" before a line's end is dropped with it.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    std::optional<std::string_view> Next() {
        if (rest_.empty()) return std::nullopt;
        const std::size_t end = rest_.find('\n');
        // Text after the last '\n' is never returned, so a file cut mid-line fails the next
        // expected line, and AtEnd stays false.
        if (end == std::string_view::npos) return std::nullopt; // a last line cut short
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

// The value of a "key value" line, when the line has that key.
std::optional<std::string_view> ValueOf(std::optional<std::string_view> line,
                                        std::string_view key) {
    // The key must begin the line and be followed by one space or by nothing. For key "size", the
    // line "sizes 3" does not match, and a bare "size" gives an empty value.
    if (!line || line->substr(0, key.size()) != key) return std::nullopt;
    std::string_view value = line->substr(key.size());
    if (value.empty()) return value;
    if (value.front() != ' ') return std::nullopt;
    return value.substr(1);
}

// A whole number of plain decimal digits no larger than `max`.
template <class T> std::optional<T> Number(std::string_view text, T max) {
    // from_chars accepts a leading '-' for signed types, so signs are refused explicitly. The
    // number must use every character and not exceed max. Example: "007" with max 9 gives 7, while
    // "-1" and "12x" give nothing.
    if (text.empty() || text.size() > 19) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+' || value > max)
        return std::nullopt;
    return value;
}

template <class T> std::optional<T> NumberLine(Lines& lines, std::string_view key, T max) {
    const auto value = ValueOf(lines.Next(), key);
    if (!value) return std::nullopt;
    return Number<T>(*value, max);
}

// What every cell of a board is checked against: the grid's symbols and the puzzle's givens.
struct Grid {
    int gridSize = 9;
    std::size_t cells = 81;
    std::string_view symbols;
    std::string_view puzzle;
};

// Parses the token of cell `index` (0-based) against the grid's symbols and the puzzle's given at
// that index.
std::optional<KeptCell> ParseCell(std::string_view token, const Grid& grid, std::size_t index) {
    if (token.size() < 2) return std::nullopt;
    KeptCell cell;
    if (token[0] != kEmptySymbol) {
        if (grid.symbols.find(token[0]) == std::string_view::npos) return std::nullopt;
        cell.symbol = token[0];
    }
    switch (token[1]) {
    case 'r':
    case 'k':
    case 'b':
        cell.colour = static_cast<KeptColour>(token[1]);
        break;
    default:
        return std::nullopt;
    }
    if (token.size() > 2) {
        if (token[2] != kNotesMark) return std::nullopt;
        const std::string_view hex = token.substr(3);
        if (hex.empty() || hex.size() > 4) return std::nullopt;
        unsigned notes = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), notes, 16);
        if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Only bits 0..gridSize-1 name symbols; on a 9x9 grid any notes value of 0x200 or more is
        // refused.
        if (notes >> grid.gridSize) return std::nullopt; // a note past the grid's symbols
        cell.notes = static_cast<std::uint16_t>(notes);
    }
    // A given is red and shows the puzzle's symbol; red shows nothing else. Past the end of a
    // short puzzle the cells are empty and locked.
    const char given = index < grid.puzzle.size() ? grid.puzzle[index] : kEmptySymbol;
    const bool isGiven = given != '0';
    const bool red = cell.colour == KeptColour::Red;
    if (red != isGiven) return std::nullopt;
    // Example: where the puzzle has '5' only "5r" passes; where it has '0' any red token fails,
    // while "5k" or ".b" pass.
    if (red && cell.symbol != (given == kEmptySymbol ? 0 : given)) return std::nullopt;
    return cell;
}

// Tokens are split on single spaces and must number exactly grid.cells. A doubled space makes an
// empty token, which ParseCell refuses, and a token beyond the last cell is refused before
// parsing.
std::optional<KeptBoard> ParseBoard(std::optional<std::string_view> value, const Grid& grid) {
    if (!value) return std::nullopt;
    KeptBoard board;
    board.reserve(grid.cells);
    std::string_view rest = *value;
    while (!rest.empty()) {
        if (board.size() == grid.cells) return std::nullopt;
        const std::size_t space = rest.find(' ');
        const std::string_view token = rest.substr(0, space);
        const auto cell = ParseCell(token, grid, board.size());
        if (!cell) return std::nullopt;
        board.push_back(*cell);
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    if (board.size() != grid.cells) return std::nullopt;
    return board;
}

std::optional<KeptGame> ParseBody(Lines& lines) {
    KeptGame game;
    const auto size = NumberLine<int>(lines, "size", 4);
    // Size must be 3 or 4, giving 9 or 16 symbols and 81 or 256 cells.
    if (!size || *size < 3) return std::nullopt;
    game.blockSize = *size;
    Grid grid;
    grid.gridSize = *size * *size;
    grid.cells = static_cast<std::size_t>(grid.gridSize) * grid.gridSize;
    grid.symbols = kSymbols.substr(0, grid.gridSize);

    const auto puzzle = ValueOf(lines.Next(), "puzzle");
    // The puzzle may be shorter than the board but not longer, and it may hold only '0' and the
    // grid's symbols.
    if (!puzzle || puzzle->size() > grid.cells) return std::nullopt;
    for (char c : *puzzle)
        if (c != '0' && grid.symbols.find(c) == std::string_view::npos) return std::nullopt;
    game.puzzle = std::string(*puzzle);
    grid.puzzle = game.puzzle;

    const auto level = NumberLine<int>(lines, "level", kLevelCount - 1);
    // chosen must be 0 or 1; any larger number fails.
    const auto chosen = NumberLine<int>(lines, "chosen", 1);
    const auto score = NumberLine<int>(lines, "score", kLevelCount - 1);
    const auto caption = ValueOf(lines.Next(), "caption");
    if (!level || !chosen || !score || !caption || caption->size() > kMaxCaptionBytes)
        return std::nullopt;
    game.level = *level;
    game.levelChosen = *chosen == 1;
    game.scoreLevel = *score;
    game.caption = std::string(*caption);

    const auto played = NumberLine<std::int64_t>(lines, "time", kMaxPlayedMs);
    // The selection runs from 0 for none up to the last cell, 81 or 256.
    const auto selection = NumberLine<int>(lines, "selection", grid.gridSize * grid.gridSize);
    if (!played || !selection) return std::nullopt;
    game.playedMs = *played;
    game.selection = *selection;

    auto board = ParseBoard(ValueOf(lines.Next(), "board"), grid);
    if (!board) return std::nullopt;
    game.board = std::move(*board);

    const auto history = ValueOf(lines.Next(), "history");
    if (!history) return std::nullopt;
    const std::size_t space = history->find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    // The history line is "count position", split at the first space. The position must lie below
    // the count, or be 0 when the count is 0. Example: "3 2" and "0 0" pass, while "3 3" and "0 1"
    // fail.
    const auto count = Number<std::size_t>(history->substr(0, space), kMaxHistory);
    const auto position = Number<std::size_t>(history->substr(space + 1), kMaxHistory);
    if (!count || !position || (*count > 0 ? *position >= *count : *position != 0))
        return std::nullopt;
    game.position = *position;
    // Each state is read before the next is made room for, so a count the file does not
    // hold costs nothing.
    for (std::size_t i = 0; i < *count; ++i) {
        auto state = ParseBoard(ValueOf(lines.Next(), "state"), grid);
        if (!state) return std::nullopt;
        game.history.push_back(std::move(*state));
    }
    const auto end = lines.Next();
    // "end" must be the last line; anything after it, even one empty line, makes the read fail.
    if (!end || *end != "end" || !lines.AtEnd()) return std::nullopt;
    return game;
}

} // namespace

// Line breaks in the caption become spaces, because the reader takes the caption from a single
// line.
std::string WriteKeptGame(const KeptGame& game) {
    std::string caption = game.caption;
    for (char& c : caption)
        if (c == '\r' || c == '\n') c = ' ';
    std::string out;
    out += kFirstLine;
    out += "\nversion " + std::to_string(kKeptGameVersion);
    out += "\nsize " + std::to_string(game.blockSize);
    out += "\npuzzle " + game.puzzle;
    out += "\nlevel " + std::to_string(game.level);
    out += "\nchosen ";
    out += game.levelChosen ? '1' : '0';
    out += "\nscore " + std::to_string(game.scoreLevel);
    out += "\ncaption " + caption;
    out += "\ntime " + std::to_string(game.playedMs);
    out += "\nselection " + std::to_string(game.selection);
    out += '\n';
    AppendBoard(out, "board", game.board);
    out += "history " + std::to_string(game.history.size()) + ' ' + std::to_string(game.position) +
           '\n';
    for (const KeptBoard& state : game.history) AppendBoard(out, "state", state);
    out += "end\n";
    return out;
}

KeptGameRead ReadKeptGame(std::string_view text) {
    KeptGameRead read;
    Lines lines(text);
    const auto first = lines.Next();
    // A wrong first line is reported as Foreign, apart from a damaged kept game.
    if (!first || *first != kFirstLine) {
        read.problem = KeptGameProblem::Foreign;
        return read;
    }
    // A missing, unreadable or zero version is Damaged; one above kKeptGameVersion is Newer, and
    // its body is not parsed.
    const auto version = NumberLine<int>(lines, "version", 1'000'000);
    if (!version || *version < 1) {
        read.problem = KeptGameProblem::Damaged;
        return read;
    }
    if (*version > kKeptGameVersion) {
        read.problem = KeptGameProblem::Newer;
        return read;
    }
    auto game = ParseBody(lines);
    if (!game) {
        read.problem = KeptGameProblem::Damaged;
        return read;
    }
    read.game = std::move(*game);
    return read;
}

} // namespace sv
