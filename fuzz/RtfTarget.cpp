// The help document's RTF reader on any bytes: it must end, stay within its limits, and give
// text the help window can show as is.
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "language/RtfReader.h"
#include "language/TextEncoding.h"

int sv::fuzz::FuzzOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LooksLikeRtf(bytes);
    const RtfDocument doc = ReadRtf(bytes);

    // Output grows at most linearly with the input: no byte or control word gives more than
    // three bytes of text, no paragraph comes without a paragraph mark of two bytes or more.
    Require(doc.paragraphs.size() <= RtfLimits::kMaxParagraphs, "paragraph limit");
    Require(doc.paragraphs.size() <= size / 2 + 1, "paragraphs grow with the input");
    std::size_t textBytes = 0;
    std::size_t runs = 0;
    for (const RtfParagraph& paragraph : doc.paragraphs) {
        const RtfParagraphFormat& f = paragraph.format;
        Require(f.tabStops.size() <= RtfLimits::kMaxTabStops, "tab stop limit");
        for (int length :
             {f.leftIndent, f.rightIndent, f.firstLineIndent, f.spaceBefore, f.spaceAfter})
            Require(length >= -RtfLimits::kMaxTwips && length <= RtfLimits::kMaxTwips,
                    "lengths within bounds");
        Require(f.spaceBefore >= 0 && f.spaceAfter >= 0, "no negative spacing");
        for (int stop : f.tabStops)
            Require(stop >= 0 && stop <= RtfLimits::kMaxTwips, "tab stops within bounds");
        for (const RtfRun& run : paragraph.runs) {
            Require(!run.text.empty(), "no empty run");
            Require(IsValidUtf8(run.text), "runs are UTF-8");
            Require(run.format.halfPoints >= RtfLimits::kMinHalfPoints &&
                        run.format.halfPoints <= RtfLimits::kMaxHalfPoints,
                    "font size within bounds");
            for (unsigned char c : run.text)
                Require(c >= 0x20 || c == '\t', "no control characters but the tab");
            textBytes += run.text.size();
            ++runs;
        }
    }
    Require(textBytes <= RtfLimits::kMaxTextBytes, "text limit");
    Require(textBytes <= 3 * size, "text grows with the input");
    Require(runs <= RtfLimits::kMaxRuns, "run limit");
    return 0;
}
