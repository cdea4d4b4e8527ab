// A game played by a script, kept as the program keeps it (GameKeeper on the real clock, the
// termination signals answered as the program answers them), for kept_game_kill.sh.
//
//   kept_game_driver play <kept file> <log>
//       deals a 9x9 puzzle and types one symbol of its solution every 60 ms, appending
//       "<ms since the epoch> <board>" to the log once each move is made; SIGTERM keeps the game
//       and ends with status 0.
//   kept_game_driver check <kept file> <log> <moment ms> <allowed loss ms>
//       the kept file must load, and hold the board of a move made no more than the allowed
//       loss before the moment (or the last move, when none came that late); no kept file is
//       allowed only while no move is that old.
#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <string>

#include "game/GameKeeper.h"
#include "keptgame/KeptGameFile.h"
#include "support/GameRig.h"
#include "support/PuzzleSolution.h"
#include "window/TerminationSignal.h"

using namespace sv;
using namespace sv::test;

namespace {

constexpr int kMoveEveryMs = 60;

std::string BoardOf(const KeptBoard& board) {
    std::string s;
    for (const KeptCell& c : board) s += c.symbol ? c.symbol : '0';
    return s;
}

int Play(const std::string& keptPath, const std::string& logPath) {
    RecordingUi ui;
    SystemClock clock;
    SeededRandom random{7};
    RecordingLevelStore levels;
    RecordingScores scores;
    Game game(ui, clock, random, levels, scores);
    game.creator().InitLevelLabels();
    // Beside the kept file, in the folder the script removes: a temporary folder of this
    // program's own would be left behind by every SIGKILL.
    const QString book =
        QFileInfo(QString::fromStdString(keptPath)).dir().filePath(QStringLiteral("Sudoku.par"));
    QFile f(book);
    const QByteArray bytes =
        "[3Easy]\r\n1=" + QByteArray::fromStdString(EncodePuzzle(kRigPuzzle, "123456789")) + "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 2;
    f.close();
    game.creator().BookPath = book.toStdString();
    game.StartUp(GameOptions{}, 0);
    const std::string solution = SolutionOf(game.InitialGrid(), 3);

    GameKeeper keeper(game, keptPath);
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::Received, [&keeper] {
        keeper.WriteNow();
        QCoreApplication::quit();
    });
    FILE* log = std::fopen(logPath.c_str(), "a");
    if (!log) return 2;
    QTimer moves;
    QObject::connect(&moves, &QTimer::timeout, [&] {
        const int cell = game.board().FirstTypableCell();
        int k = cell;
        while (k > 0 && k <= game.board().CellCount() && !game.board().Text(k).empty()) ++k;
        // The last empty cell stays empty: a finished game is no longer kept.
        int left = 0;
        for (int j = 1; j <= game.board().CellCount(); ++j) left += game.board().Text(j).empty();
        if (left <= 1 || k > game.board().CellCount()) return;
        game.TypeSymbol(k, solution[k - 1]);
        std::fprintf(log, "%lld %s\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                     game.board().GridString().c_str());
        std::fflush(log);
    });
    moves.start(kMoveEveryMs);
    const int status = QCoreApplication::exec();
    std::fclose(log);
    return status;
}

int Check(const std::string& keptPath, const std::string& logPath, qint64 moment, qint64 loss) {
    QFile logFile(QString::fromStdString(logPath));
    if (!logFile.open(QIODevice::ReadOnly)) return 2;
    struct Move {
        qint64 at;
        std::string board;
    };
    std::vector<Move> moves;
    for (const QByteArray& line : logFile.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2) moves.push_back({parts[0].toLongLong(), parts[1].toStdString()});
    }
    const KeptGameLoad load = LoadKeptGame(keptPath);
    const bool anyOld = !moves.empty() && moves.front().at < moment - loss;
    if (load.status == KeptGameLoad::Status::Absent) {
        std::printf("no kept game; %zu moves logged\n", moves.size());
        return anyOld ? 1 : 0;
    }
    if (load.status != KeptGameLoad::Status::Loaded) {
        std::printf("the kept game does not load\n");
        return 1;
    }
    const std::string kept = BoardOf(load.game.board);
    for (std::size_t i = moves.size(); i-- > 0;) {
        if (moves[i].board != kept) continue;
        const bool last = i + 1 == moves.size();
        const bool recent = moves[i].at >= moment - loss;
        std::printf("kept move %zu of %zu, made %lld ms before the kill\n", i + 1, moves.size(),
                    static_cast<long long>(moment - moves[i].at));
        return last || recent ? 0 : 1;
    }
    std::printf("the kept board is no board that was played\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("play"))
        return Play(QFile::encodeName(args[2]).toStdString(),
                    QFile::encodeName(args[3]).toStdString());
    if (args.size() == 6 && args[1] == QLatin1String("check"))
        return Check(QFile::encodeName(args[2]).toStdString(),
                     QFile::encodeName(args[3]).toStdString(), args[4].toLongLong(),
                     args[5].toLongLong());
    std::fprintf(stderr, "usage: kept_game_driver play FILE LOG | check FILE LOG MOMENT LOSS\n");
    return 2;
}
