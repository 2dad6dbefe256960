/*
 * Hint and Solve each ask the gate first, then playNext asks the solver for the next drag from the
 * board's layout and has the move player play it, with dragEnded as its callback. After each
 * recorded move, dragEnded puts the count on the label and, during a solution, starts the
 * single-shot pause. When the pause ends, pauseEnded checks the gate again before playing on.
 * While solving, the Watcher sits on the whole application and sets stopAsked_, which ends the
 * solution at the next drag's end; settle and stop set it directly.
 */
#include "shell/play/hintcontroller.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "board/layout.h"
#include "shell/platform/dialogs.h"
#include "shell/play/instructionnote.h"
#include "shell/play/moveplayer.h"

namespace shell {

namespace {

constexpr int kPauseBetweenDrags = 300;  // ms between two drags of the solution

const char* const kNoWin = QT_TRANSLATE_NOOP("shell::HintController", "Tästä asetelmasta ei voi enää voittaa.");

QString dragsLeftText(int n)
{
    // The label is narrow: the count goes on a line of its own.
    return HintController::tr("Vielä vähintään\n%n siirtoa", nullptr, n);
}

}  // namespace

class HintController::Watcher : public QObject {
public:
    Watcher(HintController* hints, QWidget* board) : QObject(hints), hints_(hints), board_(board) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            hints_->stopAsked_ = true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            // Walks up the parent chain, so a press on any child widget of the board counts as a
            // press on the board.
            for (auto* w = qobject_cast<QWidget*>(watched); w; w = w->parentWidget())
                if (w == board_)
                    hints_->stopAsked_ = true;
        }
        // Returns false: the key or press still goes on to its target; only the next pause is cut
        // off.
        return false;
    }

private:
    HintController* hints_;
    QWidget* board_;
};

HintController::HintController(board::Game& game, MovePlayer& moves, BoardGate& gate, InstructionNote& note,
                               Dialogs& boxes, QWidget* board, QObject* parent)
    : QObject(parent), game_(game), moves_(moves), gate_(gate), note_(note), boxes_(boxes), pause_(new QTimer(this)),
      watcher_(new Watcher(this, board))
{
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseBetweenDrags);
    connect(pause_, &QTimer::timeout, this, &HintController::pauseEnded);
}

HintController::~HintController()
{
    // The watcher is still installed if the controller goes while a solution runs.
    qApp->removeEventFilter(watcher_);
}

void HintController::hint()
{
    if (gate_.answer(BoardInput::Hint) == Verdict::Take)
        playNext(BoardInput::Hint);
}

void HintController::solve()
{
    if (gate_.answer(BoardInput::Solve) != Verdict::Take)
        return;
    solving_ = true;
    // Cleared so that a stop asked during an earlier solution does not end this one at once.
    stopAsked_ = false;
    qApp->installEventFilter(watcher_);
    playNext(BoardInput::Solve);
}

bool HintController::pausing() const
{
    return pause_->isActive();
}

void HintController::pauseEnded()
{
    pause_->stop();
    // The gate is asked again because a box, the pause or a panel may have come up while the timer
    // ran.
    if (solving_ && !stopAsked_ && gate_.answer(BoardInput::Solve) == Verdict::Take)
        playNext(BoardInput::Solve);
    else
        stopSolving();
}

void HintController::stopSolving()
{
    solving_ = false;
    pause_->stop();
    qApp->removeEventFilter(watcher_);
}

void HintController::playNext(BoardInput input)
{
    const board::Solver::Hint next = solver_.hint(board::layoutOf(game_.board));
    if (next.drags == board::Solver::kNoWin) {
        stopSolving();
        boxes_.ok(tr(kNoWin));
        return;
    }
    helped_ = true;
    // The solver counts the drag about to play: with next.drags 5, the label later shows 4.
    dragsLeft_ = next.drags - 1;
    moves_.play(next.next, input, [this](board::Release released) { dragEnded(released); });
}

void HintController::dragEnded(board::Release released)
{
    if (released != board::Release::Move) {
        // Won, or the move could not be recorded (a full history).
        stopSolving();
        return;
    }
    note_.show(InstructionNote::Owner::Hints, dragsLeftText(dragsLeft_));
    if (solving_ && !stopAsked_)
        pause_->start();
    else
        stopSolving();
}

void HintController::settle()
{
    // Set before finishing, so the release that finish plays cannot start the pause again.
    stopAsked_ = true;
    stopSolving();
    // The rest of the drag's glides at once, and its release.
    moves_.finish();
}

void HintController::stop()
{
    stopAsked_ = true;
    stopSolving();
    // Only a drag still under way has blocks to put back.
    if (moves_.playing())
        moves_.cancel();
}

void HintController::gameReplaced(bool helped)
{
    helped_ = helped;
    if (!helped)
        hideCount();
}

void HintController::hideCount()
{
    // Only while the label still tells the count: the login may have put
    // its own text there since.
    note_.hide(InstructionNote::Owner::Hints);
}

}  // namespace shell
