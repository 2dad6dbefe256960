#pragma once
// A game model with the rooms that move its blocks, and no window: the gate,
// the block animator, and the move player, whose grab is the model's own
// press, as the window's grab makes it.  The tests of the move player and of
// the hints stand on it.

#include "board/boardfixture.h"
#include "board/dragmoves.h"
#include "board/layout.h"
#include "shell/play/blockanimator.h"
#include "shell/play/boardgate.h"
#include "shell/play/moveplayer.h"

// The window's side of the gate and of the move player.  What holds the
// board besides the drags the model has is what a test says (`holding`):
// the demonstration, a panel, a box.
class ModelBoard : public shell::GateHost, public shell::MoveHost {
public:
    explicit ModelBoard(board::Game& g) : g_(g) {}
    const shell::MovePlayer* player = nullptr;
    shell::BoardFacts holding;
    int grabs = 0;
    int demosMet = 0;

    shell::BoardFacts boardFacts() override
    {
        shell::BoardFacts facts = holding;
        const bool played = player && player->playing();
        if (played)
            facts.set(shell::Fact::HintedDrag);
        else if (g_.dragging())
            facts.set(shell::Fact::MouseDrag);
        return facts;
    }
    void endDragUnderWay() override {}
    void settleHints() override {}
    void grabMeetsDemo(bool) override { ++demosMet; }

    void grab(int piece, int button, float x, float y) override
    {
        ++grabs;
        g_.mouseMove(piece, 0, x, y);
        g_.mouseDown(x, y, button);
    }
    void blocksMoved() override {}

private:
    board::Game& g_;
};

struct MoveRooms {
    fixture::RecordingHost gameHost;
    board::Game game{&gameHost};
    ModelBoard window{game};
    shell::BoardGate gate{window};
    shell::BlockAnimator animator{game.board, [] {}};
    shell::MovePlayer player{game, animator, gate, window};

    MoveRooms() { window.player = &player; }

    // No drag under way and every block enabled on its recorded cell.
    bool atRest() const
    {
        if (player.playing() || game.dragging())
            return false;
        const board::Board& b = game.board;
        for (int i = 0; i < board::kPieces; ++i)
            if (!b.pieceEnabled[i] || b.left[i] != board::kCell * b.pieceCol[i] || b.top[i] != board::kCell * b.pieceRow[i])
                return false;
        return true;
    }

    // A game after load and the first reset, put on `rows` with no moves,
    // and the host's log cleared.
    void standOn(const fixture::Rows& rows)
    {
        fixture::startGame(game);
        board::setPosition(game, board::layoutOf(fixture::boardFrom(rows)));
        gameHost.log.clear();
    }
};
