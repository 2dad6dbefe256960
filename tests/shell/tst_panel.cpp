// The message panel: printing at a print position, lines, columns, numbers.
#include <QtTest>

#include "shell/look/fonts.h"
#include "shell/panels/messagepanel.h"

using namespace shell;

namespace {

// The rows [top, bottom) and columns [left, right) that hold any non-white pixel.
QRect inked(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

class tst_panel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void numberText_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("float, shortest form") << MessagePanel::numberText(83.4f) << " 83.4 ";
        QTest::newRow("float, whole") << MessagePanel::numberText(100.0f) << " 100 ";
        QTest::newRow("float, negative") << MessagePanel::numberText(-5.5f) << "-5.5 ";
        QTest::newRow("double") << MessagePanel::numberText(0.1) << " 0.1 ";
        QTest::newRow("double zero") << MessagePanel::numberText(0.0) << " 0 ";
    }

    void numberText()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    void printStartsAtThePrintPosition()
    {
        MessagePanel panel;
        panel.setFontSize(12);
        panel.currentY = 40;
        panel.currentX = 30;
        panel.print(QStringLiteral("TAUKO"));
        const QRect ink = inked(panel.canvas());
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.top() >= 40 && ink.bottom() < 40 + panel.lineHeight(), qPrintable(QString::number(ink.top())));
        QVERIFY(ink.left() >= 30 && ink.left() < 34);
        QCOMPARE(qRound(panel.currentX), 30 + panel.textWidth(QStringLiteral("TAUKO")));

        // The next print continues to the right of the first.
        const double x = panel.currentX;
        panel.clear();
        panel.currentX = x;
        panel.currentY = 40;
        panel.print(QStringLiteral("X"));
        QVERIFY(inked(panel.canvas()).left() >= ink.right());
    }

    void linesAndColumns()
    {
        MessagePanel panel;
        panel.setFontSize(12);
        panel.currentY = 10;
        panel.print(QStringLiteral("Nimi"));
        panel.endLine();
        QCOMPARE(panel.currentX, 0.0);
        QCOMPARE(panel.currentY, 10.0 + panel.lineHeight());

        const double column = panel.columnWidth();
        // Times New Roman bold at 12 points averages about 7 pixels: the
        // Top Ten's last head, at column 38, fits inside the panel.
        QCOMPARE(column, 7.0);
        QVERIFY(37 * column + panel.textWidth(QStringLiteral("päiväys    klo.")) < panel.innerWidth());
        panel.tab(5);
        QCOMPARE(panel.currentX, 4 * column);
        QCOMPARE(panel.currentY, 10.0 + panel.lineHeight());
        // Past column 3 already: column 3 of the next line.
        panel.tab(3);
        QCOMPARE(panel.currentX, 2 * column);
        QCOMPARE(panel.currentY, 10.0 + 2 * panel.lineHeight());
    }

    // A text that fits its room is printed as it is; a longer one is cut
    // and ends in "…" within the room.
    void fittedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short name") << "Anna" << 11 << false;
        QTest::newRow("long name") << "Wolfgang Amadeus" << 11 << true;
        QTest::newRow("wide name") << "WWWWWWWWWWWWWWWW" << 11 << true;
        QTest::newRow("no room") << "Anna" << 0 << true;
    }

    void fittedText()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(bool, cut);
        MessagePanel panel;
        panel.setFontSize(12);
        const double room = columns * panel.columnWidth();
        const QString fitted = panel.fitted(text, room);
        QCOMPARE(fitted != text, cut);
        if (cut) {
            QVERIFY(fitted.isEmpty() || fitted.endsWith(QChar(0x2026)));
            if (!fitted.isEmpty())
                QVERIFY(text.startsWith(fitted.chopped(1)));
        }
        panel.print(fitted);
        QVERIFY(panel.currentX <= room);
        // A room exactly as wide as the text still takes it whole.
        if (!cut)
            QCOMPARE(panel.fitted(text, panel.currentX), text);
    }

    void clearEmptiesAndRewinds()
    {
        MessagePanel panel;
        panel.fillRect({10, 10}, {20, 12}, Qt::red);
        QCOMPARE(inked(panel.canvas()), QRect(QPoint(10, 10), QPoint(20, 12)));
        panel.drawLine({30, 5}, {30, 9}, Qt::blue);
        QCOMPARE(panel.canvas().pixelColor(30, 9), QColor(Qt::blue));
        panel.currentX = 50;
        panel.currentY = 60;
        panel.clear();
        QVERIFY(inked(panel.canvas()).isNull());
        QCOMPARE(panel.currentX, 0.0);
        QCOMPARE(panel.currentY, 0.0);
    }

    void fontSizeInPoints()
    {
        MessagePanel panel;
        QCOMPARE(panel.printFont().pixelSize(), 48);  // design size 36
        panel.setFontSize(20);
        QCOMPARE(panel.printFont().pixelSize(), 27);
        QVERIFY(panel.printFont().bold());
    }
};

QTEST_MAIN(tst_panel)
#include "tst_panel.moc"
