// The text cursor stops blinking when nobody touches keys or mouse, and
// blinks again at the next input.  Time never passes here: the blink's own
// timer is fired by hand, and the stop is read from the style hint that
// Qt's text boxes take their blink from (a flash time of 0 starts no blink
// timer in them at all).
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

#include "shell/look/cursorblink.h"

class TestCursorBlink : public QObject {
    Q_OBJECT

    static int flashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }

    // What a single-shot timer does when its time has run out: it stops,
    // then tells.
    static void runOut(shell::CursorBlinkTimeout& blink)
    {
        QVERIFY(blink.idleTimer().isActive());
        blink.idleTimer().stop();
        QVERIFY(QMetaObject::invokeMethod(&blink.idleTimer(), "timeout"));
    }

    static void armed(shell::CursorBlinkTimeout& blink, int flash)
    {
        QVERIFY(blink.blinking());
        QCOMPARE(flashTime(), flash);
        QVERIFY(blink.idleTimer().isActive());
        QVERIFY(blink.idleTimer().isSingleShot());
        QCOMPARE(blink.idleTimer().interval(), shell::CursorBlinkTimeout::kTimeoutMs);
    }

    static void standsStill(shell::CursorBlinkTimeout& blink)
    {
        QVERIFY(!blink.blinking());
        QCOMPARE(flashTime(), 0);
        // Nothing of its own left to wake the program.
        QVERIFY(!blink.idleTimer().isActive());
    }

private slots:
    // Each kind of input brings the blink back and starts the wait anew;
    // a box that then waits costs no timer at all.
    void stopsWhenIdleAndResumesOnInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("key") << "key";
        QTest::newRow("mouse press") << "mouse";
        QTest::newRow("focus to the box") << "focus";
    }

    void stopsWhenIdleAndResumesOnInput()
    {
        QFETCH(QString, input);
        const int flash = flashTime();
        QVERIFY(flash > 0);
        QWidget window;
        auto* box = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus moves only where the focus is the input.
        (input == QLatin1String("focus") ? other : box)->setFocus();
        shell::CursorBlinkTimeout blink;
        armed(blink, flash);

        QSignalSpy hint(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged);
        runOut(blink);
        standsStill(blink);
        QCOMPARE(hint.size(), 1);

        if (input == QLatin1String("key"))
            QTest::keyClick(box, Qt::Key_A);
        else if (input == QLatin1String("mouse"))
            QTest::mouseClick(box, Qt::LeftButton);
        else
            box->setFocus();
        armed(blink, flash);
        QCOMPARE(hint.size(), 2);
        if (input == QLatin1String("key"))
            QCOMPARE(box->text(), QStringLiteral("a"));

        // More input while it blinks only starts the wait anew.
        QTest::keyClick(box, Qt::Key_B);
        armed(blink, flash);
        QCOMPARE(hint.size(), 2);

        runOut(blink);
        standsStill(blink);
        // A window that only repaints or moves the pointer brings nothing back.
        window.update();
        QTest::mouseMove(box);
        QCoreApplication::processEvents();
        standsStill(blink);
    }
};

QTEST_MAIN(TestCursorBlink)
#include "tst_cursorblink.moc"
