// The text cursor stops blinking when nobody touches keys or mouse, and
// blinks again at the next key.
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "shell/cursorblink.h"

class TestCursorBlink : public QObject {
    Q_OBJECT
private slots:
    void stopsWhenIdleAndResumesOnAKey()
    {
        const int flash = QApplication::cursorFlashTime();
        QVERIFY(flash > 0);
        QLineEdit box;
        shell::CursorBlinkTimeout blink(nullptr, 0);
        QTRY_VERIFY(!blink.blinking());
        QCOMPARE(QApplication::cursorFlashTime(), 0);

        QTest::keyClick(&box, Qt::Key_A);
        QVERIFY(blink.blinking());
        QCOMPARE(QApplication::cursorFlashTime(), flash);
        QCOMPARE(box.text(), QStringLiteral("a"));
        QTRY_VERIFY(!blink.blinking());
    }
};

QTEST_MAIN(TestCursorBlink)
#include "tst_cursorblink.moc"
