#pragma once
// The help window: the help document beside the program, "SudokuVoltaneHelp.rtf", in a
// borderless modal window placed over the main window's top-left corner. Created fresh, and so
// read again, at every opening; show it with ShowHelp so tests stay headless.
#include <QDialog>

#include "controls/DialogFrame.h"
#include "language/RtfDocument.h"

class QTextBrowser;

namespace sv {

class Dialogs;
class SettingsStore;

// The help document's name beside the program.
inline constexpr const char* kHelpFileName = "SudokuVoltaneHelp.rtf";

// programDir + "/" + kHelpFileName, with no second "/" when programDir already ends in one.
QString HelpFilePath(const QString& programDir);

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // Loads at once: stay-on-top, the main window's icon, title "<Text::HelpOf> Sudoku Voltane",
    // the place of `mainWindow`'s top-left corner, transparency, then the document (among the
    // program's shipped files, files/ProgramFiles.h). A file that is missing, unreadable, not
    // RTF or absurdly large gives the message Text::HelpFileInvalid through `dialogs`, and the
    // window opens with an empty viewer.
    frmHelp(QWidget* mainWindow, const SettingsStore& store, Dialogs& dialogs,
            const QString& programDir);

    // The title panel's text.
    QString Title() const;
    // The viewer `rtbHelp`.
    QTextBrowser* rtbHelp() const { return rtbHelp_; }
    // How much larger than written the text is shown (Ctrl + wheel, Ctrl + "+" / "-" / "0").
    double TextScale() const { return textScale_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills the viewer from the file; false when there is nothing to show.
    bool LoadDocument(const QString& path);
    // Lays the document out again at `scale` (kept within bounds), at the same reading place.
    void SetTextScale(double scale);

    DialogFrame frame_;
    QTextBrowser* rtbHelp_ = nullptr;
    QWidget* grip_ = nullptr;
    // What was read, kept so a zoom lays it out again without reading the file.
    RtfDocument document_;
    double textScale_ = 1.0;
};

// What the Aide button and the notification-area menu's help entry call: runs a new help
// window modally through `dialogs` and returns when the player has closed it.
void ShowHelp(QWidget* mainWindow, const SettingsStore& store, Dialogs& dialogs,
              const QString& programDir);

} // namespace sv
