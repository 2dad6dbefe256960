// Win scoring and the result lists: the score and result record of a won
// game, the Top Ten and the player's own results.
#include "shell/form/frmvipa1.h"

#include <cmath>
#include <utility>

#include "records/oledate.h"
#include "records/resultlists.h"
#include "records/resultrecord.h"
#include "records/resultsfile.h"
#include "records/scoring.h"
#include "shell/panels/listwriting.h"
#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"
#include "shell/panels/winpanel.h"

namespace shell {

namespace {

const QColor kHeading(192, 64, 0);
const QColor kRankBands[3] = {QColor(255, 255, 0), QColor(224, 224, 240), QColor(255, 192, 128)};
constexpr int kBandHeight = 17;

// The result of a won game: the heading, then moves, time and points.
void drawWinPanel(MessagePanel& panel, const QString& playerName, int moves, float saveTime, int points)
{
    drawWinHeading(panel, playerName);
    //: The win's summary: 18 blanks in, then a number with a blank on
    //: either side, then the rest of the line.
    panel.print(frmVipa1::tr("                  Suoritit pelin"));
    panel.printNumber(moves);
    panel.print(frmVipa1::tr("siirrolla"));
    panel.endLine();

    printWinTime(panel, saveTime);
    panel.endLine();

    panel.print(frmVipa1::tr("                  Sait pisteitä"));
    panel.printNumber(points);
    panel.endLine();
}

}  // namespace

void frmVipa1::points()
{
    const float t = now();
    game.elapsedAt(t);  // a game won just after midnight began a day back
    const float saveTime = records::winTime(t, game.startTime);
    const int moves = game.hist.moveCount;
    const records::Score score = records::scoreGame(moves, saveTime);

    // The win stands whether or not its result can be recorded.  It is
    // written while the block glides out; a results file that refuses it
    // is told once the result is up, and one that cannot take it now keeps
    // it for later (winrecorder.h).  A game won with hints or the solution
    // is not recorded, and that is told instead.  A puzzle's win goes to
    // the puzzle results, never into Tulos.dat.
    if (hints().helped())
        winNotice_ = tr("Peli ratkaistiin vihjeiden avulla, joten tulosta ei tallenneta.");
    else if (puzzle().onPuzzle())
        puzzle().recordWin(platform.dataDir, playerName, moves, saveTime, platform.clock.now());
    else
        wins().writer().recordResult(platform.dataDir, playerName, moves, saveTime, platform.clock.now());

    Timer1->stop();
    module.saveTime = saveTime;
    game.board.boardEnabled = false;
    game.startTime = 0.0f;
    startExitGlide();
    cmdTauko->hide();
    // The points stay in pauseTime until the reset after the glide.
    game.pauseTime = float(score.points);
    // The time the points come from: the record holds at most 6553.5 s.
    if (puzzle().onPuzzle())
        puzzle().drawWin(*Tulos, playerName, moves, saveTime);
    else
        drawWinPanel(*Tulos, playerName, moves, score.seconds, score.points);
}

void frmVipa1::showWinNotice()
{
    if (winNotice_.isEmpty())
        winNotice_ = wins().failures();
    if (!winNotice_.isEmpty())
        platform.dialogs.ok(std::exchange(winNotice_, QString()));
}

void frmVipa1::mnuTT_Click()
{
    demoOutsideStop();
    Frame1->hide();
    wins().finish();   // a win just written is on the list
    const records::TopTen list = records::topTen(platform.dataDir);

    Tulos->clear();
    Tulos->setFontSize(16);
    Tulos->setColor(kHeading);
    const QString title = tr("Top-Ten-lista");
    Tulos->currentX = (Tulos->innerWidth() - Tulos->textWidth(title)) / 2;
    Tulos->print(title);
    Tulos->endLine();

    Tulos->setFontSize(12);
    Tulos->tab(6);
    Tulos->print(tr("Nimi"));
    Tulos->tab(16);
    Tulos->print(tr("pisteet"));
    Tulos->tab(24);
    //: The head of the moves, six columns wide.
    Tulos->print(tr("siir"));
    Tulos->tab(30);
    Tulos->print(tr("aika"));
    Tulos->tab(38);
    Tulos->print(tr("päiväys    klo."));
    Tulos->endLine();

    const ListWriting writing = ListWriting::forGame();
    for (const records::TopTenRow& row : list.rows) {
        if (row.rank <= 3) {
            // Drawn from the lower right corner to the upper left one, so
            // the print position stays at the start of the line.
            const double top = Tulos->currentY;
            Tulos->fillRect(QPointF(Tulos->innerWidth(), top + kBandHeight), QPointF(0, top),
                            kRankBands[row.rank - 1]);
            Tulos->currentX = 0;
            Tulos->currentY = top;
        }
        if (writing.desktopStyle()) {
            Tulos->print(ListWriting::rank(row.rank));
        } else {
            Tulos->printNumber(row.rank);
            Tulos->print(QStringLiteral("."));
        }
        Tulos->tab(6);
        // A long name is cut so that the row stays on one line.
        Tulos->print(Tulos->fitted(row.name, Tulos->columnX(17) - Tulos->currentX));
        Tulos->tab(17);
        Tulos->printNumber(row.score);
        Tulos->tab(row.movesTab);
        Tulos->printNumber(row.moves);
        Tulos->tab(row.secondsTab);
        Tulos->printNumber(row.seconds);
        Tulos->tab(38);
        Tulos->print(writing.date(row.date, row.oleDate));
        Tulos->endLine();
        if (row.rank == 3)
            Tulos->setColor(Qt::black);
    }

    Tulos->show();
    panelMode = 3;
    cmdOK->setFocus();
    if (!list.error.isEmpty())
        platform.dialogs.ok(list.error);
}

void frmVipa1::mnuOT_Click()
{
    // The list stops the demonstration as the Top Ten does: its next step
    // would take the list away.
    demoOutsideStop();
    Frame1->hide();
    // Reading, listing and pruning happen together: a player with more than
    // ten results loses the lowest one, and a failed pruning leaves the file
    // as it was.  A win just written is on the list.
    wins().finish();
    const records::OwnResults own = records::ownResults(platform.dataDir, playerName);

    Tulos->clear();
    Tulos->setFontSize(16);
    Tulos->setColor(kHeading);
    Tulos->tab(4);
    Tulos->print(Tulos->fitted(playerName, Tulos->innerWidth() - Tulos->currentX));
    Tulos->endLine();

    Tulos->setFontSize(12);
    Tulos->tab(6);
    Tulos->print(tr("pisteet"));
    Tulos->setColor(Qt::black);
    Tulos->tab(14);
    Tulos->print(tr("siirrot"));
    Tulos->tab(22);
    Tulos->print(tr("aika"));
    Tulos->tab(33);
    Tulos->print(tr("päiväys       klo."));
    Tulos->endLine();

    const ListWriting writing = ListWriting::forGame();
    for (const records::OwnRow& row : own.rows) {
        if (!row.valid) {
            Tulos->setColor(Qt::black);
            Tulos->print(row.message);
            Tulos->endLine();
            continue;
        }
        Tulos->setColor(kHeading);
        Tulos->tab(6);
        Tulos->printNumber(row.score);
        Tulos->tab(row.movesTab);
        Tulos->setColor(Qt::black);
        Tulos->printNumber(row.moves);
        Tulos->tab(row.secondsTab);
        Tulos->printNumber(row.seconds);
        Tulos->print(writing.secondsUnit());
        Tulos->tab(31);
        Tulos->print(writing.date(row.date, row.oleDate));
        Tulos->endLine();
    }

    Tulos->show();
    panelMode = 3;
    cmdOK->setFocus();
    if (!own.error.isEmpty())
        platform.dialogs.ok(own.error);
}

}  // namespace shell
