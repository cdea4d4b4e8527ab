#include "dialogs/RtfTextDocument.h"

#include <algorithm>

#include <QFontDatabase>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

#include "settings/Twips.h"

namespace sv {
namespace {

qreal Pixels(int twips) {
    return static_cast<qreal>(twips) / kTwipsPerPixel;
}

QColor ToQColor(const RtfColour& c) {
    return QColor(c.red, c.green, c.blue);
}

Qt::Alignment ToQtAlignment(RtfAlign align) {
    switch (align) {
    case RtfAlign::Centre:
        return Qt::AlignHCenter;
    case RtfAlign::Right:
        return Qt::AlignRight;
    case RtfAlign::Justify:
        return Qt::AlignJustify;
    case RtfAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat BlockFormat(const RtfParagraphFormat& f, qreal listIndentWidth) {
    QTextBlockFormat block;
    block.setAlignment(ToQtAlignment(f.align));
    block.setTopMargin(Pixels(f.spaceBefore));
    block.setBottomMargin(Pixels(f.spaceAfter));
    block.setRightMargin(Pixels(f.rightIndent));
    if (f.list == RtfList::None) {
        block.setLeftMargin(std::max(0.0, Pixels(f.leftIndent)));
        block.setTextIndent(Pixels(f.firstLineIndent));
    } else {
        // The list's own indent holds the bullet; the paragraph's hanging first line is the
        // room the file left for it.
        block.setLeftMargin(std::max(0.0, Pixels(f.leftIndent) - listIndentWidth));
    }
    QList<QTextOption::Tab> tabs;
    for (int stop : f.tabStops) tabs.append(QTextOption::Tab(Pixels(stop), QTextOption::LeftTab));
    block.setTabPositions(tabs);
    return block;
}

QTextCharFormat CharFormat(const RtfCharFormat& f, const QString& fixedFamily, double scale) {
    QTextCharFormat chr;
    chr.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    chr.setFontItalic(f.italic);
    chr.setFontUnderline(f.underline);
    chr.setFontStrikeOut(f.strike);
    chr.setFontPointSize(f.halfPoints / 2.0 * scale);
    if (f.vertical == RtfVertical::Superscript)
        chr.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.vertical == RtfVertical::Subscript)
        chr.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (f.fixedPitch) {
        chr.setFontFamilies({fixedFamily});
        chr.setFontFixedPitch(true);
    }
    if (f.colour) chr.setForeground(ToQColor(*f.colour));
    if (f.background) chr.setBackground(ToQColor(*f.background));
    return chr;
}

// Inserts a paragraph's runs. Past kMostStyledRuns runs the rest of the paragraph keeps the
// format of the last styled one: no help needs that many changes of style in one paragraph, and
// laying out each one more costs time a hostile file could make endless.
// A picture at the size the file asks for (its own size when it does not say), zoomed with the
// text. One that does not decode as PNG shows nothing.
void InsertPicture(QTextCursor& cursor, const RtfPicture& picture, double textScale) {
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.png.data()),
                                          qsizetype(picture.png.size()), "PNG");
    if (image.isNull()) return;
    QTextDocument& document = *cursor.document();
    // Named by where it stands, which no other picture of the document shares.
    const QString name = QStringLiteral("rtf-picture:%1").arg(cursor.position());
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth((picture.widthTwips > 0 ? Pixels(picture.widthTwips) : image.width()) *
                    textScale);
    format.setHeight((picture.heightTwips > 0 ? Pixels(picture.heightTwips) : image.height()) *
                     textScale);
    cursor.insertImage(format);
}

void InsertRuns(QTextCursor& cursor, const std::vector<RtfRun>& runs, const QString& fixedFamily,
                double textScale) {
    constexpr std::size_t kMostStyledRuns = 2000;
    const std::size_t styled = std::min(runs.size(), kMostStyledRuns);
    for (std::size_t i = 0; i < styled; ++i) {
        if (runs[i].picture) {
            InsertPicture(cursor, *runs[i].picture, textScale);
            continue;
        }
        cursor.insertText(QString::fromUtf8(runs[i].text.data(), qsizetype(runs[i].text.size())),
                          CharFormat(runs[i].format, fixedFamily, textScale));
    }
    if (styled == runs.size()) return;
    std::string rest;
    for (std::size_t i = styled; i < runs.size(); ++i)
        if (!runs[i].picture) rest += runs[i].text;
    cursor.insertText(QString::fromUtf8(rest.data(), qsizetype(rest.size())));
}

} // namespace

void FillTextDocument(QTextDocument& document, const RtfDocument& rtf, double textScale) {
    // A viewer's document is laid out again after every insertion made outside an edit block,
    // and a paragraph of many runs then took time growing faster than their square (10,000
    // runs: 3 s). Filled as one edit, it is laid out once; nobody undoes a read-only text.
    document.setUndoRedoEnabled(false);
    document.clear();
    const QString fixedFamily = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextList* list = nullptr;
    const RtfParagraphFormat* listParagraph = nullptr; // the format that opened `list`
    bool firstBlock = true;
    for (const RtfParagraph& paragraph : rtf.paragraphs) {
        const RtfParagraphFormat& f = paragraph.format;
        const QTextBlockFormat block = BlockFormat(f, document.indentWidth());
        // The block's own character format sizes what is not text: a list's bullet or number,
        // and the height of a blank line. It takes the paragraph's first run, so both follow
        // the text's size and the zoom.
        const QTextCharFormat blockChars =
            CharFormat(paragraph.runs.empty() ? RtfCharFormat{} : paragraph.runs.front().format,
                       fixedFamily, textScale);
        if (firstBlock) {
            cursor.setBlockFormat(block); // the empty document's own first block
            cursor.setBlockCharFormat(blockChars);
        } else {
            cursor.insertBlock(block, blockChars);
        }
        firstBlock = false;

        if (f.list == RtfList::None) {
            list = nullptr;
        } else if (list && listParagraph->list == f.list &&
                   listParagraph->leftIndent == f.leftIndent) {
            list->add(cursor.block()); // the next item of the same list
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(f.list == RtfList::Bullet ? QTextListFormat::ListDisc
                                                          : QTextListFormat::ListDecimal);
            listFormat.setIndent(1);
            list = cursor.createList(listFormat);
            listParagraph = &f;
        }
        InsertRuns(cursor, paragraph.runs, fixedFamily, textScale);
    }
    cursor.endEditBlock();
}

} // namespace sv
