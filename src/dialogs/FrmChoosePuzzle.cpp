/*
 * Builds the chooser and maps each of its ways of closing to one value in choice_, which stays
 * GameUi::kNoPuzzleChosen when the dialog is cancelled.
 */
#include "dialogs/FrmChoosePuzzle.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/GameUi.h"
#include "language/UiTextQt.h"

namespace sv {

FrmChoosePuzzle::FrmChoosePuzzle(QWidget* parent, const QStringList& entries, int next)
    : QDialog(parent), choice_(GameUi::kNoPuzzleChosen) {
    setObjectName(QStringLiteral("FrmChoosePuzzle"));
    setWindowTitle(Ui(Text::ChoosePuzzleTitle));
    list_ = new QListWidget(this);
    list_->addItems(entries);
    // The row after the last one played is selected, so Play and Enter go on from there.
    list_->setCurrentRow(next);
    auto* buttons = new QDialogButtonBox(this);
    play_ = buttons->addButton(Ui(Text::PlayEntry), QDialogButtonBox::AcceptRole);
    next_ = buttons->addButton(Ui(Text::NextPuzzle), QDialogButtonBox::ActionRole);
    random_ = buttons->addButton(Ui(Text::RandomPuzzle), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    play_->setDefault(true);
    // Play and activating a row (double-click or Enter) both choose the selected row, while Next
    // always chooses `next`, whatever is selected.
    connect(play_, &QPushButton::clicked, this, [this] { Choose(list_->currentRow()); });
    connect(list_, &QListWidget::itemActivated, this, [this] { Choose(list_->currentRow()); });
    connect(next_, &QPushButton::clicked, this, [this, next] { Choose(next); });
    connect(random_, &QPushButton::clicked, this, [this] { Choose(GameUi::kRandomPuzzle); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(360, 320);
}

void FrmChoosePuzzle::Choose(int choice) {
    choice_ = choice;
    // choice_ is set before accept(), so it is already final when RunModal returns.
    accept();
}

} // namespace sv
