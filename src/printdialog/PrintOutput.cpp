#include "printdialog/PrintOutput.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "language/UiTextQt.h"
#include "printing/PdfOutput.h"
#include "printing/QtPagePrinter.h"
#include "printing/RepeatedPages.h"
#include "shell/Dialogs.h"

namespace sv {

PrintOutput::PrintOutput(Dialogs& dialogs, std::function<bool()> systemHasPrinters)
    : dialogs_(dialogs), systemHasPrinters_(std::move(systemHasPrinters)) {}

PrintOutput::~PrintOutput() = default;

bool PrintOutput::SystemHasPrinters() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QPrinter& PrintOutput::CurrentPrinter() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool PrintOutput::ChoosePrinter(QWidget* owner) {
    QPrinter& printer = CurrentPrinter();
    if (!dialogs_.PrintSetup(owner, &printer)) return false;
    pageChosen_ = true;
    return true;
}

QString PrintOutput::DefaultPdfPath() const {
    if (!lastPdfPath_.isEmpty()) return lastPdfPath_;
    if (printer_ && !printer_->outputFileName().isEmpty()) return printer_->outputFileName();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Sudoku Voltane.pdf"));
}

QPageLayout PrintOutput::PdfLayout() const {
    if (!pageChosen_ || !printer_) return PdfPageLayout();
    const QPageLayout chosen = printer_->pageLayout();
    return PdfPageLayout(chosen.pageSize(), chosen.orientation());
}

std::function<void(Printer&)> PrintOutput::WithCopies(const std::function<void(Printer&)>& draw,
                                                      int copies) const {
    if (copies <= 1) return draw;
    const bool collate = printer_ && printer_->collateCopies();
    return [draw, copies, collate](Printer& printer) {
        RepeatedPages repeated(printer, copies, collate);
        draw(repeated);
        repeated.EndDoc();
    };
}

PrintOutcome PrintOutput::Print(QWidget* owner, const std::function<void(Printer&)>& draw) {
    // A printer set to print into a file in the setup goes the PDF way too, so the file gets
    // the PDF page and a safe write.
    const bool toPrinter =
        systemHasPrinters_() && CurrentPrinter().outputFormat() == QPrinter::NativeFormat;
    return toPrinter ? PrintOnPrinter(owner, draw) : PrintToPdf(owner, draw);
}

QString PrintOutput::SetupOutputFile() const {
    if (!pageChosen_ || !printer_ || printer_->outputFormat() != QPrinter::PdfFormat) return {};
    return printer_->outputFileName();
}

PrintOutcome PrintOutput::PrintToPdf(QWidget* owner, const std::function<void(Printer&)>& draw) {
    // A file named in the printer setup is where the player asked the pages to go: asking again
    // would drop that choice.
    QString path = SetupOutputFile();
    if (path.isEmpty()) {
        path = dialogs_.SaveFileName(owner, Ui(Text::Printing), DefaultPdfPath(),
                                     QStringLiteral("PDF (*.pdf)"));
        if (path.isEmpty()) return PrintOutcome::Cancelled;
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
    }
    // A PDF holds each copy asked for in the setup; the file makes none by itself.
    const int copies = pageChosen_ ? printer_->copyCount() : 1;
    const QString error = WritePdf(path, PdfLayout(), WithCopies(draw, copies));
    if (!error.isEmpty()) {
        dialogs_.Message(owner, QDir::toNativeSeparators(path) + QStringLiteral("\n") + error,
                         ProgramTitle(), MessageIcon::Critical);
        return PrintOutcome::Failed;
    }
    lastPdfPath_ = path;
    return PrintOutcome::Printed;
}

PrintOutcome PrintOutput::PrintOnPrinter(QWidget* owner,
                                         const std::function<void(Printer&)>& draw) {
    QPrinter& printer = CurrentPrinter();
    QtPagePrinter pages(printer);
    if (pages.IsActive()) {
        // A print system that makes no copies of a job leaves them to the program.
        WithCopies(draw, printer.supportsMultipleCopies() ? 1 : printer.copyCount())(pages);
        pages.EndDoc();
    }
    if (!pages.IsActive() && pages.Finished()) return PrintOutcome::Printed;
    dialogs_.Message(owner, printer.printerName(), ProgramTitle(), MessageIcon::Critical);
    return PrintOutcome::Failed;
}

} // namespace sv
