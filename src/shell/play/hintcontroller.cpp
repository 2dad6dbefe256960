#include "shell/play/hintcontroller.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "board/layout.h"
#include "shell/play/moveplayer.h"

namespace shell {

namespace {

constexpr int kPauseBetweenDrags = 300;  // ms between two drags of the solution

const char* const kNoWin = QT_TRANSLATE_NOOP("shell::HintController", "Tästä asemasta ei voi enää voittaa.");

QString dragsLeftText(int n)
{
    // The label is narrow: the count goes on a line of its own.
    return n == 1 ? HintController::tr("Vielä vähintään\n1 siirto")
                  : HintController::tr("Vielä vähintään\n%1 siirtoa").arg(n);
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
            for (auto* w = qobject_cast<QWidget*>(watched); w; w = w->parentWidget())
                if (w == board_)
                    hints_->stopAsked_ = true;
        }
        return false;
    }

private:
    HintController* hints_;
    QWidget* board_;
};

HintController::HintController(board::Game& game, MovePlayer& moves, HintHost& host, QWidget* board, QObject* parent)
    : QObject(parent), game_(game), moves_(moves), host_(host), pause_(new QTimer(this)),
      watcher_(new Watcher(this, board))
{
    pause_->setSingleShot(true);
    pause_->setInterval(kPauseBetweenDrags);
    connect(pause_, &QTimer::timeout, this, &HintController::pauseEnded);
}

HintController::~HintController()
{
    qApp->removeEventFilter(watcher_);
}

bool HintController::allowed()
{
    return !moves_.playing() && host_.mayDragNow();
}

void HintController::hint()
{
    if (allowed())
        playNext();
}

void HintController::solve()
{
    if (!allowed())
        return;
    solving_ = true;
    stopAsked_ = false;
    qApp->installEventFilter(watcher_);
    playNext();
}

bool HintController::pausing() const
{
    return pause_->isActive();
}

void HintController::pauseEnded()
{
    pause_->stop();
    if (solving_ && !stopAsked_ && allowed())
        playNext();
    else
        stopSolving();
}

void HintController::stopSolving()
{
    solving_ = false;
    pause_->stop();
    qApp->removeEventFilter(watcher_);
}

void HintController::playNext()
{
    const board::Solver::Hint next = solver_.hint(board::layoutOf(game_.board));
    if (next.drags == board::Solver::kNoWin) {
        stopSolving();
        host_.tell(tr(kNoWin));
        return;
    }
    helped_ = true;
    dragsLeft_ = next.drags - 1;
    moves_.play(next.next, [this](bool committed) { dragEnded(committed); });
}

void HintController::dragEnded(bool committed)
{
    if (!game_.board.boardEnabled || !committed) {
        // Won, or the move could not be recorded (a full history).
        stopSolving();
        return;
    }
    count_ = dragsLeftText(dragsLeft_);
    host_.showNote(count_);
    if (solving_ && !stopAsked_)
        pause_->start();
    else
        stopSolving();
}

void HintController::settle()
{
    stopAsked_ = true;
    stopSolving();
    // The rest of the drag's glides at once, and its release.
    moves_.finish();
}

void HintController::stop()
{
    stopAsked_ = true;
    stopSolving();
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
    if (!count_.isEmpty())
        host_.hideNote(count_);
    count_.clear();
}

}  // namespace shell
