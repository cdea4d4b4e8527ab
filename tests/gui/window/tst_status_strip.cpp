// The main window's status strip as long work paints it: the game's texts and a print's texts
// with its progress bar.
#include <QTest>

#include "controls/Panel3D.h"
#include "controls/XP_ProgressBar.h"
#include "language/UiText.h"
#include "window/StatusStrip.h"
#include "window/StatusStripFeedback.h"

using namespace sv;

class StatusStripTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetDefaultUiTexts(); }

    void aHiddenStripShowsEvenTheTextItHeld() {
        QWidget window;
        Panel3D strip(&window);
        window.show();
        ShowStatusText(strip, QStringLiteral("Résolution en cours"));
        strip.hide();
        // The same text again: the strip was hidden meanwhile, so it must come back.
        ShowStatusText(strip, QStringLiteral("Résolution en cours"));
        QVERIFY(strip.isVisible());
        HideStatusText(strip);
        QVERIFY(!strip.isVisible());
        QCOMPARE(strip.Caption(), QString());
    }

    void statusStripAndProgressBarFollowThePrint() {
        QWidget window;
        Panel3D strip(&window);
        XP_ProgressBar bar(&window);
        strip.hide();
        bar.hide();
        window.show();
        StatusStripFeedback feedback(strip, bar);
        feedback.ShowStatus(UiString(Text::PrintingPuzzle));
        QVERIFY(strip.isVisible());
        QCOMPARE(strip.Caption(), QStringLiteral("Impression du puzzle"));
        feedback.ShowProgress(3, 12);
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.Max(), 12);
        QCOMPARE(bar.Value(), 3);
        feedback.HideProgress();
        feedback.HideStatus();
        QVERIFY(!bar.isVisible());
        QVERIFY(!strip.isVisible());
        QCOMPARE(strip.Caption(), QString());
    }
};

QTEST_MAIN(StatusStripTest)
#include "tst_status_strip.moc"
