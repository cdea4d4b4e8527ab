// The kept game's text: written and read back unchanged, and every file that is not a whole,
// sound kept game of this version refused for what it is.
#include <gtest/gtest.h>
#include <string>

#include "keptgame/KeptGameFormat.h"
#include "KeptGameSamples.h"

namespace sv {
namespace {

using test::KeptGame16;
using test::KeptGame9;

TEST(KeptGameFormat, ReadsBackWhatItWrites) {
    for (const KeptGame& game : {KeptGame9(), KeptGame16()}) {
        const KeptGameRead read = ReadKeptGame(WriteKeptGame(game));
        ASSERT_EQ(read.problem, KeptGameProblem::None) << WriteKeptGame(game);
        EXPECT_EQ(read.game, game);
    }
}

TEST(KeptGameFormat, CaptionStaysOnItsLine) {
    KeptGame game = KeptGame9();
    game.caption = "Niveau\r\n: Dur";
    const KeptGameRead read = ReadKeptGame(WriteKeptGame(game));
    ASSERT_EQ(read.problem, KeptGameProblem::None);
    EXPECT_EQ(read.game.caption, "Niveau  : Dur");
}

TEST(KeptGameFormat, WindowsLineEndsAreRead) {
    std::string text;
    for (char c : WriteKeptGame(KeptGame9()))
        text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadKeptGame(text).problem, KeptGameProblem::None);
}

// A file cut anywhere short of its end is damaged, never a game with less in it.
TEST(KeptGameFormat, EveryTruncationIsRefused) {
    const std::string whole = WriteKeptGame(KeptGame9());
    for (std::size_t n = 0; n < whole.size(); ++n) {
        const KeptGameProblem p = ReadKeptGame(whole.substr(0, n)).problem;
        EXPECT_NE(p, KeptGameProblem::None) << n;
    }
}

// One line of a sound file replaced: what each replacement is refused as.
TEST(KeptGameFormat, RefusesWhatItCannotTrust) {
    const std::string whole = WriteKeptGame(KeptGame9());
    auto replaced = [&whole](const std::string& from, const std::string& to) {
        std::string text = whole;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        KeptGameProblem problem;
    };
    const Case cases[] = {
        {"", KeptGameProblem::Foreign},
        {"[Options]\nGriller=0\n", KeptGameProblem::Foreign},
        {replaced("version 1", "version 2"), KeptGameProblem::Newer},
        {replaced("version 1", "version 0"), KeptGameProblem::Damaged},
        {replaced("version 1", "version x"), KeptGameProblem::Damaged},
        {replaced("size 3", "size 5"), KeptGameProblem::Damaged},
        {replaced("size 3", "size 4"), KeptGameProblem::Damaged}, // the cells are 9x9's
        {replaced("puzzle 0030", "puzzle 00x0"), KeptGameProblem::Damaged},
        {replaced("level 4", "level 7"), KeptGameProblem::Damaged},
        {replaced("level 4", "level -1"), KeptGameProblem::Damaged},
        {replaced("chosen 1", "chosen 2"), KeptGameProblem::Damaged},
        {replaced("score 4", "score 7"), KeptGameProblem::Damaged},
        {replaced("score 4\n", ""), KeptGameProblem::Damaged},
        {replaced("time 754321", "time 99999999999999999999"), KeptGameProblem::Damaged},
        {replaced("time 754321", "time +5"), KeptGameProblem::Damaged},
        {replaced("selection 2", "selection 82"), KeptGameProblem::Damaged},
        {replaced("caption Niveau", "caption " + std::string(2000, 'x')), KeptGameProblem::Damaged},
        // A given unlocked, a player's cell locked, a given changed, a symbol of 16x16 only.
        {replaced("board 4k .k 3r", "board 4k .k 3k"), KeptGameProblem::Damaged},
        {replaced("board 4k .k", "board 4k .r"), KeptGameProblem::Damaged},
        {replaced("board 4k .k 3r", "board 4k .k 5r"), KeptGameProblem::Damaged},
        {replaced("board 4k", "board Gk"), KeptGameProblem::Damaged},
        {replaced("board 4k", "board 4x"), KeptGameProblem::Damaged},
        {replaced("board 4k", "board 4k 1k"), KeptGameProblem::Damaged}, // one cell too many
        {replaced("board 4k .k", "board 4k"), KeptGameProblem::Damaged}, // one too few
        {replaced(".k:105", ".k:305"), KeptGameProblem::Damaged},        // a tenth note on 9x9
        {replaced(".k:105", ".k:"), KeptGameProblem::Damaged},
        {replaced(".k:105", ".k;105"), KeptGameProblem::Damaged},
        {replaced("history 3 1", "history 3 3"), KeptGameProblem::Damaged},
        {replaced("history 3 1", "history 4 1"), KeptGameProblem::Damaged},
        {replaced("history 3 1", "history 2 1"), KeptGameProblem::Damaged},
        {replaced("history 3 1", "history 999999999 1"), KeptGameProblem::Damaged},
        {replaced("history 3 1", "history 0 1"), KeptGameProblem::Damaged},
        {replaced("end\n", "end\nmore\n"), KeptGameProblem::Damaged},
        {replaced("end\n", "fin\n"), KeptGameProblem::Damaged},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadKeptGame(c.text).problem, c.problem) << c.text.substr(0, 400);
}

} // namespace
} // namespace sv
