// The editor's model: blocks put on free cells where they fit, refused
// elsewhere, moved by a cell, put in the tray and back; every layout of the
// table set up from an empty board by these actions alone; and the table's
// figures for what is set up.

#include <QtTest>

#include "board/boardfixture.h"
#include "board/layoutindex.h"
#include "board/layouteditor.h"
#include "board/layouttable.h"
#include "board/puzzles.h"

using namespace board;
using fixture::Rows;

Q_DECLARE_METATYPE(Rows)

namespace {

// The board as the editor has it, the tray left out.
Rows rowsOf(const LayoutEditor& e)
{
    Rows rows{"....", "....", "....", "....", "...."};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (const int i = e.blockAt(c, r); i >= 0)
                rows[std::size_t(r)][std::size_t(c)] = char('0' + i);
    return rows;
}

QString show(const Rows& rows)
{
    return QString::fromStdString(fixture::str(rows));
}

}  // namespace

class TestLayoutEditor : public QObject {
    Q_OBJECT
private slots:
    // Each layout of the table, from an empty board: every block put on its
    // cells in turn, and the figures are the table's.
    void everyLayoutCanBeSetUp()
    {
        LayoutEditor e;
        const std::uint32_t n = layoutCount();
        for (std::uint32_t i = 0; i < n; ++i) {
            const Layout target = fromClassKey(layoutAt(i));
            e.clear();
            for (int k = 0; k < kPieces; ++k) {
                QVERIFY(!e.complete());
                if (!e.place(k, target.col[std::size_t(k)], target.row[std::size_t(k)]))
                    QFAIL(qPrintable(QStringLiteral("class %1, block %2").arg(i).arg(k)));
            }
            QVERIFY(e.layout() == target);
            const EditorFigures f = e.figures();
            const LayoutEntry entry = layoutEntry(i);
            QVERIFY(f.complete);
            QCOMPARE(f.leastDrags, entry.leastDrags);
            QCOMPARE(f.summit, entry.summit);
            QCOMPARE(f.won, isWon(target));
        }
    }

    // Moves on the board and from the tray: what fits goes, what does not
    // is refused and changes nothing.
    void placeAndStep_data()
    {
        QTest::addColumn<Rows>("before");
        QTest::addColumn<QString>("action");   // "place i c r", "step i dc dr", "tray i", "first i"
        QTest::addColumn<bool>("done");
        QTest::addColumn<Rows>("after");
        const Rows start = fixture::kStart;
        QTest::newRow("a small square onto an empty cell")
            << start << "place 0 1 4" << true << Rows{"5996", "5996", "4887", "4127", ".0.3"};
        QTest::newRow("across the board, whatever stands between")
            << Rows{"5996", "5996", "4887", "4.27", "0.13"} << "place 0 1 3" << true
            << Rows{"5996", "5996", "4887", "4027", "..13"};
        QTest::newRow("onto a taken cell") << start << "place 0 1 3" << false << start;
        QTest::newRow("half onto a taken cell") << Rows{"5996", "5996", "4887", "4127", "0..3"}
                                                << "place 8 0 4" << false << start;
        QTest::newRow("the lying block off the right edge") << start << "place 8 3 4" << false << start;
        QTest::newRow("an upright block off the bottom") << start << "place 4 1 4" << false << start;
        QTest::newRow("off the top") << start << "place 0 1 -1" << false << start;
        QTest::newRow("a step onto a free cell")
            << start << "step 0 1 0" << true << Rows{"5996", "5996", "4887", "4127", ".0.3"};
        QTest::newRow("a step onto its own cell and a free one")
            << Rows{"5996", "5996", "4887", "4127", "..03"} << "step 8 0 0" << true
            << Rows{"5996", "5996", "4887", "4127", "..03"};
        QTest::newRow("a step into another block") << start << "step 0 0 -1" << false << start;
        QTest::newRow("a step off the board") << start << "step 0 -1 0" << false << start;
        QTest::newRow("into the tray")
            << start << "tray 9" << true << Rows{"5..6", "5..6", "4887", "4127", "0..3"};
        QTest::newRow("the first free place of a block on the board")
            << start << "first 3" << true << Rows{"5996", "5996", "4887", "4127", "03.."};
    }
    void placeAndStep()
    {
        QFETCH(Rows, before);
        QFETCH(QString, action);
        QFETCH(bool, done);
        QFETCH(Rows, after);
        LayoutEditor e(fixture::layoutFrom(before));
        const QStringList w = action.split(QLatin1Char(' '));
        const int i = w[1].toInt();
        bool result = true;
        if (w[0] == QLatin1String("place"))
            result = e.place(i, w[2].toInt(), w[3].toInt());
        else if (w[0] == QLatin1String("step"))
            result = e.step(i, w[2].toInt(), w[3].toInt());
        else if (w[0] == QLatin1String("tray"))
            e.toTray(i);
        else
            result = e.putFirstFree(i);
        QCOMPARE(result, done);
        QCOMPARE(show(rowsOf(e)), show(after));
    }

    // A block in the tray: put on the first free place where it fits by
    // its first step; none fits, it stays there.
    void trayToBoardByKeys()
    {
        LayoutEditor e;
        e.toTray(9);
        e.toTray(0);
        QVERIFY(!e.complete());
        QVERIFY(!e.figures().complete);
        QVERIFY(e.step(0, 0, 1));   // onto the first free cell, whatever the arrow
        QCOMPARE(show(rowsOf(e)), show({"50.6", "5..6", "4887", "4127", "...3"}));
        QVERIFY(e.step(0, 0, 1));
        QCOMPARE(show(rowsOf(e)), show({"5..6", "50.6", "4887", "4127", "...3"}));
        QVERIFY(!e.step(9, 0, 1));  // no two by two of free cells: it stays in the tray
        QVERIFY(!e.onBoard(9));
        QVERIFY(e.step(0, 0, 1) == false);
        QVERIFY(e.place(0, 0, 4));
        QVERIFY(e.step(9, 0, 0));
        QVERIFY(e.complete());
        QCOMPARE(show(rowsOf(e)), show({"5996", "5996", "4887", "4127", "0..3"}));
        e.clear();
        QCOMPARE(show(rowsOf(e)), show({"....", "....", "....", "....", "...."}));
        for (int i = 0; i < kPieces; ++i)
            QVERIFY(!e.onBoard(i));
    }

    // The figures from the table, once all ten stand on the board.
    void figures_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("leastDrags");
        QTest::addColumn<bool>("summit");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("ladder");   // -1: none
        QTest::addColumn<bool>("design");
        QTest::newRow("the game's own start") << fixture::kStart << 59 << true << false << -1 << true;
        QTest::newRow("its blocks numbered otherwise")
            << Rows{"4997", "4997", "5886", "5306", "2..1"} << 59 << true << false << -1 << true;
        QTest::newRow("Tehtävä 1") << Rows{"014.", "2345", "6885", "6799", ".799"} << 5 << true << false << 0
                                   << false;
        QTest::newRow("Tehtävä 11") << Rows{"0123", "4588", "4599", "6799", "67.."} << 15 << true << false << 10
                                    << false;
        QTest::newRow("Tehtävä 61") << Rows{"4990", "4995", "6885", "6.7.", "1273"} << 65 << true << false << 60
                                    << false;
        QTest::newRow("cannot be won") << Rows{"9988", "9945", "6.45", "607.", "1273"} << 0 << false << false << -1
                                       << false;
        QTest::newRow("already won") << Rows{"8845", "6745", "67..", "0991", "2993"} << 1 << true << true << -1
                                     << false;
    }
    void figures()
    {
        QFETCH(Rows, rows);
        QFETCH(int, leastDrags);
        QFETCH(bool, summit);
        QFETCH(bool, won);
        QFETCH(int, ladder);
        QFETCH(bool, design);
        static const Puzzles puzzles;
        LayoutEditor e;
        e.clear();
        const Layout p = fixture::layoutFrom(rows);
        for (int i = 0; i < kPieces; ++i)
            QVERIFY(e.place(i, p.col[std::size_t(i)], p.row[std::size_t(i)]));
        const EditorFigures f = e.figures(&puzzles);
        QVERIFY(f.complete);
        QCOMPARE(f.leastDrags, leastDrags);
        QCOMPARE(f.summit, summit);
        QCOMPARE(f.won, won);
        QCOMPARE(f.ladder ? int(*f.ladder) : -1, ladder);
        QCOMPARE(f.design, design);
        QCOMPARE(f.playable(), leastDrags > 0 && !won);
    }
};

QTEST_APPLESS_MAIN(TestLayoutEditor)
#include "tst_layouteditor.moc"
