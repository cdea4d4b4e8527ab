#include "cli/CreatorCommandSupport.h"

namespace sv::cli {

CreatorSession::CreatorSession(const std::optional<uint64_t>& seed) : model(&seam) {
    if (seed)
        random = std::make_unique<SeededRandom>(*seed);
    else
        random = std::make_unique<ClockSeededRandom>();
    creator = std::make_unique<Creator>(model, seam, *random);
    creator->InitLevelLabels();
    SetBlockSize(3);
}

void CreatorSession::SetBlockSize(int blockSize) {
    if (model.BlockSize == blockSize && model.CellCount() > 0) return;
    model.BlockSize = blockSize;
    model.SetupGeometry();
}

} // namespace sv::cli
