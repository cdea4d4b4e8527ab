/*
 * Writes a PDF into a ReplacementFile: its descriptor is wrapped in a QFile, a QPdfWriter with the
 * given layout draws through a QtPagePrinter, then the file is flushed, closed and committed. Any
 * step that fails returns its reason before Commit, so the target is replaced only after every
 * step has worked.
 */
#include "printing/PdfOutput.h"

#include <QFile>
#include <QPdfWriter>

#include "files/ReplacementFile.h"
#include "printing/QtPagePrinter.h"

namespace sv {

QPageLayout PdfPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) {
    const QMarginsF margins(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm);
    return QPageLayout(size, orientation, margins, QPageLayout::Millimeter);
}

QString WritePdf(const QString& path, const QPageLayout& layout,
                 const std::function<void(Printer&)>& draw) {
    // The same safe replacement as every other file the program writes: never over a pipe, a
    // device or a folder, links written through, the old file's owner and mode kept.
    ReplacementFile replacement(QFile::encodeName(path).toStdString());
    if (!replacement.Opened().ok())
        return QString::fromStdString(DescribeInEnglish(replacement.Opened()));
    QFile file;
    // DontCloseHandle means closing the QFile does not close the descriptor ReplacementFile handed
    // out.
    if (!file.open(replacement.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return file.errorString();
    {
        // The writer and printer live in this block so they are destroyed before the flush and
        // close below.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(QStringLiteral("Sudoku Voltane"));
        writer.setCreator(QStringLiteral("Sudoku Voltane"));
        QtPagePrinter printer(writer);
        if (!printer.IsActive()) return QStringLiteral("the PDF could not be started");
        draw(printer);
        printer.EndDoc();
        if (!printer.Finished())
            return file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QStringLiteral("the PDF could not be finished");
    }
    if (!file.flush()) return file.errorString();
    file.close();
    const FileOutcome committed = replacement.Commit();
    if (!committed.ok()) return QString::fromStdString(DescribeInEnglish(committed));
    return QString();
}

} // namespace sv
