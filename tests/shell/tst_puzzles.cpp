// The puzzles through the window: the chooser's rows and keys, a puzzle put
// on the board and played as the game is, its resets back to its layout, its
// win recorded in Tehtavat.json and never in Tulos.dat, a damaged results
// file kept and told, and a saved puzzle continued as that puzzle.
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "board/classkey.h"
#include "board/dailypuzzle.h"
#include "board/layouttable.h"
#include "board/puzzles.h"
#include "board/solver.h"
#include "records/oledate.h"
#include "records/puzzleresultsfile.h"
#include "records/resultrecord.h"
#include "records/resultsfile.h"
#include "records/savedgame.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/puzzles/puzzlegame.h"
#include "windowfixture.h"

using namespace shell;

namespace {

const QString kTitle = QStringLiteral("Tolvakokeilu");

const board::Puzzles& ladderPuzzles()
{
    static const board::Puzzles puzzles;
    return puzzles;
}

const std::vector<board::Puzzle>& ladder()
{
    return ladderPuzzles().ladder();
}

// The chooser's row of the ladder's puzzle k.
int ladderRow(std::size_t k)
{
    return PuzzleChooser::ladderRow(k);
}

QString ladderTitle(std::size_t k)
{
    return QStringLiteral("Tolvakokeilu – Tehtävä %1").arg(k + 1);
}

}  // namespace

class tst_puzzles : public QObject, WindowFixture {
    Q_OBJECT

    QString resultsPath() { return dataFile(QStringLiteral("Tulos.dat")); }
    QString puzzlesPath() { return dataFile(QStringLiteral("Tehtavat.json")); }
    board::Layout onTheBoard() { return board::layoutOf(w().game.board); }

    PuzzleChooser& chooser()
    {
        PuzzleChooser* c = w().puzzleChooser();
        Q_ASSERT(c);
        return *c;
    }

    // Ctrl+T: the chooser comes up.
    void openChooser()
    {
        w().mnuTehtavat->trigger();
        QVERIFY(w().puzzleChooser());
        QVERIFY(chooser().isVisible());
    }

    // The chooser's row `row` played with Enter.
    void playRow(int row)
    {
        openChooser();
        chooser().list()->setCurrentRow(row);
        QTest::keyClick(chooser().list(), Qt::Key_Return);
    }

    void writeResult(const QString& name, int moves, float seconds)
    {
        const records::ResultRecord r =
            records::makeResult(name, moves, seconds, records::toOleDate(clock().now()));
        QCOMPARE(records::appendResult(dataDir(), r), QString());
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The game's own start first, then the ladder from the easiest to the
    // hardest: name, least drags, and the player's best with its mark when
    // it took the least drags.
    void chooserRows()
    {
        const QString anna = QStringLiteral("Anna");
        writeResult(anna, 70, 100.0f);
        writeResult(anna, 65, 2000.0f);  // fewer moves, but far less points
        const qint64 resultsSize = QFileInfo(resultsPath()).size();
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {ladder()[2].key, ladder()[2].leastDrags, 41.7f,
                                                             clock().now()}),
                 QString());
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {ladder()[3].key, 30, 125.0f, clock().now()}), QString());

        openBoard();
        login(anna, QStringLiteral("abc"));
        openChooser();
        QListWidget* list = chooser().list();
        QCOMPARE(list->count(), int(ladder().size()) + 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Alkuperäinen   59 siirtoa\nParas 70 siirtoa, 1:40"));
        QVERIFY(list->item(1)->text().startsWith(QStringLiteral("Päivän tehtävä   ")));
        QCOMPARE(list->item(ladderRow(0))->text(), QStringLiteral("Tehtävä 1   5 siirtoa\nEi vielä ratkaistu"));
        QCOMPARE(list->item(ladderRow(2))->text(), QStringLiteral("Tehtävä 3   7 siirtoa\nParas 7 siirtoa ★, 0:41"));
        QCOMPARE(list->item(ladderRow(3))->text(), QStringLiteral("Tehtävä 4   8 siirtoa\nParas 30 siirtoa, 2:05"));
        const int last = list->count() - 1;
        QCOMPARE(list->item(last)->text(), QStringLiteral("Tehtävä %1   %2 siirtoa\nEi vielä ratkaistu")
                                               .arg(ladder().size())
                                               .arg(ladder().back().leastDrags));
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(!list->item(row)->icon().isNull());
        QCOMPARE(chooser().problem(), QString());
        // The game's own start selected; its results read, the file untouched.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(QFileInfo(resultsPath()).size(), resultsSize);

        // Another player's bests are not this one's; reading them makes no file.
        QFile::remove(resultsPath());
        chooser().hide();
        login(QStringLiteral("Ville"), QStringLiteral("abc"));
        openChooser();
        QVERIFY(list->item(ladderRow(2))->text().endsWith(QStringLiteral("Ei vielä ratkaistu")));
        QVERIFY(list->item(0)->text().endsWith(QStringLiteral("Ei vielä ratkaistu")));
        QCOMPARE(QFileInfo(resultsPath()).size(), 0);
    }

    // The arrows, Home and End move; Enter plays; Esc closes; a double
    // click plays.
    void chooserKeys()
    {
        openBoard(Wait::Active);
        openChooser();
        QListWidget* list = chooser().list();
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentRow(), list->count() - 1);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), list->count() - 2);
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(chooser().isHidden());
        QCOMPARE(w().windowTitle(), kTitle);

        // Ctrl+T, End, Enter: the hardest puzzle is on the board.
        openChooser();
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(chooser().isHidden());
        QCOMPARE(onTheBoard(), ladder().back().layout());
        QCOMPARE(w().windowTitle(), ladderTitle(ladder().size() - 1));
        QCOMPARE(w().puzzle().leastDrags(), ladder().back().leastDrags);

        // A double click on a row plays it; the chooser comes up with the
        // puzzle on the board selected.
        openChooser();
        QCOMPARE(list->currentRow(), list->count() - 1);
        QListWidgetItem* fifth = list->item(ladderRow(4));
        list->scrollToItem(fifth);
        const QPoint at = list->visualItemRect(fifth).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(onTheBoard(), ladder()[4].layout());
        QCOMPARE(w().windowTitle(), ladderTitle(4));

        // The game's own start again: its title.
        playRow(0);
        QCOMPARE(onTheBoard(), board::Layout::design());
        QCOMPARE(w().windowTitle(), kTitle);
    }

    // A puzzle over a game with unsaved moves asks first, as UUSI does:
    // Cancel keeps the game, No lets it go.
    void saveQuestionFirst()
    {
        openBoard(Wait::Active);
        play(6);
        sp_->dialogs.answers = {Answer::Cancel};
        playRow(ladderRow(0));
        QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Tallennatko siirrot?")});
        QCOMPARE(w().game.hist.moveCount, 6);
        QCOMPARE(w().windowTitle(), kTitle);
        QVERIFY(chooser().isVisible());

        sp_->dialogs.answers = {Answer::No};
        QTest::keyClick(chooser().list(), Qt::Key_Return);
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QCOMPARE(onTheBoard(), ladder()[0].layout());
        QCOMPARE(w().windowTitle(), ladderTitle(0));
        QVERIFY(chooser().isHidden());
    }

    // "Arvo tehtävä" draws a layout of the chosen difficulty.
    void drawnPuzzle_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<quint64>("draw");
        QTest::newRow("Helppo, first") << 0 << quint64(0);
        QTest::newRow("Mestari, last") << 3 << ~quint64(0);
    }

    void drawnPuzzle()
    {
        QFETCH(int, difficulty);
        QFETCH(quint64, draw);
        openBoard(Wait::Active);
        w().puzzle().setRandom([&](std::uint64_t n) { return std::min<std::uint64_t>(draw, n - 1); });
        openChooser();
        QCOMPARE(chooser().difficulty()->count(), 4);
        QCOMPARE(chooser().difficulty()->itemText(0), QStringLiteral("Helppo (5–20 siirtoa)"));
        chooser().difficulty()->setCurrentIndex(difficulty);
        QTest::mouseClick(chooser().drawButton(), Qt::LeftButton);

        const std::vector<board::Puzzle> pool =
            ladderPuzzles().candidates(board::dragBand(board::Difficulty(difficulty)));
        const board::Puzzle& drawn = draw == 0 ? pool.front() : pool.back();
        QCOMPARE(onTheBoard(), drawn.layout());
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Arvottu tehtävä (%1 siirtoa)").arg(drawn.leastDrags));
        QCOMPARE(w().puzzle().current().difficulty, board::Difficulty(difficulty));
    }

    // UUSI, the reset after a win and a change of player go back to the
    // puzzle's layout; the win is recorded in Tehtavat.json only, its panel
    // says which puzzle, and OK opens the chooser on the next one.
    void winAndResets()
    {
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        playRow(ladderRow(2));
        const board::Puzzle& puzzle = ladder()[2];
        QCOMPARE(onTheBoard(), puzzle.layout());

        // UUSI after a drag: the puzzle's layout again.
        board::Solver solver;
        w().movePlayer().play(solver.hint(onTheBoard()).next, shell::BoardInput::Hint, {});
        while (w().movePlayer().playing())
            animator().Timer4_Timer();
        QCOMPARE(w().game.hist.moveCount, 1);
        QVERIFY(onTheBoard() != puzzle.layout());
        w().cmdUusi->click();
        QCOMPARE(onTheBoard(), puzzle.layout());
        QCOMPARE(w().game.hist.moveCount, 0);

        // The win: exactly the least drags, at 41.5 s.
        QCOMPARE(playToTheWin(41.5f), puzzle.leastDrags);
        QCOMPARE(QFileInfo(resultsPath()).size(), 0);
        const records::PuzzleBestsRead read = records::readPuzzleBests(dataDir(), u"Anna");
        QCOMPARE(read.error, QString());
        QCOMPARE(read.bests.size(), std::size_t(1));
        QCOMPARE(read.bests.at(puzzle.key).moves, puzzle.leastDrags);
        QCOMPARE(read.bests.at(puzzle.key).seconds, 41.5f);
        QVERIFY(sp_->dialogs.shown.isEmpty());

        // The panel is up with the result; the board is back at the puzzle.
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 2);
        QCOMPARE(onTheBoard(), puzzle.layout());
        QCOMPARE(w().windowTitle(), ladderTitle(2));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));

        // OK: the chooser on the next puzzle, the panel away, the bests updated.
        w().cmdOK_Click();
        QVERIFY(w().Tulos->isHidden());
        QVERIFY(chooser().isVisible());
        QCOMPARE(chooser().list()->currentRow(), ladderRow(3));
        QVERIFY(chooser().list()->item(ladderRow(2))->text().endsWith(QStringLiteral("Paras 7 siirtoa ★, 0:41")));

        // A change of player keeps the puzzle, and takes away the chooser
        // with the previous player's bests.
        sp_->dialogs.answers = {Answer::No};
        w().mnuVP->trigger();
        QVERIFY(!chooser().isVisible());
        QCOMPARE(w().game.home(), puzzle.layout());
        QCOMPARE(onTheBoard(), puzzle.layout());
        QCOMPARE(w().windowTitle(), ladderTitle(2));
    }

    // The demonstration plays on the game's own start and gives the puzzle back.
    void demonstrationGivesItBack()
    {
        openBoard(Wait::Active);
        playRow(ladderRow(7));
        w().mnuSA->trigger();
        QCOMPARE(onTheBoard(), board::Layout::design());
        QCOMPARE(w().windowTitle(), ladderTitle(7));
        w().Frame1_Click();
        QCOMPARE(onTheBoard(), ladder()[7].layout());
        QCOMPARE(w().game.home(), ladder()[7].layout());
        w().cmdUusi->click();
        QCOMPARE(onTheBoard(), ladder()[7].layout());
    }

    // The panel of a puzzle's win: what the game's own result is drawn with,
    // inside the panel.
    void winPanel()
    {
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        playRow(ladderRow(0));
        playToTheWin(65.0f);
        QVERIFY(!w().Tulos->isHidden());
        const QImage panel = w().Tulos->canvas();
        // The gradient runs to the bottom, the headline's yellow is there.
        QCOMPARE(panel.pixelColor(2, panel.height() - 2).blue() < 200, true);
        bool yellow = false;
        for (int y = 0; y < 100 && !yellow; ++y)
            for (int x = 0; x < panel.width() && !yellow; ++x)
                yellow = panel.pixelColor(x, y) == QColor(255, 192, 0);
        QVERIFY(yellow);
    }

    // A helped win is not recorded; a damaged file is kept and told, at the
    // win and in the chooser, and the game goes on.
    void notRecorded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("helped");
        QTest::addColumn<QString>("told");
        QTest::newRow("helped") << QByteArray() << true
                                << "Peli ratkaistiin vihjeiden avulla, joten tulosta ei tallenneta.";
        QTest::newRow("damaged") << QByteArray("{\"columns\":[\"moves\"") << false << QString();
        QTest::newRow("not ours") << QByteArray("[1,2,3]") << false << QString();
    }

    void notRecorded()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, helped);
        QFETCH(QString, told);
        if (!file.isEmpty()) {
            QFile f(puzzlesPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        playRow(ladderRow(0));
        if (helped) {
            w().mnuRatkaise->trigger();
            for (int guard = 0; guard < 100000 && (w().movePlayer().playing() || w().hints().pausing()); ++guard) {
                if (w().movePlayer().playing())
                    animator().Timer4_Timer();
                else
                    w().hints().pauseEnded();
            }
            while (holds(Fact::ExitGlide))
                animator().Timer4_Timer();
        } else {
            playToTheWin(10.0f);
        }
        QCOMPARE(w().panelMode, 2);
        QCOMPARE(QFileInfo(resultsPath()).size(), 0);
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        if (file.isEmpty()) {
            QCOMPARE(sp_->dialogs.texts().front(), told);
            QVERIFY(!QFileInfo::exists(puzzlesPath()));
            return;
        }
        // Kept as it was, told in Finnish, and the game goes on.
        const QString problem = records::readPuzzleBests(dataDir(), u"Anna").error;
        QVERIFY(!problem.isEmpty());
        const QString toldAtWin = sp_->dialogs.texts().front();
        QVERIFY(toldAtWin.startsWith(QStringLiteral("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.")));
        QVERIFY(toldAtWin.contains(problem.section(QLatin1Char('\n'), 1)));
        QFile f(puzzlesPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), file);
        QCOMPARE(onTheBoard(), ladder()[0].layout());
        w().cmdOK_Click();
        QCOMPARE(chooser().problem(), problem);
        QTest::keyClick(chooser().list(), Qt::Key_Return);  // the next puzzle can be played
        QCOMPARE(onTheBoard(), ladder()[1].layout());
    }

    // The day's puzzle: drawn by the local date, its row after the game's
    // own start shows it, Enter plays it, and OK after its win comes back to
    // its row; the next day brings another, to a chooser left open over
    // midnight too.
    void dailyPuzzle_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("2024-05-17") << QDate(2024, 5, 17);
        QTest::newRow("a leap day") << QDate(2028, 2, 29);
        QTest::newRow("new year's eve") << QDate(2026, 12, 31);
    }

    void dailyPuzzle()
    {
        QFETCH(QDate, date);
        const std::vector<board::Puzzle> pool = board::dailyPool(ladderPuzzles());
        auto dailyOf = [&](const QDate& d) { return board::dailyPuzzle(pool, {d.year(), d.month(), d.day()}); };
        const board::Puzzle today = dailyOf(date);
        clock().dateTime = QDateTime(date, QTime(23, 59, 0));
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        openChooser();
        QListWidget* list = chooser().list();
        QCOMPARE(list->item(PuzzleChooser::kDailyRow)->text(),
                 QStringLiteral("Päivän tehtävä   %1 siirtoa\nEi vielä ratkaistu").arg(today.leastDrags));
        playRow(PuzzleChooser::kDailyRow);
        QCOMPARE(onTheBoard(), today.layout());
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Päivän tehtävä"));

        // Won past midnight: recorded under its layout, OK on its row.
        playToTheWin(90.0f);
        QCOMPARE(records::readPuzzleBests(dataDir(), u"Anna").bests.at(today.key).moves, today.leastDrags);
        w().cmdOK_Click();
        QVERIFY(chooser().isVisible());
        QCOMPARE(list->currentRow(), PuzzleChooser::kDailyRow);

        // The next date: another puzzle on the row, the old one now among
        // the layouts won below the ladder.
        const board::Puzzle tomorrow = dailyOf(date.addDays(1));
        QVERIFY(tomorrow.key != today.key);
        QVERIFY(list->item(PuzzleChooser::kDailyRow)->text().startsWith(
            QStringLiteral("Päivän tehtävä   %1 siirtoa\n").arg(tomorrow.leastDrags)));
        const bool inLadder = ladderPuzzles().ladderIndexOf(today.layout()).has_value();
        const std::vector<board::ClassKey> won =
            inLadder ? std::vector<board::ClassKey>{} : std::vector<board::ClassKey>{today.key};
        QCOMPARE(chooser().ownLayouts(), won);

        // Left open over the next midnight, the row rolls over by itself,
        // the selection kept, and Enter plays the new day's puzzle.
        const board::Puzzle dayAfter = dailyOf(date.addDays(2));
        QVERIFY(dayAfter.key != tomorrow.key);
        auto picture = [&] { return list->item(PuzzleChooser::kDailyRow)->icon().pixmap(list->iconSize()).toImage(); };
        const QImage tomorrowsPicture = picture();
        clock().dateTime = QDateTime(date.addDays(2), QTime(0, 0, 0));
        QTRY_VERIFY(list->item(PuzzleChooser::kDailyRow)->text().startsWith(
            QStringLiteral("Päivän tehtävä   %1 siirtoa\n").arg(dayAfter.leastDrags)));
        QVERIFY(picture() != tomorrowsPicture);
        QCOMPARE(list->currentRow(), PuzzleChooser::kDailyRow);
        QCOMPARE(chooser().ownLayouts(), won);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(onTheBoard(), dayAfter.layout());
    }

    // The layouts won that have no row above, newest win first, with their
    // pictures, least drags and bests; one of them played is the puzzle of
    // its layout.  A key in the file that is no layout is passed over.
    void ownPuzzlesInTheChooser()
    {
        const std::vector<board::Puzzle> hard = ladderPuzzles().candidates(board::dragBand(board::Difficulty::Mestari));
        std::vector<board::Puzzle> others;
        const board::ClassKey daily = board::dailyPuzzle(board::dailyPool(ladderPuzzles()), {2024, 5, 17}).key;
        for (const board::Puzzle& p : hard)
            if (!ladderPuzzles().ladderIndexOf(p.layout()) && p.key != daily && others.size() < 3)
                others.push_back(p);
        QCOMPARE(others.size(), std::size_t(3));
        const QDateTime t0 = clock().now();
        const QString anna = QStringLiteral("Anna");
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {others[0].key, 80, 300.0f, t0.addDays(-3)}), QString());
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {others[1].key, others[1].leastDrags, 200.0f, t0.addDays(-1)}),
                 QString());
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {others[2].key, 99, 100.0f, t0.addDays(-2)}), QString());
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {ladder()[4].key, 9, 10.0f, t0}), QString());
        QCOMPARE(records::recordPuzzleWin(dataDir(), anna, {0x3FFFFFFFFFFull, 9, 10.0f, t0}), QString());

        openBoard(Wait::Active);
        login(anna, QStringLiteral("abc"));
        openChooser();
        QListWidget* list = chooser().list();
        QCOMPARE(chooser().ownLayouts(), (std::vector<board::ClassKey>{others[1].key, others[2].key, others[0].key}));
        const int first = ladderRow(ladder().size());
        QCOMPARE(list->count(), first + 3);
        QCOMPARE(list->item(first)->text(), QStringLiteral("Tehtävä   %1 siirtoa\nParas %1 siirtoa ★, 3:20")
                                                .arg(others[1].leastDrags));
        QCOMPARE(list->item(first + 2)->text(),
                 QStringLiteral("Tehtävä   %1 siirtoa\nParas 80 siirtoa, 5:00").arg(others[0].leastDrags));
        QVERIFY(!list->item(first + 2)->icon().isNull());

        playRow(first + 1);
        QCOMPARE(onTheBoard(), others[2].layout());
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä (%1 siirtoa)").arg(others[2].leastDrags));
        // Another player has none of them.
        chooser().hide();
        login(QStringLiteral("Ville"), QStringLiteral("abc"));
        openChooser();
        QCOMPARE(list->count(), first);
    }

    // A saved game is continued as the puzzle its first position is: the
    // game's own start, a puzzle of the ladder (whatever the numbering of
    // its like blocks), or else the puzzle of that layout, titled by its
    // least drags however it came.
    void continuedPuzzle_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("own start") << "own";
        QTest::newRow("ladder") << "ladder";
        QTest::newRow("ladder, blocks renumbered") << "renumbered";
        QTest::newRow("random") << "random";
    }

    void continuedPuzzle()
    {
        QFETCH(QString, start);
        const board::Puzzle& puzzle = ladder()[11];
        const std::vector<board::Puzzle> vaikea = ladderPuzzles().candidates(board::dragBand(board::Difficulty::Vaikea));
        const auto notInLadder = std::find_if(vaikea.begin(), vaikea.end(), [](const board::Puzzle& p) {
            return !ladderPuzzles().ladderIndexOf(p.layout());
        });
        QVERIFY(notInLadder != vaikea.end());

        board::Layout first = board::Layout::design();
        QString title = kTitle;
        if (start == QLatin1String("ladder")) {
            first = puzzle.layout();
            title = ladderTitle(11);
        } else if (start == QLatin1String("renumbered")) {
            first = board::renumbered(puzzle.layout(), {3, 2, 1, 0}, {1, 0, 3, 2});
            title = ladderTitle(11);
        } else if (start == QLatin1String("random")) {
            first = notInLadder->layout();
            title = QStringLiteral("Tolvakokeilu – Tehtävä (%1 siirtoa)").arg(notInLadder->leastDrags);
        }

        // Saved: the first position, then six more of the same.
        board::Board b;
        b.pieceCol = first.col;
        b.pieceRow = first.row;
        const std::vector<board::PositionCode> entries(7, board::encode(b));
        records::Module saved;
        saved.password = "abc";
        saved.saveTime = 50.0f;
        QCOMPARE(records::Tall(dataDir(), u"Anna", saved, 0.0f, entries, clock().now()).error, QString());

        openBoard(Wait::Active);
        playRow(5);  // another puzzle on the board meanwhile
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        w().mnuAvaa->trigger();
        QListWidget* list = w().List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w().game.hist.moveCount, 6);
        QCOMPARE(w().game.home(), first);
        QCOMPARE(w().windowTitle(), title);

        // UUSI goes back to it.
        sp_->dialogs.answers = {Answer::No};
        w().cmdUusi->click();
        QCOMPARE(onTheBoard(), first);
        QCOMPARE(w().windowTitle(), title);
    }
};

QTEST_MAIN(tst_puzzles)
#include "tst_puzzles.moc"
