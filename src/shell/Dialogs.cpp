/*
 * Shows the program's modal boxes and its file, colour and print dialogs with Qt. Message and
 * Yes/No boxes come from MakeMessageBox, and Choose builds its own button box, runs it, then reads
 * the pressed button's index back from a property. The box builders are free functions, so tests
 * can make a box without running it. All three file dialogs share one runner that installs a
 * name-only icon provider and, when saving, keeps the default suffix in step with the chosen
 * filter.
 */
#include "shell/Dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpacerItem>

#include "shell/NameOnlyFileIcons.h"

namespace sv {

QString QtFileFilter(const QString& filter) {
    // Example: "Puzzles|*.sdk;*.txt|All|*.*" splits into four parts and gives "Puzzles (*.sdk
    // *.txt);;All (*.*)"; semicolons inside a pattern become spaces because Qt separates patterns
    // with blanks. A last part left without a partner is dropped.
    if (!filter.contains('|')) return filter;
    // "Description|pattern|Description|pattern" -> "Description (pattern);;..."
    const QStringList parts = filter.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ')';
    return out.join(QStringLiteral(";;"));
}

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::NoIcon:
        return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text,
                                            const QString& title, MessageIcon icon, bool yesNo) {
    auto box = std::make_unique<QMessageBox>(
        BoxIcon(icon), title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        parent);
    if (yesNo) box->setDefaultButton(QMessageBox::Yes);
    // An address or a path in a box can be copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Title bars commonly show the title in bold; the box lays itself out at least that wide
    // plus the title bar's buttons, whatever its text.
    QFont titleFont = box->font();
    titleFont.setBold(true);
    // Example: a title 150 pixels wide in bold needs at least 150 + 112 = 262 pixels. The spacer
    // holds that width across all columns of a new bottom row of the box's grid; if the layout is
    // not a grid, no spacer is added.
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarButtonsWidth;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void QtDialogs::Message(QWidget* parent, const QString& text, const QString& title,
                        MessageIcon icon) {
    MakeMessageBox(parent, text, title, icon, false)->exec();
}

bool QtDialogs::YesNo(QWidget* parent, const QString& text, const QString& title) {
    return YesNoWithIcon(parent, text, title, MessageIcon::Question);
}

bool QtDialogs::YesNoWithIcon(QWidget* parent, const QString& text, const QString& title,
                              MessageIcon icon) {
    // Any result other than Yes, including Escape, reads as false.
    return MakeMessageBox(parent, text, title, icon, true)->exec() == QMessageBox::Yes;
}

namespace {
// The property name under which each choice button keeps its index, so the pressed button can be
// mapped back to it.
const char* const kChoiceIndex = "choiceIndex";
}

std::unique_ptr<QMessageBox> MakeChoiceBox(QWidget* parent, const QString& text,
                                           const QString& title, const QStringList& buttons,
                                           int defaultIndex, int escapeIndex) {
    auto box = MakeMessageBox(parent, text, title, MessageIcon::Question, false);
    // Removes the OK button the message box was made with, leaving only the given buttons.
    box->setStandardButtons(QMessageBox::NoButton);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QPushButton* button = box->addButton(buttons[i], QMessageBox::ActionRole);
        button->setProperty(kChoiceIndex, static_cast<int>(i));
        // An index outside the list sets no default or escape button.
        if (i == defaultIndex) box->setDefaultButton(button);
        if (i == escapeIndex) box->setEscapeButton(button);
    }
    return box;
}

int ChoiceOf(const QMessageBox& box, int escapeIndex) {
    const QAbstractButton* pressed = box.clickedButton();
    // No pressed button, or a pressed button without the property, gives escapeIndex.
    return pressed && pressed->property(kChoiceIndex).isValid()
               ? pressed->property(kChoiceIndex).toInt()
               : escapeIndex;
}

int QtDialogs::Choose(QWidget* parent, const QString& text, const QString& title,
                      const QStringList& buttons, int defaultIndex, int escapeIndex) {
    const auto box = MakeChoiceBox(parent, text, title, buttons, defaultIndex, escapeIndex);
    // The exec result is not used: with custom buttons it does not tell which index was pressed,
    // so the clicked button is read instead.
    box->exec();
    return ChoiceOf(*box, escapeIndex);
}

namespace {

// Qt's file dialog, told to read no file: its entries' pictures and types come from their names.
QString RunFileDialog(QWidget* parent, const QString& title, const QString& dir,
                      const QString& filter, QFileDialog::AcceptMode mode,
                      QFileDialog::Options options = {}) {
    // The provider lives on this stack frame and is declared before the dialog, so the dialog is
    // destroyed first.
    NameOnlyFileIcons icons;
    QFileDialog dialog(parent, title, dir, QtFileFilter(filter));
    dialog.setIconProvider(&icons);
    // Folders then always show the default folder icon, whatever options the caller passed.
    dialog.setOptions(options | QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setAcceptMode(mode);
    // Opening accepts only an existing file; saving accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension gets the chosen filter's, so the filter decides
        // what is written (a puzzle file, a line, framed rows).
        const auto suffixOf = [](const QString& qtFilter) {
            const qsizetype star = qtFilter.indexOf(QStringLiteral("(*."));
            // Example: "Puzzles (*.sdk *.txt)" gives "sdk", the first extension; a filter without
            // "(*." gives an empty suffix, so nothing is appended.
            return star < 0 ? QString()
                            : qtFilter.mid(star + 3)
                                  .section(QLatin1Char(')'), 0, 0)
                                  .section(QLatin1Char(' '), 0, 0);
        };
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        // Picking another filter in the dialog resets the suffix to match; the connection ends
        // with the dialog it captures.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& filter) {
                             dialog.setDefaultSuffix(suffixOf(filter));
                         });
    }
    // A cancelled dialog gives an empty string.
    if (dialog.exec() != QDialog::Accepted) return QString();
    // value(0) gives an empty string when no file is selected.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString QtDialogs::OpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                const QString& filter) {
    return RunFileDialog(parent, title, dir, filter, QFileDialog::AcceptOpen);
}

QString QtDialogs::SaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                const QString& filter) {
    return RunFileDialog(parent, title, dir, filter, QFileDialog::AcceptSave);
}

QString QtDialogs::SaveFileNameWithoutOverwriteQuestion(QWidget* parent, const QString& title,
                                                        const QString& dir, const QString& filter) {
    return RunFileDialog(parent, title, dir, filter, QFileDialog::AcceptSave,
                         QFileDialog::DontConfirmOverwrite);
}

std::optional<QColor> QtDialogs::Colour(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent);
    // The colour dialog returns an invalid colour when cancelled.
    if (!c.isValid()) return std::nullopt;
    return c;
}

bool QtDialogs::PrintSetup(QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtDialogs::RunModal(QDialog& window) {
    // Blocks until the window closes and returns its exec result.
    return window.exec();
}

} // namespace sv
