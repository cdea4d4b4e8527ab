/*
 * Sends a drawing either to the system printer or into a PDF file. Print picks the printer only
 * when the system reports printers and the current QPrinter's output format is native; any other
 * case, a print-to-file setup included, goes through PrintToPdf. The QPrinter is made once and
 * kept, so the choices from ChoosePrinter stay for later prints, and pageChosen_ makes the PDF
 * take the chosen page size and orientation. Each failure ends in a critical message and
 * PrintOutcome::Failed.
 */
#include "printing/PrintOutput.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "printing/PdfOutput.h"
#include "printing/QtPagePrinter.h"
#include "settings/UiTextQt.h"
#include "shell/Dialogs.h"

namespace sv {

PrintOutput::PrintOutput(Dialogs& dialogs, std::function<bool()> systemHasPrinters)
    : dialogs_(dialogs), systemHasPrinters_(std::move(systemHasPrinters)) {}

PrintOutput::~PrintOutput() = default;

bool PrintOutput::SystemHasPrinters() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QPrinter& PrintOutput::CurrentPrinter() {
    // Made on the first call at high resolution; every later call returns this same printer, so
    // the setup dialog's choices carry over.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool PrintOutput::ChoosePrinter(QWidget* owner) {
    QPrinter& printer = CurrentPrinter();
    if (!dialogs_.PrintSetup(owner, &printer)) return false;
    // From here on PdfLayout follows the page size and orientation picked in the setup.
    pageChosen_ = true;
    return true;
}

QString PrintOutput::DefaultPdfPath() const {
    // Order of preference: the last PDF written, then the printer's output file, then the
    // Documents folder, or the home folder when Documents is missing.
    if (!lastPdfPath_.isEmpty()) return lastPdfPath_;
    if (printer_ && !printer_->outputFileName().isEmpty()) return printer_->outputFileName();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Sudoku Voltane.pdf"));
}

QPageLayout PrintOutput::PdfLayout() const {
    // Before any setup the PDF gets the page PdfPageLayout gives by default.
    if (!pageChosen_ || !printer_) return PdfPageLayout();
    const QPageLayout chosen = printer_->pageLayout();
    return PdfPageLayout(chosen.pageSize(), chosen.orientation());
}

PrintOutcome PrintOutput::Print(QWidget* owner, const std::function<void(Printer&)>& draw) {
    // A printer set to print into a file in the setup goes the PDF way too, so the file gets
    // the PDF page and a safe write.
    const bool toPrinter =
        systemHasPrinters_() && CurrentPrinter().outputFormat() == QPrinter::NativeFormat;
    return toPrinter ? PrintOnPrinter(owner, draw) : PrintToPdf(owner, draw);
}

PrintOutcome PrintOutput::PrintToPdf(QWidget* owner, const std::function<void(Printer&)>& draw) {
    QString path = dialogs_.SaveFileName(owner, Ui(Text::Printing), DefaultPdfPath(),
                                         QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return PrintOutcome::Cancelled;
    // The extension is checked without regard to case: "book" becomes "book.pdf", while "Book.PDF"
    // stays as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    const QString error = WritePdf(path, PdfLayout(), draw);
    if (!error.isEmpty()) {
        dialogs_.Message(owner, QDir::toNativeSeparators(path) + QStringLiteral("\n") + error,
                         ProgramTitle(), MessageIcon::Critical);
        return PrintOutcome::Failed;
    }
    // Only a written file becomes the next default path.
    lastPdfPath_ = path;
    return PrintOutcome::Printed;
}

PrintOutcome PrintOutput::PrintOnPrinter(QWidget* owner,
                                         const std::function<void(Printer&)>& draw) {
    QPrinter& printer = CurrentPrinter();
    // Constructing it starts the print job; when the device cannot be opened nothing is drawn and
    // the printer's name is reported.
    QtPagePrinter pages(printer);
    if (pages.IsActive()) {
        draw(pages);
        pages.EndDoc();
    }
    // Printed only when the painter has ended and EndDoc's end() succeeded.
    if (!pages.IsActive() && pages.Finished()) return PrintOutcome::Printed;
    dialogs_.Message(owner, printer.printerName(), ProgramTitle(), MessageIcon::Critical);
    return PrintOutcome::Failed;
}

} // namespace sv
