#pragma once
// A game without a window for the rule tests: what it shows and what it writes outside itself
// (the level stored, the scores) are recorded, questions are answered as scripted (then the
// standing answer, Yes unless told otherwise), its clock is turned by hand, and its book holds
// one 9x9 puzzle of the first level (kRigPuzzle).
#include <deque>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "creator/Encoding.h"
#include "creator/Random.h"
#include "game/Game.h"
#include "support/ManualClock.h"

namespace sv::test {

// A puzzle with one solution.
inline const std::string kRigPuzzle =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

class RecordingUi : public GameUi {
public:
    QStringList messages;
    std::vector<MessageIcon> icons;
    QStringList questions;
    // Answers to the questions, front first; `answer` once they run out.
    std::deque<bool> answers;
    bool statusShown = false;
    // The answer once the scripted ones have run out.
    bool answer = true;
    // The collection chooser: what it listed and offered, and the answers it gives, front
    // first (the offered puzzle once they run out).
    QStringList chooserEntries;
    int chooserNext = -1;
    std::deque<int> choices;

    void ShowStatus(const QString&) override { statusShown = true; }
    void HideStatus() override { statusShown = false; }
    void PumpMessages() override {}
    void ShowMessage(const QString& text, const QString&, MessageIcon icon) override {
        messages << text;
        icons.push_back(icon);
    }
    bool AskYesNo(const QString& text, const QString&) override {
        questions << text;
        if (answers.empty()) return answer;
        const bool scripted = answers.front();
        answers.pop_front();
        return scripted;
    }
    int ChoosePuzzle(const QStringList& entries, int next) override {
        chooserEntries = entries;
        chooserNext = next;
        if (choices.empty()) return next;
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }
    // Detailed hints' boxes: each text, whether it offered "Pourquoi ?", and the answers to
    // give, front first ("Annuler" once they run out).
    QStringList hintBoxes;
    std::vector<bool> couldGoBack;
    std::deque<HintAnswer> hintAnswers;
    HintAnswer AskAboutHint(const QString& text, const QString&, bool canGoBack) override {
        hintBoxes << text;
        couldGoBack.push_back(canGoBack);
        if (hintAnswers.empty()) return HintAnswer::Cancel;
        const HintAnswer answer = hintAnswers.front();
        hintAnswers.pop_front();
        return answer;
    }
};

class RecordingLevelStore : public LevelStore {
public:
    std::vector<int> stored;
    void StoreLevel(int level) override { stored.push_back(level); }
};

class RecordingScores : public ScoreRecorder {
public:
    // "<level> <mm:ss>" for each score recorded.
    QStringList recorded;
    void RecordScore(int level, const QString& clockText) override {
        recorded << QStringLiteral("%1 %2").arg(level).arg(clockText);
    }
};

struct GameRig {
    RecordingUi ui;
    ManualClock clock;
    SeededRandom random{1};
    RecordingLevelStore levels;
    RecordingScores scores;
    Game game{ui, clock, random, levels, scores};
    QTemporaryDir dir;

    explicit GameRig(int blockSize = 3) {
        game.SetLevelPrefix(QStringLiteral("Niveau : "));
        game.creator().InitLevelLabels();
        game.model().BlockSize = blockSize;
        game.SetupBoard();
        const QString book = dir.filePath(QStringLiteral("Sudoku.par"));
        QFile f(book);
        const QByteArray bytes =
            "[3Easy]\r\n1=" + QByteArray::fromStdString(EncodePuzzle(kRigPuzzle, "123456789")) +
            "\r\n";
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the test book");
        game.creator().BookPath = book.toStdString();
    }
};

} // namespace sv::test
