/*
 * Holds what the creator commands share: adding --level, --size and --book, checking the puzzle
 * book before use, wording failed book saves, and building the session. The session's members are
 * set up in a fixed order because the creator is handed references to the model, the seam and the
 * random source.
 */
#include "cli/CreatorCommandSupport.h"

#include "cli/Json.h"

namespace sv::cli {

Options& PuzzleRequest::AddTo(Options& options) {
    return options.Number("--level", 0, kLevelCount - 1, level)
        .Required()
        .GridSize(blockSize)
        .Text("--book", book);
}

bool CheckBook(const std::string& command, const std::string& book, std::ostream& err) {
    const FileOutcome outcome = CheckRegularFile(book, kMaxTextFileBytes);
    // A missing book passes because it may not exist yet; any other failed check refuses the book.
    if (outcome.ok() || outcome.status == FileStatus::Missing) return true;
    err << "sv-cli " << command << ": cannot use the puzzle book " << Printable(book) << ": "
        << DescribeInEnglish(outcome) << "\n";
    return false;
}

void ReportFailedSaves(const std::string& command, const std::string& book, int count,
                       const FileOutcome& reason, std::ostream& err) {
    if (count <= 0) return;
    err << "sv-cli " << command << ": ";
    if (count == 1)
        err << "cannot save the puzzle into ";
    else
        err << "cannot save " << count << " new puzzles into ";
    err << "the puzzle book " << Printable(book) << ": " << DescribeInEnglish(reason) << "\n";
}

// Members are built in declaration order, so seam exists before model takes its address; random is
// set before creator receives a reference to it.
CreatorSession::CreatorSession(const std::optional<uint64_t>& seed, int blockSize) : model(&seam) {
    if (seed)
        random = std::make_unique<SeededRandom>(*seed);
    else
        random = std::make_unique<ClockSeededRandom>();
    creator = std::make_unique<Creator>(model, seam, *random);
    creator->InitLevelLabels();
    SetBlockSize(blockSize);
}

void CreatorSession::SetBlockSize(int blockSize) {
    // Geometry is rebuilt only when the size changes or the model has no cells yet, so grade calls
    // this once per line and rebuilds nothing across a run of 9x9 lines.
    if (model.BlockSize == blockSize && model.CellCount() > 0) return;
    model.BlockSize = blockSize;
    model.SetupGeometry();
}

} // namespace sv::cli
