// Puzzles of the player's own through the window: the editor set up by
// mouse and keys with its refusals and live figures, its Pelaa with the save
// question and its refusals, a played own layout recorded and continued,
// the codes copied and played through the code box (and its refusals), and
// the commands' shortcuts, which the name and password boxes keep as their
// own keys.
#include <QtTest>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "board/layouttable.h"
#include "board/puzzlecode.h"
#include "board/puzzles.h"
#include "board/solver.h"
#include "records/puzzleresultsfile.h"
#include "shell/puzzles/layouteditorwindow.h"
#include "shell/puzzles/ownpuzzles.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/puzzles/puzzlecodebox.h"
#include "windowfixture.h"

using namespace shell;
using Rows = std::array<std::string, board::kRows>;

Q_DECLARE_METATYPE(Rows)

namespace {

board::Layout layoutFrom(const Rows& rows)
{
    board::Layout p;
    std::array<bool, board::kPieces> seen{};
    for (int r = 0; r < board::kRows; ++r)
        for (int c = 0; c < board::kCols; ++c) {
            const char ch = rows[std::size_t(r)][std::size_t(c)];
            if (ch < '0' || ch > '9' || seen[std::size_t(ch - '0')])
                continue;
            seen[std::size_t(ch - '0')] = true;
            p.col[std::size_t(ch - '0')] = std::uint8_t(c);
            p.row[std::size_t(ch - '0')] = std::uint8_t(r);
        }
    return p;
}

const Rows kStart{"5996", "5996", "4887", "4127", "0..3"};
const Rows kLadderFirst{"014.", "2345", "6885", "6799", ".799"};   // Tehtävä 1, 5 drags
const Rows kLadderFirstMirrored{".410", "5432", "5886", "9976", "997."};   // also 5 drags
const Rows kNoWin{"9988", "9945", "6.45", "607.", "1273"};
const Rows kWon{"8845", "6745", "67..", "0991", "2993"};
// Neither the game's own start nor a rung of the ladder, nor a local
// summit: 12 drags.
const Rows kOwn{"8845", "9945", "990.", "671.", "6723"};

}  // namespace

class tst_ownpuzzles : public QObject, WindowFixture {
    Q_OBJECT

    board::Layout onTheBoard() { return board::layoutOf(w().game.board); }
    LayoutEditorWindow& editor() { return *w().ownPuzzles().editor(); }
    EditorBoard& editorBoard() { return *editor().board(); }
    PuzzleCodeBox& codeBox() { return *w().ownPuzzles().codeBox(); }

    void openEditor()
    {
        w().ownPuzzles().editorAction()->trigger();
        QVERIFY(w().ownPuzzles().editor());
        QVERIFY(editor().isVisible());
    }

    void setUpLayout(const board::Layout& p)
    {
        editor().model().clear();
        for (int i = 0; i < board::kPieces; ++i)
            QVERIFY(editor().model().place(i, p.col[std::size_t(i)], p.row[std::size_t(i)]));
        editor().refresh();
    }

    // A mouse drag of block i in the editor to the widget point `to` (its
    // top-left corner there).
    void dragInEditor(int i, QPoint to)
    {
        EditorBoard& b = editorBoard();
        const QRect from = b.blockRect(i);
        const QPoint grip(10, 10);
        QTest::mousePress(&b, Qt::LeftButton, {}, from.topLeft() + grip);
        QTest::mouseMove(&b, (from.topLeft() + to) / 2 + grip);
        QTest::mouseMove(&b, to + grip);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, to + grip);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // By mouse: off the board into the tray, from the tray onto a taken
    // cell (refused, back in the tray) and onto free cells; off the board
    // refused; Tyhjennä and Alkuperäinen.
    void setUpByMouse()
    {
        openBoard(Wait::Active);
        openEditor();
        QCOMPARE(editor().model().layout(), board::Layout::design());
        QCOMPARE(editor().figures(), QStringLiteral("Vähintään 59 siirtoa\nHyvä alku: mikään siirto ei vaikeuta "
                                                    "sitä\nAlkuperäinen\nKoodi 08FA-W"));

        dragInEditor(9, editorBoard().trayRect().topLeft() + QPoint(20, 20));
        QVERIFY(!editor().model().onBoard(9));
        QCOMPARE(editor().figures(), QStringLiteral("Aseta kaikki kymmenen palaa laudalle."));

        dragInEditor(9, editorBoard().cellPoint(0, 2));   // onto blocks 4 and 8
        QVERIFY(!editor().model().onBoard(9));
        QCOMPARE(editor().note(), QStringLiteral("Pala ei mahdu siihen."));

        dragInEditor(0, editorBoard().cellPoint(1, 0));   // a small square up into the gap
        QVERIFY(editor().model().onBoard(0));
        QCOMPARE(editor().model().col(0), 1);
        QCOMPARE(editor().model().row(0), 0);
        QCOMPARE(editor().note(), QString());
        dragInEditor(8, editorBoard().cellPoint(3, 4));   // half off the board
        QCOMPARE(editor().model().col(8), 1);
        QCOMPARE(editor().model().row(8), 2);

        // Back where it was, and the big block into the gap it leaves.
        dragInEditor(0, editorBoard().cellPoint(0, 4) + QPoint(12, -14));
        dragInEditor(9, editorBoard().cellPoint(1, 0));
        QCOMPARE(editor().model().layout(), board::Layout::design());

        QTest::mouseClick(editor().clearButton(), Qt::LeftButton);
        for (int i = 0; i < board::kPieces; ++i)
            QVERIFY(!editor().model().onBoard(i));
        QTest::mouseClick(editor().designButton(), Qt::LeftButton);
        QCOMPARE(editor().model().layout(), board::Layout::design());
        QVERIFY(editor().model().complete());
        // Nothing of it reached the game.
        QCOMPARE(onTheBoard(), board::Layout::design());
        QCOMPARE(w().game.hist.moveCount, 0);
    }

    // By keys: a digit chooses (0 the big block), the arrows move a cell
    // where it fits, Delete puts it in the tray, an arrow brings a block from
    // the tray to the first free place, Tab walks the blocks.
    void setUpByKeys()
    {
        openBoard(Wait::Active);
        openEditor();
        EditorBoard& b = editorBoard();
        QCOMPARE(editor().focusWidget(), &b);   // the keyboard's, once the window is active
        QTest::keyClick(&b, Qt::Key_1);
        QCOMPARE(b.chosen(), 0);
        QTest::keyClick(&b, Qt::Key_Up);          // block 5 above: refused
        QCOMPARE(editor().model().row(0), 4);
        QTest::keyClick(&b, Qt::Key_Right);
        QCOMPARE(editor().model().col(0), 1);
        QTest::keyClick(&b, Qt::Key_0);
        QCOMPARE(b.chosen(), 9);
        QTest::keyClick(&b, Qt::Key_Delete);
        QVERIFY(!editor().model().onBoard(9));
        QVERIFY(editor().figures().startsWith(QStringLiteral("Aseta")));
        QTest::keyClick(&b, Qt::Key_Down);        // back onto the first place it fits
        QVERIFY(editor().model().onBoard(9));
        QCOMPARE(editor().model().col(9), 1);
        QCOMPARE(editor().model().row(9), 0);
        QTest::keyClick(&b, Qt::Key_Tab);          // past block 10 on to the buttons
        QCOMPARE(b.chosen(), -1);
        QTest::keyClick(&b, Qt::Key_Tab);          // back on the board: block 1 first
        QCOMPARE(b.chosen(), 0);
        QTest::keyClick(&b, Qt::Key_Tab);
        QCOMPARE(b.chosen(), 1);
        QTest::keyClick(&b, Qt::Key_Backtab);
        QCOMPARE(b.chosen(), 0);
        QTest::keyClick(&b, Qt::Key_Left);
        QCOMPARE(editor().model().layout(), board::Layout::design());
        QCOMPARE(editor().figures().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Vähintään 59 siirtoa"));
    }

    // The editor starts from the start of the game on the board, never a
    // later position of it (its least drags and summit would be a hint
    // with no mark): in a game under way, and during the demonstration
    // from the game put aside, not from the demonstration's board.  While
    // the pause hides the board, Ctrl+E does nothing.
    void editorStartsFromTheGamesStart_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("a game under way") << "playing";
        QTest::newRow("the demonstration") << "demonstration";
        QTest::newRow("the pause") << "pause";
    }

    void editorStartsFromTheGamesStart()
    {
        QFETCH(QString, when);
        openBoard(Wait::Active);
        w().mnuTehtavat->trigger();
        w().puzzleChooser()->list()->setCurrentRow(PuzzleChooser::ladderRow(0));
        QTest::keyClick(w().puzzleChooser()->list(), Qt::Key_Return);
        const board::Layout start = layoutFrom(kLadderFirst);
        QCOMPARE(onTheBoard(), start);
        board::Solver solver;
        w().movePlayer().play(solver.hint(start).next, BoardInput::Take, {});
        while (w().movePlayer().playing())
            w().animator().Timer4_Timer();
        QVERIFY(onTheBoard() != start);
        if (when == "demonstration") {
            w().mnuSA->trigger();
            QVERIFY(holds(Fact::Demo));
        } else if (when == "pause") {
            w().cmdTauko->click();
            QVERIFY(holds(Fact::Pause));
        }
        QTest::keyClick(w().windowHandle(), Qt::Key_E, Qt::ControlModifier);
        if (when == "pause") {
            QVERIFY(!w().ownPuzzles().editor());
            return;
        }
        QVERIFY(w().ownPuzzles().editor() && editor().isVisible());
        QCOMPARE(editor().model().layout(), start);
    }

    // The figures under the board, from the table.
    void liveFigures_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("figures");
        QTest::newRow("the game's own start, renumbered")
            << Rows{"4997", "4997", "5886", "5306", "2..1"}
            << "Vähintään 59 siirtoa\nHyvä alku: mikään siirto ei vaikeuta sitä\nAlkuperäinen\nKoodi 08FA-W";
        QTest::newRow("Tehtävä 1") << kLadderFirst
                                   << "Vähintään 5 siirtoa\nHyvä alku: mikään siirto ei vaikeuta sitä\nTehtävä 1\n"
                                      "Koodi 1XQN-A";
        QTest::newRow("Tehtävä 1 in a mirror") << kLadderFirstMirrored
                                               << "Vähintään 5 siirtoa\nHyvä alku: mikään siirto ei vaikeuta sitä\n"
                                                  "Tehtävä 1, peilikuva\nKoodi 1FT4-H";
        QTest::newRow("cannot be won") << kNoWin << "Tätä asetelmaa ei voi ratkaista\nKoodi 007H-0";
        QTest::newRow("already won") << kWon
                                     << QString("Asetelma on jo ratkaistu: iso neliö on portilla.\nKoodi %1")
                                            .arg(QString::fromStdString(board::puzzleCode(layoutFrom(kWon))));
    }
    void liveFigures()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, figures);
        openBoard(Wait::Active);
        openEditor();
        setUpLayout(layoutFrom(rows));
        QCOMPARE(editor().figures(), figures);
    }

    // An own layout that is not a summit, played by Enter after the save
    // question; refused with its reason when it cannot be played.
    void playFromTheEditor()
    {
        openBoard(Wait::Active);
        play(6);
        openEditor();
        const board::Layout own = layoutFrom(kOwn);
        const int least = board::layoutEntry(own).leastDrags;
        QCOMPARE(least, 12);

        for (const Rows& rows : {kNoWin, kWon}) {
            setUpLayout(layoutFrom(rows));
            QTest::mouseClick(editor().playButton(), Qt::LeftButton);
            QCOMPARE(editor().note(), PuzzleCodeBox::layoutProblem(layoutFrom(rows)));
            QVERIFY(!editor().note().isEmpty());
        }
        editor().model().toTray(3);
        QTest::mouseClick(editor().playButton(), Qt::LeftButton);
        QCOMPARE(editor().note(), QStringLiteral("Aseta ensin kaikki kymmenen palaa laudalle."));
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QCOMPARE(w().game.hist.moveCount, 6);

        setUpLayout(own);
        QVERIFY(editor().figures().contains(QStringLiteral("Jokin siirto vaikeuttaa sitä")));
        sp_->dialogs.answers = {Answer::Cancel};
        QTest::keyClick(&editorBoard(), Qt::Key_Return);
        QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Tallennatko siirrot?")});
        QCOMPARE(w().game.hist.moveCount, 6);
        QVERIFY(editor().isVisible());

        sp_->dialogs.answers = {Answer::No};
        QTest::keyClick(&editorBoard(), Qt::Key_Return);
        QCOMPARE(onTheBoard(), own);
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä (12 siirtoa)"));
        QVERIFY(editor().isHidden());

        // Esc closes, and the next opening starts from the board.
        openEditor();
        QCOMPARE(editor().model().layout(), own);
        QTest::keyClick(&editorBoard(), Qt::Key_Escape);
        QVERIFY(editor().isHidden());
    }

    // Its win goes to Tehtavat.json under its class key and shows in the
    // chooser; a saved game of it continues as the puzzle of its layout.
    void ownLayoutRecordedAndContinued()
    {
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        openEditor();
        const board::Layout own = layoutFrom(kOwn);
        setUpLayout(own);
        QTest::mouseClick(editor().playButton(), Qt::LeftButton);
        QCOMPARE(onTheBoard(), own);
        QCOMPARE(playToTheWin(), 12);
        const records::PuzzleBestsRead read = records::readPuzzleBests(dataDir(), u"Anna");
        QCOMPARE(read.bests.size(), std::size_t(1));
        QCOMPARE(read.bests.at(board::classKey(own)).moves, 12);
        QCOMPARE(QFileInfo(dataFile(QStringLiteral("Tulos.dat"))).size(), 0);

        // OK: the chooser, on the row of the layout just won.
        w().cmdOK_Click();
        PuzzleChooser* chooser = w().puzzleChooser();
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(chooser->ownLayouts(), std::vector<board::ClassKey>{board::classKey(own)});
        QCOMPARE(chooser->list()->currentRow(), chooser->list()->count() - 1);
        chooser->hide();

        // Two drags, saved, then continued after another game.
        board::Solver solver;
        for (int k = 0; k < 6; ++k) {
            w().movePlayer().play(solver.hint(onTheBoard()).next, BoardInput::Hint, {});
            while (w().movePlayer().playing())
                animator().Timer4_Timer();
            w().movePlayer().play(solver.hint(onTheBoard()).next, BoardInput::Hint, {});
            while (w().movePlayer().playing())
                animator().Timer4_Timer();
            if (w().game.hist.moveCount >= 6)
                break;
        }
        w().mnuSave->trigger();
        sp_->dialogs.answers = {Answer::No};
        w().cmdUusi->click();
        w().mnuTehtavat->trigger();
        chooser->list()->setCurrentRow(0);
        QTest::keyClick(chooser->list(), Qt::Key_Return);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu"));
        w().mnuAvaa->trigger();
        QListWidget* list = w().List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(w().game.home(), own);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä (12 siirtoa)"));
    }

    // Ctrl+Shift+C copies the start's code; Ctrl+L finds it on the
    // clipboard, and Enter plays it in a second window as in the first.
    void codeCopiedAndPlayed()
    {
        openBoard(Wait::Active);
        w().puzzle().choose({.kind = PuzzleChoice::Kind::Layout, .layout = layoutFrom(kOwn)});
        w().replaceGame({.start = layoutFrom(kOwn)});
        play(1);   // the code is the start's, not the position's
        QTest::keyClick(&w(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString code = QString::fromStdString(board::puzzleCode(layoutFrom(kOwn)));
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Tehtävän koodi %1 on kopioitu leikepöydälle.").arg(code)});

        // A second copy of the game.
        tearDown();
        setUp();
        openBoard(Wait::Active);
        QTest::keyClick(&w(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(w().ownPuzzles().codeBox());
        QVERIFY(codeBox().isVisible());
        QCOMPARE(codeBox().field()->text(), code);
        QTest::keyClick(codeBox().field(), Qt::Key_Return);
        QCOMPARE(board::classKey(onTheBoard()), board::classKey(layoutFrom(kOwn)));
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä (12 siirtoa)"));
        QVERIFY(codeBox().isHidden());

        // Text on the clipboard that is no code leaves the field empty.
        QGuiApplication::clipboard()->setText(QStringLiteral("Hei kaikki"));
        QTest::keyClick(&w(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(codeBox().field()->text(), QString());
    }

    // What is not a code, or not a layout to play, is told in the box,
    // whole, and changes nothing; from the command line it is told in a box.
    // A code of a layout that is won or cannot be won is most likely a slip.
    void codeRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty") << "" << "Kirjoita tehtävän koodi, esimerkiksi 08FA-W.";
        QTest::newRow("too short") << "08F-W" << "Tehtävän koodissa on viisi merkkiä, esimerkiksi 08FA-W.";
        QTest::newRow("junk") << "08FA-W 1XQN-A" << "Tehtävän koodissa on viisi merkkiä, esimerkiksi 08FA-W.";
        QTest::newRow("a wrong character") << "08FU-W" << "Merkki U ei kuulu tehtävän koodiin.";
        QTest::newRow("an invisible character") << QStringLiteral("08FA\u200E-W")
                                                << "Näkymätön merkki U+200E ei kuulu tehtävän koodiin.";
        QTest::newRow("a wrong check character")
            << "08FA-V" << "Koodi ei ole oikein: sen tarkistusmerkki ei täsmää. Tarkista koodi.";
        QTest::newRow("no layout") << "20AR-A" << "Millään asetelmalla ei ole tätä koodia.";
        QTest::newRow("cannot be won") << "007H-0"
                                       << "Tätä asetelmaa ei voi ratkaista. Koodissa voi olla kirjoitusvirhe.";
        QTest::newRow("already won") << QString::fromStdString(board::puzzleCode(layoutFrom(kWon)))
                                     << "Asetelma on jo ratkaistu: iso neliö on portilla. Koodissa voi olla "
                                        "kirjoitusvirhe.";
    }
    void codeRefusals()
    {
        QFETCH(QString, text);
        QFETCH(QString, told);
        openBoard(Wait::Active);
        play(6);
        QTest::keyClick(&w(), Qt::Key_L, Qt::ControlModifier);
        codeBox().field()->setText(text);
        QTest::mouseClick(codeBox().playButton(), Qt::LeftButton);
        QCOMPARE(codeBox().problem(), told);
        QVERIFY(codeBox().isVisible());
        // Every line of it has its room, and nothing else is pushed under
        // it: the box grows to hold it.
        QLabel* problem = codeBox().problemLabel();
        QTRY_VERIFY(problem->height() >= problem->heightForWidth(problem->width()));
        const QList<QWidget*> parts = codeBox().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* a : parts)
            for (const QWidget* b : parts)
                QVERIFY(a == b || a->isHidden() || b->isHidden() || !a->geometry().intersects(b->geometry()));
        QCOMPARE(w().game.hist.moveCount, 6);
        QVERIFY(sp_->dialogs.shown.isEmpty());

        QVERIFY(!w().ownPuzzles().playCode(text));
        QCOMPARE(sp_->dialogs.texts(),
                 QStringList{QStringLiteral("Tehtävää ei voi aloittaa koodista %1.\n%2").arg(text.trimmed(), told)});
        QCOMPARE(w().game.hist.moveCount, 6);
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu"));
    }

    // As the code is typed, the box shows the layout it reads as, with its
    // least drags and its names; a slip of typing that the check character
    // catches shows none, one it cannot catch shows the other layout it
    // names, before anything is played.
    void codeBoxShowsTheLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");     // the code of the layout shown; empty for none
        QTest::addColumn<QString>("figures");
        QTest::newRow("the game's own start") << "08fa w" << "08FA-W" << "Vähintään 59 siirtoa\nAlkuperäinen";
        QTest::newRow("with characters copied unseen")
            << QStringLiteral("\u200B08FA\u00AD-W\uFEFF") << "08FA-W" << "Vähintään 59 siirtoa\nAlkuperäinen";
        QTest::newRow("Tehtävä 1") << "1XQN-A" << "1XQN-A" << "Vähintään 5 siirtoa\nTehtävä 1";
        QTest::newRow("Tehtävä 1 in a mirror") << "1FT4-H" << "1FT4-H" << "Vähintään 5 siirtoa\nTehtävä 1, peilikuva";
        QTest::newRow("Tehtävä 1, one slip") << "1XQM-A" << "" << "";
        QTest::newRow("Tehtävä 1, two slips") << "10BN-A" << "10BN-A" << "Vähintään 7 siirtoa";
        QTest::newRow("not all typed yet") << "1XQN" << "" << "";
        QTest::newRow("cannot be won") << "007H-0" << "007H-0" << "Tätä asetelmaa ei voi ratkaista.";
        QTest::newRow("the day's puzzle") << "today" << "today" << "today";
    }
    void codeBoxShowsTheLayout()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, figures);
        clock().dateTime = QDateTime(QDate(2026, 12, 2), QTime(12, 0));
        if (text == QLatin1String("today")) {
            const board::Puzzle daily = w().puzzle().daily();
            text = shown = QString::fromStdString(board::puzzleCode(daily.layout()));
            figures = QStringLiteral("Vähintään %1 siirtoa\nPäivän tehtävä").arg(daily.leastDrags);
        }
        openBoard(Wait::Active);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&w(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!codeBox().shownLayout());
        // Typed, or pasted where it holds what no key types.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
            QTest::keyClicks(codeBox().field(), text);
        else
            codeBox().field()->insert(text);
        QCOMPARE(codeBox().field()->text(), text);
        if (shown.isEmpty()) {
            QVERIFY(!codeBox().shownLayout());
        } else {
            QVERIFY(codeBox().shownLayout());
            QCOMPARE(QString::fromStdString(board::puzzleCode(*codeBox().shownLayout())), shown);
        }
        QCOMPARE(codeBox().shownFigures(), figures);
        QCOMPARE(codeBox().field()->accessibleDescription(), figures);
        QCOMPARE(codeBox().problem(), QString());
    }

    // A mirror image of a puzzle of the ladder is that puzzle: its title
    // names it, and its win is that puzzle's best.  A win recorded under
    // the mirror image's own layout before stays as it was.
    void mirrorWinIsThePuzzles()
    {
        const board::Puzzles puzzles;
        const board::Puzzle& first = puzzles.ladder().front();
        const board::Layout mirror = layoutFrom(kLadderFirstMirrored);
        QCOMPARE(board::classKey(board::mirrored(mirror)), first.key);
        const QDateTime before = clock().now().addDays(-1);
        QCOMPARE(records::recordPuzzleWin(dataDir(), u"Anna", {board::classKey(mirror), 9, 50.0f, before}), QString());

        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        QVERIFY(w().ownPuzzles().playCode(QStringLiteral("1FT4-H")));
        QCOMPARE(board::classKey(onTheBoard()), board::classKey(mirror));
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä 1, peilikuva"));
        QCOMPARE(playToTheWin(12.0f), 5);

        const records::PuzzleBestsRead read = records::readPuzzleBests(dataDir(), u"Anna");
        QCOMPARE(read.error, QString());
        QCOMPARE(read.bests.size(), std::size_t(2));
        QCOMPARE(read.bests.at(first.key).moves, 5);
        QCOMPARE(read.bests.at(first.key).wins, 1);
        QCOMPARE(read.bests.at(board::classKey(mirror)).moves, 9);
        QCOMPARE(read.bests.at(board::classKey(mirror)).wins, 1);

        // OK: the chooser, on the next puzzle, with the best on the first.
        w().cmdOK_Click();
        PuzzleChooser* chooser = w().puzzleChooser();
        QVERIFY(chooser && chooser->isVisible());
        QCOMPARE(chooser->list()->currentRow(), PuzzleChooser::ladderRow(1));
        QCOMPARE(chooser->list()->item(PuzzleChooser::ladderRow(0))->text(),
                 QStringLiteral("Tehtävä 1   5 siirtoa\nParas 5 siirtoa ★, 0:12"));
    }

    // The command line's code, once the player has logged in.
    void playCodeAfterLogin()
    {
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        QVERIFY(w().ownPuzzles().playCode(QStringLiteral(" 1xqn a ")));
        QCOMPARE(board::classKey(onTheBoard()), board::classKey(layoutFrom(kLadderFirst)));
        QCOMPARE(w().windowTitle(), QStringLiteral("Tolvakokeilu – Tehtävä 1"));
    }

    // The shortcuts act in the window, but in the name and password boxes
    // the keys are the boxes' own.
    void shortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command");
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << int(Qt::ControlModifier) << "editor";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << int(Qt::ControlModifier) << "code";
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << "copy";
    }
    void shortcuts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        auto happened = [&] {
            if (command == QLatin1String("editor"))
                return w().ownPuzzles().editor() && editor().isVisible();
            if (command == QLatin1String("code"))
                return w().ownPuzzles().codeBox() && codeBox().isVisible();
            return !sp_->dialogs.shown.isEmpty();
        };
        dismissIntro();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QVERIFY(!w().cboNimi->isHidden());
        w().cboNimi->setFocus();
        QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!happened());
        QTest::keyClick(w().cboNimi, Qt::Key_Return);
        QVERIFY(!w().txtNimi->isHidden());
        QTest::keyClick(w().txtNimi, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!happened());
        QTest::keyClicks(w().txtNimi, QStringLiteral("abc"));
        QTest::keyClick(w().txtNimi, Qt::Key_Return);
        QCOMPARE(w().playerName, QStringLiteral("Anna"));

        QTest::keyClick(&w(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(happened());
    }
};

QTEST_MAIN(tst_ownpuzzles)
#include "tst_ownpuzzles.moc"
