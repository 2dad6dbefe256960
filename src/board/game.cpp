#include "board/game.h"

#include <algorithm>

namespace board {

Game::Game(GameHost* host)
    : host_(host)
{
}

void Game::setHost(GameHost* host)
{
    host_ = host;
}

void Game::load()
{
    readStartLayout(board);
}

Layout Game::home() const
{
    Layout home;
    for (int i = 0; i < kPieces; ++i) {
        home.col[i] = static_cast<std::uint8_t>(board.homeLeft[i] / kCell);
        home.row[i] = static_cast<std::uint8_t>(board.homeTop[i] / kCell);
    }
    return home;
}

void Game::setHome(const Layout& start)
{
    for (int i = 0; i < kPieces; ++i) {
        board.homeLeft[i] = static_cast<std::uint8_t>(kCell * start.col[i]);
        board.homeTop[i] = static_cast<std::uint8_t>(kCell * start.row[i]);
    }
}

void Game::restore(const Layout& start, std::span<const PositionCode> history, int shown)
{
    endDrag();
    setHome(start);
    const std::size_t n = std::min(history.size(), hist.entries.size());
    if (n == 0) {
        hist.moveCount = 0;
        board.pieceCol = start.col;
        board.pieceRow = start.row;
        jonoon();
    } else {
        std::copy_n(history.begin(), n, hist.entries.begin());
        hist.moveCount = static_cast<std::int16_t>(n - 1);
    }
    hist.historyPos = static_cast<std::int16_t>(shown < 0 ? hist.moveCount : std::min<int>(shown, hist.moveCount));
    purku();
    board.pieceEnabled.fill(true);
    board.boardEnabled = true;
}

void Game::alku()
{
    for (int i = 0; i < kPieces; ++i) {
        board.left[i] = board.homeLeft[i];
        board.pieceCol[i] = static_cast<std::uint8_t>(board.homeLeft[i] / kCell);
        board.top[i] = board.homeTop[i];
        board.pieceRow[i] = static_cast<std::uint8_t>(board.homeTop[i] / kCell);
        board.pieceEnabled[i] = true;
    }
    tila();
    // The caller owns moveCount: at 0 this is entry 0, otherwise the start
    // position lands in an entry that the caller is about to abandon.
    jonoon();
    hist.historyPos = 0;
    board.boardEnabled = true;
    host().pauseButtonHidden();
}

void Game::tila()
{
    if (!rebuildGrid(board))
        stepBackFromImpossible();
}

void Game::stepBackFromImpossible()
{
    // Every round removes one recorded move, so this ends at entry 0 at the
    // latest, where the start layout is put back.
    for (;;) {
        if (hist.moveCount <= 0) {
            if (resetting_)
                return;  // the start layout itself is always possible
            resetting_ = true;
            alku();
            resetting_ = false;
            return;
        }
        hist.historyPos = static_cast<std::int16_t>(hist.moveCount - 1);
        hist.moveCount = hist.historyPos;
        host().moveCountShown(hist.historyPos);
        purku();
        if (rebuildGrid(board))
            return;
    }
}

void Game::takas()
{
    board::takas(board);
}

void Game::jonoon()
{
    hist.store(hist.moveCount, encode(board));
}

void Game::purku()
{
    decode(hist.entries[std::clamp<int>(hist.historyPos, 0, kMaxMoves)], board);
    board::takas(board);
}

void Game::keyDown(int keyCode)
{
    switch (keyCode) {
    case KeyLeft:
    case KeyDown:
        if (hist.historyPos <= 0)
            return;
        --hist.historyPos;
        break;
    case KeyUp:
    case KeyRight:
        if (hist.historyPos >= hist.moveCount)
            return;
        ++hist.historyPos;
        break;
    case KeyF1:
        host().helpRequested();
        return;
    default:
        return;
    }
    // grid follows at the key's release (keyUp).
    host().moveCountShown(hist.historyPos);
    purku();
}

void Game::keyUp()
{
    tila();
}

float Game::elapsedAt(float now)
{
    constexpr float kSecondsPerDay = 86400.0f;
    // A game continued within two seconds of its save has its start up to
    // two seconds ahead (the lift of baseTime comes with the first grab):
    // that is no midnight, only a start further ahead is.
    constexpr float kContinueLead = 2.0f;
    if (now - startTime < -kContinueLead)
        startTime -= kSecondsPerDay;
    return now - startTime;
}

void Game::newGame()
{
    alku();
    startTime = 0.0f;
    pauseTime = 0.0f;
    paused = false;
    baseTime = 0.0f;
    drag.dragDir = DirNone;
    hist.moveCount = 0;
}

}  // namespace board
