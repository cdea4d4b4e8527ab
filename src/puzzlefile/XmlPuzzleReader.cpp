// Puzzle collections in XML, one <game data="..."/> element per puzzle, as phone Sudoku apps
// exchange them. The document is read by expat, a real XML parser: entities, character
// references, CDATA, comments and encodings are its business, not ours. A document type
// declaration is refused outright (no puzzle file needs one, and it is the door to entity
// expansion), and nothing outside the file is ever loaded.
#include <cstring>
#include <expat.h>
#include <limits>

#include "language/TextEncoding.h"
#include "language/TrimBlanks.h"
#include "puzzlefile/PuzzleCells.h"
#include "puzzlefile/PuzzleReaders.h"

namespace sv {

namespace {

using namespace puzzlecells;

struct XmlRead {
    XML_Parser parser = nullptr;
    PuzzleCollection collection;
    bool stopped = false; // a handler refused the file

    std::size_t Line() const { return XML_GetCurrentLineNumber(parser); }

    void Refuse(PuzzleFileError error) {
        collection = RefusedCollection(error, PuzzleLayout::Xml, Line());
        stopped = true;
        XML_StopParser(parser, XML_FALSE);
    }
};

void OnStartElement(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto& read = *static_cast<XmlRead*>(user);
    if (read.stopped || std::strcmp(name, "game") != 0) return;
    for (int i = 0; attributes[i]; i += 2) {
        if (std::strcmp(attributes[i], "data") != 0) continue;
        const std::string_view data = TrimBlanks(attributes[i + 1]);
        Puzzle puzzle;
        puzzle.blockSize = BlockSizeOfGrid(data.size());
        if (puzzle.blockSize == 0) return read.Refuse(PuzzleFileError::WrongLength);
        if (!AppendCells(puzzle.grid, data, puzzle.blockSize, "0."))
            return read.Refuse(PuzzleFileError::NotASymbol);
        if (!AddPuzzle(read.collection, std::move(puzzle), read.Line())) {
            read.stopped = true;
            XML_StopParser(read.parser, XML_FALSE);
        }
        return;
    }
}

void OnDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<XmlRead*>(user)->Refuse(PuzzleFileError::NotXml);
}

// The first code point of UTF-8 text of at most three bytes (all Windows-1252 needs).
int FirstCodePoint(const std::string& utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (byte(0) < 0x80) return byte(0);
    if (byte(0) < 0xE0) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
}

// expat knows UTF-8, UTF-16 and ISO-8859-1 itself; files written on Western Windows systems
// declare windows-1252, which this table adds.
int OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    const std::string_view encoding = name;
    if (encoding != "windows-1252" && encoding != "Windows-1252" && encoding != "WINDOWS-1252" &&
        encoding != "cp1252" && encoding != "CP1252")
        return XML_STATUS_ERROR;
    for (int b = 0; b < 256; ++b)
        info->map[b] = FirstCodePoint(Windows1252ToUtf8(std::string(1, static_cast<char>(b))));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

} // namespace

bool LooksLikeXml(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // UTF-16, either byte order, with its mark: only XML is read in that encoding.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

PuzzleCollection ParseXmlPuzzles(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return RefusedCollection(PuzzleFileError::NotXml, PuzzleLayout::Xml, 0);
    XmlRead read;
    read.collection.layout = PuzzleLayout::Xml;
    read.parser = XML_ParserCreate(nullptr);
    if (!read.parser) return RefusedCollection(PuzzleFileError::NotXml, PuzzleLayout::Xml, 0);
    XML_SetUserData(read.parser, &read);
    XML_SetStartElementHandler(read.parser, OnStartElement);
    XML_SetStartDoctypeDeclHandler(read.parser, OnDoctype);
    XML_SetUnknownEncodingHandler(read.parser, OnUnknownEncoding, nullptr);
    XML_SetParamEntityParsing(read.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // The whole file in one call; its size is bounded by the caller's read.
    const bool parsed = XML_Parse(read.parser, bytes.data(), static_cast<int>(bytes.size()),
                                  XML_TRUE) == XML_STATUS_OK;
    if (!parsed && !read.stopped)
        read.collection =
            RefusedCollection(PuzzleFileError::NotXml, PuzzleLayout::Xml, read.Line());
    XML_ParserFree(read.parser);
    if (read.collection.ok() && read.collection.puzzles.empty())
        return RefusedCollection(PuzzleFileError::NoPuzzle, PuzzleLayout::Xml, 0);
    return read.collection;
}

} // namespace sv
