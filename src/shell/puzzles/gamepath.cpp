#include "shell/puzzles/gamepath.h"

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <span>

#include "board/game.h"
#include "shell/look/formscale.h"
#include "shell/platform/dialogs.h"
#include "shell/play/boardgate.h"
#include "shell/puzzles/gamepathchart.h"
#include "shell/puzzles/gamepathwindow.h"

namespace shell {

namespace {

//: The question before Pelin kulku opens during a game; No is the default.
const char* const kAskHelp = QT_TRANSLATE_NOOP(
    "shell::GamePath",
    "Pelin kulku näyttää, veikö kukin siirto lähemmäs voittoa. Jos avaat sen kesken pelin, peli lasketaan "
    "autetuksi eikä sen tulosta tallenneta.\n\nAvataanko pelin kulku?");
const char* const kWaiting = QT_TRANSLATE_NOOP(
    "shell::GamePath",
    "Tämän pelin kulku näkyy, kun peli on voitettu.\nCtrl+G näyttää sen heti, mutta peli lasketaan silloin autetuksi.");
const char* const kWonGame = QT_TRANSLATE_NOOP("shell::GamePath", "Voitettu peli.");
const char* const kMovesSoFar = QT_TRANSLATE_NOOP("shell::GamePath", "Siirrot: %1");
const char* const kLeastFromStart = QT_TRANSLATE_NOOP("shell::GamePath", "lyhin tie alusta: %1");
const char* const kNoWinFromStart = QT_TRANSLATE_NOOP("shell::GamePath", "lyhin tie alusta: ei voittoa");
//: The longest stretch of drags before the game was as near the win again.
const char* const kLongestDetour = QT_TRANSLATE_NOOP("shell::GamePath", "pisin kiertotie: siirrot %1–%2");
const char* const kNoDetour = QT_TRANSLATE_NOOP("shell::GamePath", "pisin kiertotie: ei yhtään");

QString pathText(const char* text)
{
    return GamePath::tr(text);
}

// History entries 0 .. moveCount: the positions of the game on the board.
std::span<const board::PositionCode> positionsOf(const board::History& h)
{
    return {h.entries.data(), std::size_t(h.moveCount) + 1};
}

}  // namespace

GamePath::GamePath(board::Game& game, BoardGate& gate, Dialogs& boxes, FormScale& scale, GamePathHooks hooks,
                   QWidget* window)
    : game_(game), gate_(gate), boxes_(boxes), scale_(scale), hooks_(std::move(hooks)),
      gameWindow_(window), action_(new QAction(tr("Pelin kulku"), window))
{
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(&scale_, &FormScale::rescaled, this, [this](double s) {
        if (pathWindow_)
            pathWindow_->setScale(s);
    });
}

GamePath::~GamePath() = default;

GamePathWindow* GamePath::window() const
{
    return pathWindow_.get();
}

bool GamePath::begun() const
{
    return game_.hist.moveCount > 0 || game_.startTime != 0.0f;
}

GamePath::Showing GamePath::showing() const
{
    if (copy_)
        return Showing::Copy;
    // A game not yet begun shows its start alone: there is nothing to tell.
    return !begun() || hooks_.helped() ? Showing::Game : Showing::Start;
}

void GamePath::open()
{
    boardChanged();
    if (showing() == Showing::Start) {
        if (boxes_.yesNo(pathText(kAskHelp)) != Answer::Yes)
            return;
        hooks_.markHelped();
    }
    if (!pathWindow_) {
        pathWindow_ = std::make_unique<GamePathWindow>();
        pathWindow_->setScale(scale_.scale());
        // Ctrl+G in the chart's window as well: there it asks, or gives the keys.
        pathWindow_->addAction(action_);
        connect(pathWindow_->chart(), &GamePathChart::positionWanted, this, &GamePath::positionWanted);
    }
    present();
    pathWindow_->showBeside(gameWindow_, hooks_.controls ? hooks_.controls() : QRect());
}

void GamePath::boardChanged()
{
    const board::History& h = game_.hist;
    const std::span<const board::PositionCode> positions = positionsOf(h);
    if (!game_.board.boardEnabled) {
        // The game is won (its big block leaves through the gate): its path
        // is kept, the mark on its win.
        board::Board won;
        board::decode(positions.back(), won);
        const bool kept = copy_ && std::equal(positions.begin(), positions.end(), copyCodes_.begin(), copyCodes_.end());
        if (board::isWon(board::layoutOf(won)) && !kept) {
            copyCodes_.assign(positions.begin(), positions.end());
            copy_.emplace();
            copyCursor_ = h.moveCount;
        }
    } else if (copy_ && begun()) {
        // The next game has begun: the board is its own again.
        copy_.reset();
        copyCodes_.clear();
    }
    if (pathWindow_ && pathWindow_->isVisible())
        present();
}

void GamePath::present()
{
    GamePathChart& chart = *pathWindow_->chart();
    const board::History& h = game_.hist;
    QString line;
    switch (showing()) {
    case Showing::Copy:
        copy_->follow(copyCodes_);
        chart.setNote({});
        chart.setPath(copy_->allDrags(), copyCursor_);
        line = figuresLine(*copy_, copy_->positions() - 1, true, false);
        break;
    case Showing::Game:
        live_.follow(positionsOf(h));
        chart.setNote({});
        chart.setPath(live_.allDrags(), h.historyPos);
        line = figuresLine(live_, h.moveCount, false, false);
        break;
    case Showing::Start:
        // Its start is no secret; the rest would be help.
        live_.follow(positionsOf(h));
        chart.setNote(pathText(kWaiting));
        chart.setPath({live_.dragsLeft(0)}, -1);
        line = figuresLine(live_, h.moveCount, false, true);
        break;
    }
    if (pathWindow_->line()->text() != line)
        pathWindow_->line()->setText(line);
}

QString GamePath::figuresLine(const board::PathFigures& figures, int moves, bool wonCopy, bool start) const
{
    QStringList parts;
    parts << pathText(kMovesSoFar).arg(moves);
    const int least = figures.leastFromStart();
    parts << (least == board::kUnwinnable ? pathText(kNoWinFromStart) : pathText(kLeastFromStart).arg(least));
    if (!start) {
        const board::Detour detour = figures.longestDetour();
        parts << (detour.any() ? pathText(kLongestDetour).arg(detour.from + 1).arg(detour.to) : pathText(kNoDetour));
    }
    const QString figuresText = parts.join(QStringLiteral(", "));
    return wonCopy ? pathText(kWonGame) + u' ' + figuresText : figuresText;
}

void GamePath::positionWanted(int k)
{
    switch (showing()) {
    case Showing::Copy:
        // The board has moved on: the mark moves over the copy alone.
        copyCursor_ = std::clamp(k, 0, int(copyCodes_.size()) - 1);
        present();
        return;
    case Showing::Start:
        return;
    case Showing::Game:
        break;
    }
    // As "Peru siirto" and "Tee siirto uudelleen" step: a command, settled
    // first, then one step after another where a stepping key may act.
    gate_.run(CommandKind::Plain, [this, k] {
        if (gate_.answer(BoardInput::Step) != Verdict::Take)
            return;
        board::History& h = game_.hist;
        const int to = std::clamp(k, 0, int(h.moveCount));
        if (to == h.historyPos)
            return;
        const int key = to < h.historyPos ? board::KeyLeft : board::KeyRight;
        while (h.historyPos != to)
            game_.keyDown(key);
        game_.keyUp();
        if (hooks_.stepped)
            hooks_.stepped();
    });
}

}  // namespace shell
