// Pelin kulku: the chart of a game, its figures and its line, its clicks and
// keys that step the history through the gate, the question during a game,
// and the won game's copy.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>

#include "board/boardfixture.h"
#include "board/pathfigures.h"
#include "shell/panels/messagepanel.h"
#include "shell/puzzles/gamepath.h"
#include "shell/puzzles/gamepathchart.h"
#include "shell/puzzles/gamepathwindow.h"
#include "windowfixture.h"

using namespace shell;
using fixture::Rows;

namespace {

// The shortest way of "Tehtävä 1", five drags, and a layout beside it:
// one drag from P0 keeps its five drags, one from P1 leads back to it.
const Rows P0{"014.", "2345", "6885", "6799", ".799"};  // 5 drags to the win
const Rows P1{".14.", "0345", "2885", "6799", "6799"};  // 4
const Rows P2{".145", "0345", "288.", "6799", "6799"};  // 3
const Rows P3{".145", "0345", ".288", "6799", "6799"};  // 2
const Rows P4{"0145", "6345", "6288", ".799", ".799"};  // 1
const Rows P5{"0145", "6345", "6288", "799.", "799."};  // won
const Rows K{"014.", "2345", ".885", "6799", "6799"};   // 5
// Two layouts that cannot be won, one drag apart: the lying block under
// the big one for good.  No drag leads to them from a layout that can be
// won; a history read from a damaged save may still hold one.
const Rows U0{"0994", "1994", "8856", ".756", "273."};
const Rows U1{"0994", "1994", "8856", "2756", ".73."};

// Each mark's colour: n nearer, k kept, a away, x cannot be won.
QColor markColour(QChar trend)
{
    switch (trend.unicode()) {
    case 'n': return {0, 140, 60};
    case 'k': return {214, 150, 0};
    case 'a': return {210, 40, 40};
    default: return {120, 40, 150};
    }
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

using Game = std::vector<Rows>;
Q_DECLARE_METATYPE(Game)

class tst_gamepath : public QObject, WindowFixture {
    Q_OBJECT

    GamePath& path() { return w().gamePath(); }
    GamePathChart* chart() { return path().window()->chart(); }
    QString line() { return path().window()->line()->text(); }

    // A game of these positions on the board, shown at `shown` (-1 the
    // last), its clock running.
    void putGame(const Game& positions, bool helped = true, int shown = -1)
    {
        std::vector<board::PositionCode> codes;
        for (const Rows& rows : positions)
            codes.push_back(fixture::codeOf(rows));
        w().replaceGame({.start = fixture::layoutFrom(positions.front()),
                         .history = codes,
                         .shown = shown,
                         .startTime = clock().seconds - 60,
                         .clockShown = true,
                         .taukoShown = true,
                         .helped = helped});
    }

    // A game of this start not yet begun: no moves, no clock.
    void putStart(const Rows& start) { w().replaceGame({.start = fixture::layoutFrom(start)}); }

    // The chart up without a question (the game helped, new or won).
    void openChart()
    {
        const qsizetype boxes = sp_->dialogs.shown.size();
        path().action()->trigger();
        QCOMPARE(sp_->dialogs.shown.size(), boxes);
        QVERIFY(path().window() && path().window()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(path().window()));
    }

    void clickOn(int k) { QTest::mouseClick(chart(), Qt::LeftButton, {}, chart()->pointOf(k).toPoint()); }

    QString accessibleValue() { return QAccessible::queryAccessibleInterface(chart())->text(QAccessible::Value); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Games whose figures are worked out by hand: the least drags at each
    // position (-1 where it cannot be won), each drag's mark and the line.
    void figuresOfShortGames_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QList<int>>("drags");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("figures");
        QTest::newRow("the shortest way") << Game{P0, P1, P2, P3, P4, P5} << QList<int>{5, 4, 3, 2, 1, 0} << "snnnnn"
                                          << "Siirrot: 5, lyhin tie alusta: 5, pisin kiertotie: ei yhtään";
        QTest::newRow("a two-drag detour")
            << Game{P0, P1, K, P1, P2, P3, P4, P5} << QList<int>{5, 4, 5, 4, 3, 2, 1, 0} << "snannnnn"
            << "Siirrot: 7, lyhin tie alusta: 5, pisin kiertotie: siirrot 2–3";
        QTest::newRow("the longer of two detours")
            << Game{P0, P1, K, P1, P2, P1, K, P1, P2, P3, P4, P5} << QList<int>{5, 4, 5, 4, 3, 4, 5, 4, 3, 2, 1, 0}
            << "snannaannnnn"
            << "Siirrot: 11, lyhin tie alusta: 5, pisin kiertotie: siirrot 5–8";
        QTest::newRow("a drag that keeps is no detour")
            << Game{P0, K, P1, P2, P3, P4, P5} << QList<int>{5, 5, 4, 3, 2, 1, 0} << "sknnnnn"
            << "Siirrot: 6, lyhin tie alusta: 5, pisin kiertotie: ei yhtään";
        QTest::newRow("into a layout that cannot be won")
            << Game{P0, P1, U0, U1} << QList<int>{5, 4, -1, -1} << "snxx"
            << "Siirrot: 3, lyhin tie alusta: 5, pisin kiertotie: ei yhtään";
        QTest::newRow("begun where it cannot be won")
            << Game{U0, U1} << QList<int>{-1, -1} << "xx"
            << "Siirrot: 1, lyhin tie alusta: ei voittoa, pisin kiertotie: ei yhtään";
    }

    void figuresOfShortGames()
    {
        QFETCH(Game, game);
        QFETCH(QList<int>, drags);
        QFETCH(QString, marks);
        QFETCH(QString, figures);
        openBoard();
        putGame(game, true, 0);
        openChart();
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), drags);
        QCOMPARE(line(), figures);
        const QImage shown = chart()->grab().toImage();
        for (int k = 0; k < int(game.size()); ++k) {
            QCOMPARE(QChar(marks[k]) == u'x', board::trendAt(chart()->drags(), k) == board::DragTrend::NoWin);
            const QPointF at = chart()->pointOf(k);
            // A position that cannot be won stands at the top edge; a won one at 0.
            if (drags[k] == -1)
                QVERIFY(at.y() < chart()->pointOf(0).y() || drags[0] == -1);
            if (k == 0 || k == chart()->cursor())
                continue;  // the start's ring is hollow; the mark of the position shown is ringed
            const QColor colour = shown.pixelColor((at * shown.devicePixelRatio()).toPoint());
            QVERIFY2(near(colour, markColour(marks[k])), qPrintable(QStringLiteral("%1: %2").arg(k).arg(colour.name())));
        }
        // A won position stands lowest, at 0.
        if (drags.back() == 0)
            for (int k = 0; k < int(game.size()); ++k)
                QVERIFY(chart()->pointOf(int(game.size()) - 1).y() > chart()->pointOf(k).y() || k == int(game.size()) - 1);
    }

    // A click on position k steps the history there, as the history keys
    // do; the arrows, Home and End in the chart too.
    void clicksAndKeysStepTheHistory()
    {
        openBoard();
        putGame({P0, P1, P2, P3, P4}, true);
        openChart();
        QCOMPARE(chart()->cursor(), 4);
        clickOn(2);
        QCOMPARE(w().game.hist.historyPos, 2);
        QCOMPARE(w().game.hist.moveCount, 4);
        QCOMPARE(fixture::rowsOf(w().game.board), P2);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("2"));
        QCOMPARE(chart()->cursor(), 2);
        QCOMPARE(accessibleValue(), QStringLiteral("Siirto 2: vähintään 3 siirtoa jäljellä"));

        chart()->setFocus();
        QTest::keyClick(chart(), Qt::Key_Home);
        QCOMPARE(w().game.hist.historyPos, 0);
        QCOMPARE(fixture::rowsOf(w().game.board), P0);
        QTest::keyClick(chart(), Qt::Key_Left);  // nothing before the start
        QCOMPARE(w().game.hist.historyPos, 0);
        QTest::keyClick(chart(), Qt::Key_Right);
        QCOMPARE(w().game.hist.historyPos, 1);
        QTest::keyClick(chart(), Qt::Key_End);
        QCOMPARE(w().game.hist.historyPos, 4);
        QCOMPARE(fixture::rowsOf(w().game.board), P4);
        QCOMPARE(accessibleValue(), QStringLiteral("Siirto 4: vähintään 1 siirto jäljellä"));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("4"));

        // A drag after a step back drops the later positions, in the chart too.
        clickOn(1);
        QCOMPARE(w().game.hist.historyPos, 1);
        drag(0, QPoint(0, -60));  // the small square 0 back up, alone
        QCOMPARE(w().game.hist.moveCount, 2);
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), (QList<int>{5, 4, 4}));
        QCOMPARE(chart()->cursor(), 2);
    }

    // Where the gate refuses a step, a click or a key changes nothing.
    void refusedStepChangesNothing_data()
    {
        QTest::addColumn<int>("under");
        QTest::newRow("the pause") << 0;
        QTest::newRow("a list on the panel") << 1;
    }

    void refusedStepChangesNothing()
    {
        QFETCH(int, under);
        openBoard();
        putGame({P0, P1, P2, P3}, true);
        openChart();
        if (under == 0)
            w().cmdTauko_Click();
        else
            w().mnuTT->trigger();
        QVERIFY(!w().Tulos->isHidden());
        const QString counter = w().lblSkpl->text();
        clickOn(1);
        chart()->setFocus();
        QTest::keyClick(chart(), Qt::Key_Home);
        QCOMPARE(w().game.hist.historyPos, 3);
        QCOMPARE(fixture::rowsOf(w().game.board), P3);
        QCOMPARE(w().lblSkpl->text(), counter);
        QCOMPARE(chart()->cursor(), 3);
    }

    // During a game in play the chart is help: it asks first, No is the
    // default, and Yes marks the game helped as Vihje does.
    void openingDuringAGameAsks_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("helpedBefore");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::newRow("No") << 2 << false << QList<Answer>{Answer::No} << true << false;
        QTest::newRow("closed as No is") << 2 << false << QList<Answer>{} << true << false;
        QTest::newRow("Yes") << 2 << false << QList<Answer>{Answer::Yes} << true << true;
        QTest::newRow("helped already") << 2 << true << QList<Answer>{} << false << true;
        QTest::newRow("not begun") << 0 << false << QList<Answer>{} << false << true;
    }

    void openingDuringAGameAsks()
    {
        QFETCH(int, moves);
        QFETCH(bool, helpedBefore);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        openBoard(Wait::Active);
        if (helpedBefore) {
            w().mnuVihje->trigger();
            while (w().movePlayer().playing())
                animator().Timer4_Timer();
        }
        play(moves);
        sp_->dialogs.answers = answers;
        QTest::keyClick(w().windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(sp_->dialogs.shown.size(), asked ? 1 : 0);
        if (asked) {
            QVERIFY(sp_->dialogs.shown[0].noDefault);
            QVERIFY(sp_->dialogs.shown[0].text.contains(QStringLiteral("peli lasketaan autetuksi")));
        }
        QCOMPARE(path().window() && path().window()->isVisible(), opened);
        QCOMPARE(w().hints().helped(), helpedBefore || (asked && opened));
        if (opened)
            QCOMPARE(path().showing(), GamePath::Showing::Game);
    }

    // The real box: No is its default and Esc's answer.
    void theQuestionDefaultsToNo()
    {
        MessageBoxDialogs dialogs;
        QList<QMessageBox::StandardButton> defaults;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            defaults << box->standardButton(box->defaultButton());
            QVERIFY(!box->button(QMessageBox::Cancel));
            QTest::keyClick(box, defaults.size() == 1 ? Qt::Key_Return : Qt::Key_Escape);
        });
        poll.start();
        QCOMPARE(dialogs.yesNo(QStringLiteral("Avataanko pelin kulku?")), Answer::No);
        QCOMPARE(dialogs.yesNo(QStringLiteral("Avataanko pelin kulku?")), Answer::No);
        QCOMPARE(defaults, (QList<QMessageBox::StandardButton>{QMessageBox::No, QMessageBox::No}));
    }

    // Open on a game not yet begun, then played without help: its path
    // waits for its win, and its start is all the chart shows.
    void aGameNotHelpedShowsItsStartOnly()
    {
        openBoard();
        putStart(P0);
        openChart();
        QCOMPARE(path().showing(), GamePath::Showing::Game);
        drag(0, QPoint(0, 60));  // P0 to P1
        QCOMPARE(w().game.hist.moveCount, 1);
        QCOMPARE(path().showing(), GamePath::Showing::Start);
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), QList<int>{5});
        QVERIFY(!chart()->note().isEmpty());
        QCOMPARE(line(), QStringLiteral("Siirrot: 1, lyhin tie alusta: 5"));
        clickOn(0);
        QCOMPARE(w().game.hist.historyPos, 1);
        // Asked for again, it asks.
        sp_->dialogs.answers = {Answer::Yes};
        path().action()->trigger();
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QVERIFY(w().hints().helped());
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), (QList<int>{5, 4}));
        QVERIFY(chart()->note().isEmpty());
    }

    // After a win the chart is free: it keeps the won game's path until the
    // next game's first grab, and a click on that copy steps nothing.
    void afterAWinItsCopyStays_data()
    {
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("opened after the win") << false;
        QTest::newRow("open while it is won") << true;
    }

    void afterAWinItsCopyStays()
    {
        QFETCH(bool, openBefore);
        openBoard();
        putStart(P0);
        if (openBefore)
            openChart();
        QCOMPARE(playToTheWin(), 5);
        QVERIFY(!w().hints().helped());
        QCOMPARE(w().game.hist.moveCount, 0);  // the reset after the win
        openChart();
        QCOMPARE(path().showing(), GamePath::Showing::Copy);
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), (QList<int>{5, 4, 3, 2, 1, 0}));
        QCOMPARE(chart()->cursor(), 5);
        QCOMPARE(line(), QStringLiteral("Voitettu peli. Siirrot: 5, lyhin tie alusta: 5, pisin kiertotie: ei yhtään"));
        QCOMPARE(accessibleValue(), QStringLiteral("Siirto 5: voitettu"));

        // The board has moved on: a click moves the mark over the copy alone.
        w().cmdOK_Click();  // the result
        w().cmdOK_Click();  // the player's own results
        clickOn(2);
        QCOMPARE(chart()->cursor(), 2);
        QCOMPARE(w().game.hist.historyPos, 0);
        QCOMPARE(fixture::rowsOf(w().game.board), P0);
        QCOMPARE(accessibleValue(), QStringLiteral("Siirto 2: vähintään 3 siirtoa jäljellä"));

        // The next game's first grab: the chart is the new game's, and asks.
        drag(0, QPoint(0, 60));
        QCOMPARE(path().showing(), GamePath::Showing::Start);
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), QList<int>{5});
        QVERIFY(sp_->dialogs.texts().filter(QStringLiteral("autetuksi")).isEmpty());
    }

    // The chart follows the game: a drag adds its point, a step moves the mark.
    void followsTheGameLive()
    {
        openBoard();
        putStart(P0);
        w().hints().markHelped();
        openChart();
        QCOMPARE(chart()->drags().size(), std::size_t(1));
        drag(0, QPoint(0, 60));
        QCOMPARE(QList<int>(chart()->drags().begin(), chart()->drags().end()), (QList<int>{5, 4}));
        QCOMPARE(chart()->cursor(), 1);
        w().mnuTied->actions().at(2)->trigger();  // Peru siirto
        QCOMPARE(chart()->cursor(), 0);
        QCOMPARE(accessibleValue(), QStringLiteral("Siirto 0: vähintään 5 siirtoa jäljellä"));
    }

    // Like the help it comes up beside the game and leaves the keys on the
    // board; asked for again, it takes them.
    void leavesTheKeysWithTheBoard()
    {
        openBoard(Wait::Active);
        w().Pala[3]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w().Pala[3]));
        QTest::keyClick(w().windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(path().window()));
        QTest::qWait(50);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&w()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w().Pala[3]));
        QTest::qWait(1100);  // past the moment the desktop's own activation is handed back
        QTest::keyClick(w().windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(path().window()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(chart()));
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QTest::keyClick(chart(), Qt::Key_Escape);
        QVERIFY(!path().window()->isVisible());
    }

    // Drawn at the window's scale.
    void followsTheScale()
    {
        openBoard();
        openChart();
        QCOMPARE(chart()->scale(), 1.0);
        w().resize(w().formScale().windowFor(w().formScale().clientAt(1.5)));
        QTRY_COMPARE(w().formScale().scale(), 1.5);
        QCOMPARE(chart()->scale(), 1.5);
        QCOMPARE(chart()->sizeHint(), GamePathChart::kDesignSize * 1.5);
    }
};

QTEST_MAIN(tst_gamepath)
#include "tst_gamepath.moc"
