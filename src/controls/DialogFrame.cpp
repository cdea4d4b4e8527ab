/*
 * Lays the game's dialog frame over a dialog from three child widgets: a face panel, a title strip
 * and a close button. AddDialogFrame creates and styles them and places them once through Place,
 * which a resizable dialog calls again.
 */
#include "controls/DialogFrame.h"

#include <QDialog>

#include "controls/isButton.h"
#include "controls/Panel3D.h"
#include "shell/WindowServices.h"

namespace sv {

void DialogFrame::Place(int width, int height, int titleHeight) const {
    face->setGeometry(0, 0, width, height);
    title->setGeometry(0, 0, width, titleHeight);
    // The 22x20 button sits 4 pixels from the right edge and 3 from the top; a dialog 400 wide
    // puts it at x 374.
    close->setGeometry(width - 26, 3, 22, 20);
    close->raise();
}

DialogFrame AddDialogFrame(QDialog* dialog, int titleHeight) {
    DialogFrame frame;
    frame.face = new Panel3D(dialog);
    frame.face->SetBackColor(QColor(0xF3, 0xF6, 0xFA));

    frame.title = new Panel3D(dialog);
    frame.title->setObjectName(QStringLiteral("MeHaut"));
    frame.title->SetBackColor(QColor(0x2B, 0x4F, 0x86));
    frame.title->SetForeColor(Qt::white);
    frame.title->SetBold(true);
    MakeDragHandle(frame.title);

    frame.close = new isButton(dialog);
    frame.close->setObjectName(QStringLiteral("Quitter"));
    frame.close->SetCaption(QStringLiteral("X"));
    frame.close->SetForeColor(0x2030B0); // a dark red
    QObject::connect(frame.close, &isButton::Click, dialog, &QDialog::reject);

    frame.Place(dialog->width(), dialog->height(), titleHeight);
    return frame;
}

} // namespace sv
