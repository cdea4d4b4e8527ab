// Pictures of two popup menus of the game as the Tasknook library draws them, for the README:
// the notification-area menu and the level menu, each open over a skin with one entry under
// the mouse. Run on a real X display (scripts/menu_screenshots.sh starts a virtual one).
//   menu_screenshots OUTPUT_DIR DATA_DIR
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "language/UiTextQt.h"
#include "window/frmPop.h"

namespace {

// Opens `menu` over the backdrop, highlights `hovered` and saves the backdrop's part of the
// screen with the menu on it.
void Shoot(QWidget& backdrop, QMenu& menu, QAction* hovered, const QString& path) {
    const QPoint at = backdrop.geometry().topLeft() + QPoint(24, 20);
    QTimer::singleShot(300, &menu, [&] {
        menu.setActiveAction(hovered);
        QTimer::singleShot(200, &menu, [&] {
            const QRect area = backdrop.frameGeometry();
            QApplication::primaryScreen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(path);
            menu.hide();
        });
    });
    menu.exec(at);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    sv::SetDefaultUiTexts();
    sv::frmPop pop;
    for (int i = 0; i < 7; ++i)
        pop.mnuLev[i]->setText(
            sv::Ui(static_cast<sv::Text>(static_cast<int>(sv::Text::LevelEasy) + i)));

    QLabel backdrop;
    backdrop.setWindowFlag(Qt::FramelessWindowHint);
    backdrop.setPixmap(QPixmap(QString::fromLocal8Bit(argv[2]) + "/skins/Fond_Zadude_Azur.jpg")
                           .copy(0, 0, 300, 200));
    backdrop.setFixedSize(300, 200);
    backdrop.move(40, 40);
    backdrop.show();

    Shoot(backdrop, *pop.mnuTasknook, pop.mnuAide, out + "/menu-tasknook.png");
    Shoot(backdrop, *pop.mnuLevel, pop.mnuLev[3], out + "/menu-levels.png");
    return 0;
}
