// Hints and the solution: Vihje plays the next drag of a shortest way to a
// win, Ratkaise plays them one after another.  A hinted drag is a real
// move: the press grabs the block (and starts the clock at a game's first
// grab), the blocks glide on the animator as the drag moves them, and the
// release commits the move as a player's would.
#include "shell/frmvipa1.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>

#include "shell/messagepanel.h"
#include "shell/widgets.h"

namespace shell {

namespace {

constexpr int kTickOfHintGlide = 20;    // ms: the demonstration's pace, a unit per tick
constexpr int kPauseBetweenDrags = 300; // ms between two drags of the solution
constexpr int kHintButton = Qt::LeftButton;  // the button a hinted drag is made with

const char* const kNoWin = "Tästä asemasta ei voi enää voittaa.";

QString dragsLeftText(int n)
{
    // The label is narrow: the count goes on a line of its own.
    return n == 1 ? QStringLiteral("Vielä vähintään\n1 siirto") : QStringLiteral("Vielä vähintään\n%1 siirtoa").arg(n);
}

// While the solution plays: any key, and a press on the board, ask it to
// stop once the glide under way has ended.
class SolveWatcher : public QObject {
public:
    explicit SolveWatcher(frmVipa1* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            window_->solveStopAsked = true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            for (auto* w = qobject_cast<QWidget*>(watched); w; w = w->parentWidget())
                if (w == window_->Pohja)
                    window_->solveStopAsked = true;
        }
        return false;
    }

private:
    frmVipa1* window_;
};

}  // namespace

void frmVipa1::buildHintMenu()
{
    mnuVihje = mnuOhje->addAction(QStringLiteral("Vihje"));
    mnuVihje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuRatkaise = mnuOhje->addAction(QStringLiteral("Ratkaise"));
    mnuRatkaise->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    hintPause = new QTimer(this);
    hintPause->setSingleShot(true);
    hintPause->setInterval(kPauseBetweenDrags);
    connect(hintPause, &QTimer::timeout, this, [this] {
        if (solving && !solveStopAsked && hintAllowed())
            playHint();
        else
            stopSolving();
    });

    // Every command finds the game settled: these connections come before
    // the commands' own (connectHandlers), so they run first.
    for (QAction* command : menuBar()->actions())
        if (QMenu* menu = command->menu())
            for (QAction* action : menu->actions())
                connect(action, &QAction::triggered, this, &frmVipa1::settleHint);
    connect(cmdUusi, &QPushButton::clicked, this, &frmVipa1::settleHint);
    connect(cmdTauko, &QPushButton::clicked, this, &frmVipa1::settleHint);

    connect(mnuVihje, &QAction::triggered, this, &frmVipa1::mnuVihje_Click);
    connect(mnuRatkaise, &QAction::triggered, this, &frmVipa1::mnuRatkaise_Click);
}

bool frmVipa1::hintAllowed() const
{
    if (!blockInputAllowed() || hintGliding || Timer4->isActive())
        return false;
    if (!Tulos->isHidden() || !Frame1->isHidden() || !List1->isHidden() || demoRunning())
        return false;
    // No drag under way: no button held, every block on its recorded cell.
    if (game.dragging() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    const board::Board& b = game.board;
    for (int i = 0; i < board::kPieces; ++i)
        if (!b.pieceEnabled[i] || b.left[i] != board::kCell * b.pieceCol[i] || b.top[i] != board::kCell * b.pieceRow[i])
            return false;
    return true;
}

void frmVipa1::mnuVihje_Click()
{
    if (!hintAllowed())
        return;
    playHint();
}

void frmVipa1::mnuRatkaise_Click()
{
    if (!hintAllowed())
        return;
    solving = true;
    solveStopAsked = false;
    if (!solveWatcher_)
        solveWatcher_ = new SolveWatcher(this);
    qApp->installEventFilter(solveWatcher_);
    playHint();
}

void frmVipa1::stopSolving()
{
    solving = false;
    hintPause->stop();
    if (solveWatcher_)
        qApp->removeEventFilter(solveWatcher_);
}

void frmVipa1::playHint()
{
    const board::Layout at = board::layoutOf(game.board);
    const board::Solver::Hint hint = solver.hint(at);
    if (hint.drags == board::Solver::kNoWin) {
        stopSolving();
        platform.dialogs.ok(QString::fromUtf8(kNoWin));
        return;
    }
    helped = true;
    hintDragsLeft_ = hint.drags - 1;

    // The press, as on the block itself: it cancels a pending start of the
    // demonstration and starts the clock at the first grab of a game.
    const board::Gesture& drag = hint.next.gesture;
    demoTakesPress();
    grab(drag.piece, kHintButton, drag.pressX(), drag.pressY());

    hintGlides_ = board::glidesOf(at, drag);
    hintGlideNext_ = 0;
    hintGliding = true;
    animIntervalBefore_ = Timer4->interval();
    Timer4->setInterval(kTickOfHintGlide);
    nextHintGlide();
}

void frmVipa1::nextHintGlide()
{
    if (hintGlideNext_ == hintGlides_.size()) {
        hintGlideEnded();
        return;
    }
    const board::Glide& glide = hintGlides_[hintGlideNext_++];
    animPieces = QString::fromStdString(glide.pieces);
    animDx = std::int16_t(glide.dx);
    animDy = std::int16_t(glide.dy);
    animLimit = std::uint8_t(glide.ticks - 1);
    animTick = 0;
    Timer4->start();
}

void frmVipa1::hintGlideEnded()
{
    if (hintGlideNext_ < hintGlides_.size()) {
        nextHintGlide();
        return;
    }
    // The release: the move is committed as a player's drag is (counter,
    // history, the win).  A win starts the big block's glide out, at its own
    // pace, so the animator gets its interval back first.
    hintGliding = false;
    Timer4->setInterval(animIntervalBefore_);
    const int movesBefore = game.hist.historyPos;
    game.mouseUp(kHintButton);
    placeBlocks();
    const bool committed = game.hist.moveCount == movesBefore + 1 && game.hist.historyPos == game.hist.moveCount;
    if (!game.board.boardEnabled || !committed) {
        // Won, or the move could not be recorded (a full history).
        stopSolving();
        return;
    }
    lblOhje->setText(dragsLeftText(hintDragsLeft_));
    lblOhje->show();
    hintCount_ = lblOhje->text();
    if (solving && !solveStopAsked)
        hintPause->start();
    else
        stopSolving();
}

void frmVipa1::settleHint()
{
    solveStopAsked = true;
    stopSolving();
    // The rest of the drag's glides at once, and its release.
    while (hintGliding)
        Timer4_Timer();
}

void frmVipa1::gameUnhelped()
{
    helped = false;
    hideHintCount();
}

void frmVipa1::hideHintCount()
{
    // Only while the label still tells the count: the login may have put
    // its own text there since.
    if (!hintCount_.isEmpty() && lblOhje->text() == hintCount_)
        lblOhje->hide();
    hintCount_.clear();
}

}  // namespace shell
