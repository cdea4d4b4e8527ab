/*
 * Runs the print commands on a shared PrintSession. Each one hands the session's output a drawing
 * callback, which is called with the Printer. PrintThisPuzzle first sets the job up for one graded
 * page. PrintBookNow prints the job as the print dialog left it.
 */
#include "printdialog/PrintCommands.h"

#include "creator/Creator.h"
#include "language/UiTextQt.h"
#include "printdialog/frmPrint.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "settings/WindowPreferences.h"
#include "shell/Dialogs.h"
#include "shell/WindowServices.h"

namespace sv {

namespace {

// A grid string with only '0' characters, or an empty one, has no symbol: "000" gives false and
// "003" gives true.
bool HasSymbol(const std::string& grid) {
    return grid.find_first_not_of('0') != std::string::npos;
}

} // namespace

PrintOutcome PrintThisPuzzle(PrintSession& session, const std::string& displayedGrid,
                             int blockSize) {
    if (!HasSymbol(displayedGrid)) {
        session.dialogs.Message(session.mainWindow, Ui(Text::NothingToPrint), ProgramTitle(),
                                MessageIcon::NoIcon);
        return PrintOutcome::Cancelled;
    }
    PrintJob& job = session.job;
    job.ShowLevel = true;
    job.PageCount = 1;
    job.PerPage = 1;
    job.PageLevels =
        std::to_string(session.creator.GradePuzzle(displayedGrid, GradingMode::TenTrials));
    session.feedback.ShowStatus(UiString(Text::PrintingPuzzle));
    session.feedback.LetEventsThrough();
    const PrintOutcome outcome = session.output.Print(session.mainWindow, [&](Printer& printer) {
        job.PrintCurrentPuzzle(printer, displayedGrid, blockSize, session.feedback);
    });
    session.feedback.HideStatus();
    return outcome;
}

void PrintMorePuzzles(PrintSession& session) {
    {
        frmPrint dialog(session);
        session.dialogs.RunModal(dialog);
    }
    if (session.mainWindow) RendreVisible(session.mainWindow, session.settings);
}

PrintOutcome PrintBookNow(PrintSession& session, QWidget* owner) {
    // A job with zero pages, or a negative page count, prints nothing and reports Cancelled.
    if (session.job.PageCount <= 0) return PrintOutcome::Cancelled;
    return session.output.Print(owner, [&](Printer& printer) {
        session.job.PrintBook(printer, session.creator, session.feedback);
    });
}

} // namespace sv
