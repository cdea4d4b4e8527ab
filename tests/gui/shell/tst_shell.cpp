// Window services: dragging by the title panel, documents; and the file filter handed to the
// real file dialogs. Transparency and stay-on-top are checked with the stored choices that
// drive them (tests/gui/settings/tst_window_preferences.cpp).
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "shell/Dialogs.h"
#include "shell/WindowServices.h"

using namespace sv;

class ShellTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;

    // Builds a mouse event at a screen position, converts that position to the widget's own
    // coordinates and delivers it synchronously; a move carries no changing button, but the button
    // still counts as held.
    static void SendMouse(QWidget* to, QEvent::Type type, Qt::MouseButton button, QPoint global) {
        // On release the button has just gone up, so nothing is reported as held; on press and
        // move it stays held, which is what makes a move count as a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent e(type, to->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &e);
    }

private slots:
    void titlePanelDragsWithAnyButton_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    // The window sits at (200,100) with a 20-pixel strip along its top as the handle. Grabbing at
    // (10,10) and moving by (30,20) must move the window by the same (30,20).
    void titlePanelDragsWithAnyButton() {
        QFETCH(Qt::MouseButton, button);
        QWidget window;
        window.setGeometry(200, 100, 300, 200);
        auto* meHaut = new QWidget(&window);
        meHaut->setGeometry(0, 0, 300, 20);
        MakeDragHandle(meHaut);
        window.show();
        // The test waits until the window is exposed, so that pos() and mapToGlobal describe the
        // window as it is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        const QPoint grab = meHaut->mapToGlobal(QPoint(10, 10));
        SendMouse(meHaut, QEvent::MouseButtonPress, button, grab);
        SendMouse(meHaut, QEvent::MouseMove, button, grab + QPoint(30, 20));
        SendMouse(meHaut, QEvent::MouseButtonRelease, button, grab + QPoint(30, 20));
        // The offscreen desktop has no interactive move, so the panel moves the window itself.
        QCOMPARE(window.pos(), start + QPoint(30, 20));
        SendMouse(meHaut, QEvent::MouseMove, Qt::NoButton, grab + QPoint(90, 90));
        QCOMPARE(window.pos(), start + QPoint(30, 20)); // released: no more following
    }

    // A web address comes back as the same URL, and a local path comes back as a file URL for that
    // path.
    void documentTargets_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web address")
            << "https://example.org/a?b=1" << QUrl("https://example.org/a?b=1");
        QTest::newRow("file") << tmp_.filePath("help.rtf")
                              << QUrl::fromLocalFile(tmp_.filePath("help.rtf"));
    }
    void documentTargets() {
        QFETCH(QString, target);
        QFETCH(QUrl, url);
        // Creates an empty help.rtf first, so the path given in the file row exists.
        QFile(tmp_.filePath("help.rtf")).open(QIODevice::WriteOnly);
        QCOMPARE(DocumentUrl(target), url);
    }

    // Each "name|pattern" pair becomes "name (pattern)" and the pairs are joined with ";;"; a
    // string with no '|' is returned unchanged.
    void fileFilters_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one pair") << "Fichiers de Sudoku Voltane|*.suf"
                                  << "Fichiers de Sudoku Voltane (*.suf)";
        QTest::newRow("two pairs") << "Texte|*.txt|Tout|*.*"
                                   << "Texte (*.txt);;Tout (*.*)";
        QTest::newRow("already Qt") << "Images (*.png)"
                                    << "Images (*.png)";
    }
    void fileFilters() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QCOMPARE(QtFileFilter(given), expected);
    }

    void boxesAreWideEnoughForTheirTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("yesNo");
        QTest::newRow("end of a game") << "Bravo ..." << false;
        QTest::newRow("refused file") << "Fichier erroné" << false;
        QTest::newRow("short question") << "Oui ?" << true;
        // Only the first 40 characters of the 120-character row are measured against the box
        // width.
        QTest::newRow("long text") << QString(120, QChar('x')) << false;
    }
    void boxesAreWideEnoughForTheirTitle() {
        // A window manager shows the title, often in bold, beside its buttons on the title bar
        // (openbox: the icon, minimise, maximise, close).
        QFETCH(QString, text);
        QFETCH(bool, yesNo);
        const QString title = QStringLiteral("Sudoku Voltane");
        const auto box = MakeMessageBox(nullptr, text, title, MessageIcon::Information, yesNo);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QFont bold = box->font();
        bold.setBold(true);
        // The title is measured in bold, and the box must leave 4 * 24 + 16 = 112 pixels beyond
        // it; a 100-pixel title, for example, needs a box at least 212 pixels wide.
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(title);
        QVERIFY2(
            box->width() >= titleWidth + 4 * 24 + 16,
            qPrintable(QStringLiteral("box %1 px, title %2 px").arg(box->width()).arg(titleWidth)));
        QVERIFY(box->width() >= QFontMetrics(box->font()).horizontalAdvance(text.left(40)));
    }

    // The detailed hint's box: its keys press the button they name, Enter the default one,
    // Escape the one that places nothing.
    void choiceBoxKeys_data() {
        // The index chosen by each Alt key is the button whose label has that letter after '&': P
        // is 0, l is 1, A is 2. Enter gives 1 and Escape gives 2.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Alt+P") << int(Qt::Key_P) << int(Qt::AltModifier) << 0;
        QTest::newRow("Alt+L") << int(Qt::Key_L) << int(Qt::AltModifier) << 1;
        QTest::newRow("Alt+A") << int(Qt::Key_A) << int(Qt::AltModifier) << 2;
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 2;
    }
    void choiceBoxKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, chosen);
        // The trailing 1 and 2 match what the Enter and Escape rows expect to be chosen.
        const auto box = MakeChoiceBox(
            nullptr, QStringLiteral("Singleton nu"), QStringLiteral("Sudoku Voltane"),
            {QStringLiteral("&Pourquoi ?"), QStringLiteral("P&lacer"), QStringLiteral("&Annuler")},
            1, 2);
        // The second argument to ChoiceOf is the result returned when no button was clicked.
        QCOMPARE(ChoiceOf(*box, 2), 2); // closed without a button
        box->show();
        // The test waits for the box to become active so that the key goes to its focus widget,
        // and it falls back to the box itself if nothing has focus.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.get(),
                        static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        // The button may only be recorded once the event loop has run, so the check polls until
        // clickedButton is set.
        QTRY_VERIFY(box->clickedButton() != nullptr);
        QCOMPARE(ChoiceOf(*box, 2), chosen);
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
