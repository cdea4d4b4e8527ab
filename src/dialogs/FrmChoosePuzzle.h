#pragma once
// The chooser of a file of several puzzles: the puzzles listed by number (with their level when
// the file gives it), the one after the last played already selected, and the buttons "Jouer",
// "La suivante", "Au hasard" and "Annuler". Show it with Dialogs::RunModal so tests stay
// headless; Choice() then tells what the player chose.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace sv {

class FrmChoosePuzzle : public QDialog {
    Q_OBJECT
public:
    FrmChoosePuzzle(QWidget* parent, const QStringList& entries, int next);

    // The 0-based number chosen, GameUi::kRandomPuzzle, or GameUi::kNoPuzzleChosen (closed).
    int Choice() const { return choice_; }

    QListWidget* List() const { return list_; }
    QPushButton* PlayButton() const { return play_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* RandomButton() const { return random_; }

private:
    void Choose(int choice);

    QListWidget* list_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* random_ = nullptr;
    int choice_;
};

} // namespace sv
