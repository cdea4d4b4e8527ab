#pragma once
// Lays out what the RTF reader read in a QTextDocument, for the help viewer.
#include "language/RtfDocument.h"

class QTextDocument;

namespace sv {

// Replaces the document's content with the paragraphs and runs of `rtf`. Lengths in twips
// become pixels (15 twips to the pixel); fixed-pitch runs take the system's fixed font;
// pictures become the document's image resources. Every font size and picture size is
// multiplied by `textScale`, which is how the viewer zooms: the runs carry their own sizes, so
// the viewer's own font has no effect on them.
void FillTextDocument(QTextDocument& document, const RtfDocument& rtf, double textScale = 1.0);

} // namespace sv
