// XML puzzle collections through ParsePuzzles: bytes that do not already start as XML get an
// element opened in front, so every input reaches the XML reader.
#include <string>

#include "PuzzleCollectionChecks.h"
#include "puzzlefile/PuzzleReaders.h"

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!LooksLikeXml(bytes)) bytes.insert(0, "<o>");
    const PuzzleCollection read = ParsePuzzles(bytes, false);
    Require(read.layout == PuzzleLayout::Xml, "read as XML");
    RequireSoundCollection(read, bytes.size());
    return 0;
}
