#pragma once
// A game without a window for the rule tests: what it shows is recorded, every question is
// answered Yes, its clock is turned by hand, and its book holds one 9x9 puzzle of the first
// level (kRigPuzzle).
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
    bool statusShown = false;

    void ShowStatus(const QString&) override { statusShown = true; }
    void HideStatus() override { statusShown = false; }
    void PumpMessages() override {}
    void ShowMessage(const QString& text, const QString&, MessageIcon icon) override {
        messages << text;
        icons.push_back(icon);
    }
    bool AskYesNo(const QString& text, const QString&) override {
        questions << text;
        return true;
    }
};

struct GameRig {
    RecordingUi ui;
    ManualClock clock;
    SeededRandom random{1};
    Game game{ui, clock, random};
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
