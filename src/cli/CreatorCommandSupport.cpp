#include "cli/CreatorCommandSupport.h"

namespace sv::cli {

Options& PuzzleRequest::AddTo(Options& options) {
    return options.Number("--level", 0, kLevelCount - 1, level)
        .Required()
        .GridSize(blockSize)
        .Text("--book", book);
}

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
    if (model.BlockSize == blockSize && model.CellCount() > 0) return;
    model.BlockSize = blockSize;
    model.SetupGeometry();
}

} // namespace sv::cli
