#pragma once
// The print dialog: a book of new puzzles. The player ticks the levels, chooses the number of
// pages and of grids per page, may ask for a random order of the levels and for the level's
// name under each grid, can open the printer setup, and prints. Created fresh each time; show it
// with Dialogs::RunModal so tests stay headless.
#include <array>
#include <QDialog>
#include <string>

#include "printdialog/PrintSession.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace sv {

class isButton;
class Panel3D;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    // Loads at once: stay-on-top, centred over the main window with its icon, the captions,
    // the boxes filled with the last job's page count and grids per page, the two check boxes
    // from the settings, and the transparency.
    explicit frmPrint(PrintSession& session);

    // The digits of the ticked levels, in box order ("025").
    const std::string& LevelSelection() const { return levelSelection_; }

    // The handlers, as the controls run them; tests call them or click the controls.
    void chkPuzzlev_Click();
    void chkDoRandom_Click();
    void chkShowNames_Click();
    void btnSettings_Click();
    void btnPrint_Click();

    // Controls, named as in the dialog's design.
    Panel3D* MeHaut() const { return MeHaut_; }
    isButton* Quitter() const { return Quitter_; }
    Panel3D* Frame1() const { return Frame1_; }
    QCheckBox* chkPuzzlev(int level) const { return chkPuzzlev_[level]; }
    QComboBox* cmbPuzNum() const { return cmbPuzNum_; }
    QComboBox* cmbPuzPage() const { return cmbPuzPage_; }
    QCheckBox* chkDoRandom() const { return chkDoRandom_; }
    QCheckBox* chkShowNames() const { return chkShowNames_; }
    isButton* btnSettings() const { return btnSettings_; }
    isButton* btnPrint() const { return btnPrint_; }

private:
    void BuildControls();
    void Load();
    void ReadLevelSelection();
    void KeepBoxFilled(QComboBox* box);

    PrintSession& session_;
    std::string levelSelection_;

    Panel3D* MeHaut_ = nullptr;
    isButton* Quitter_ = nullptr;
    Panel3D* Frame1_ = nullptr;
    std::array<QCheckBox*, 7> chkPuzzlev_{};
    QLabel* L1_ = nullptr;
    QComboBox* cmbPuzNum_ = nullptr;
    QLabel* L2_ = nullptr;
    QComboBox* cmbPuzPage_ = nullptr;
    QCheckBox* chkDoRandom_ = nullptr;
    QCheckBox* chkShowNames_ = nullptr;
    isButton* btnSettings_ = nullptr;
    isButton* btnPrint_ = nullptr;
    QLabel* Image1_ = nullptr;
};

} // namespace sv
