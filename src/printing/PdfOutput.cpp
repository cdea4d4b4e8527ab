#include "printing/PdfOutput.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "printing/QtPagePrinter.h"

namespace sv {

QPageLayout PdfPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) {
    const QMarginsF margins(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm);
    return QPageLayout(size, orientation, margins, QPageLayout::Millimeter);
}

QString WritePdf(const QString& path, const QPageLayout& layout,
                 const std::function<void(Printer&)>& draw) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(layout);
        writer.setTitle(QStringLiteral("Sudoku Voltane"));
        writer.setCreator(QStringLiteral("Sudoku Voltane"));
        QtPagePrinter printer(writer);
        if (!printer.IsActive()) {
            file.cancelWriting();
            return QStringLiteral("the PDF could not be started");
        }
        draw(printer);
        printer.EndDoc();
        if (!printer.Finished()) {
            file.cancelWriting();
            return file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QStringLiteral("the PDF could not be finished");
        }
    }
    if (!file.commit()) return file.errorString();
    return QString();
}

} // namespace sv
