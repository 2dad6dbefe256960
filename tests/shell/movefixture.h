#pragma once
// A game model with the rooms that move its blocks, and no window: the block
// animator, and the move player, whose grab is the model's own press, as
// the window's grab makes it.  The tests of the move player and of the
// hints stand on it.

#include "board/boardfixture.h"
#include "board/dragmoves.h"
#include "board/layout.h"
#include "shell/play/blockanimator.h"
#include "shell/play/moveplayer.h"

// The window's side of the move player.  A grab can be refused, as a
// running demonstration refuses it.
class ModelGrab : public shell::MoveHost {
public:
    explicit ModelGrab(board::Game& g) : g_(g) {}
    bool refuse = false;
    int grabs = 0;

    bool grabBlock(int piece, int button, float x, float y) override
    {
        ++grabs;
        if (refuse)
            return false;
        g_.mouseMove(piece, 0, x, y);
        g_.mouseDown(x, y, button);
        return true;
    }
    void blocksMoved() override {}

private:
    board::Game& g_;
};

struct MoveRooms {
    fixture::RecordingHost gameHost;
    board::Game game{&gameHost};
    ModelGrab grab{game};
    shell::BlockAnimator animator{game.board, [] {}};
    shell::MovePlayer player{game, animator, grab};

    // A game after load and the first reset, put on `rows` with no moves,
    // and the host's log cleared.
    void standOn(const fixture::Rows& rows)
    {
        fixture::startGame(game);
        board::setPosition(game, board::layoutOf(fixture::boardFrom(rows)));
        gameHost.log.clear();
    }
};
