#pragma once
// Where printed pages go. With a printer on the system: the current printer with its current
// settings, which the printer setup changes. Without one (a desktop with no print server, every
// test machine): a PDF file, after the save dialog has asked where.
#include <functional>
#include <memory>
#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

namespace sv {

class Dialogs;
class Printer;

enum class PrintOutcome { Printed, Cancelled, Failed };

class PrintOutput {
public:
    // `systemHasPrinters` is asked at every print; tests pass one that says no.
    explicit PrintOutput(Dialogs& dialogs,
                         std::function<bool()> systemHasPrinters = SystemHasPrinters);
    ~PrintOutput();

    // The current printer: what the printer setup edits and what prints go to.
    QPrinter& CurrentPrinter();

    // The platform's print dialog on the current printer, owned by `owner`: printer, copies,
    // duplex, orientation, paper size, colour mode. Cancel changes nothing. True on OK.
    bool ChoosePrinter(QWidget* owner);

    // Prints one document drawn by `draw`: on the current printer, or into a PDF file: the one
    // named in the printer setup, else the one the save dialog (owned by `owner`) names.
    // Cancelling the save dialog prints nothing. The copies chosen in the setup are printed
    // (the document is drawn once and its pages repeated where the output makes no copies). A
    // file or printer that fails is reported to the player with its reason.
    PrintOutcome Print(QWidget* owner, const std::function<void(Printer&)>& draw);

    // The file a PDF goes to unless the player picks another: "Sudoku Voltane.pdf" in the
    // documents folder, or the last file printed to.
    QString DefaultPdfPath() const;
    // The page of a PDF: A4 portrait, or the size and orientation chosen in the printer setup.
    QPageLayout PdfLayout() const;

    static bool SystemHasPrinters();

private:
    // The PDF file the printer setup named ("print to file"); empty when it named none.
    QString SetupOutputFile() const;
    // `draw` making `copies` copies of its pages, in the order the setup chose.
    std::function<void(Printer&)> WithCopies(const std::function<void(Printer&)>& draw,
                                             int copies) const;
    PrintOutcome PrintToPdf(QWidget* owner, const std::function<void(Printer&)>& draw);
    PrintOutcome PrintOnPrinter(QWidget* owner, const std::function<void(Printer&)>& draw);

    Dialogs& dialogs_;
    std::function<bool()> systemHasPrinters_;
    // Made when first needed: asking the print system for its default printer can take a while.
    std::unique_ptr<QPrinter> printer_;
    bool pageChosen_ = false;
    QString lastPdfPath_;
};

} // namespace sv
