#pragma once
// The arrow keys a player presses for a drag of the solver's: the fewest
// that take the drag's block where the drag leaves the blocks, worked out as
// a player thinks ahead, by trying them on a copy of the game.  A straight
// pull is one or two presses the same way, a corner turn one or two presses
// and one across; anything else is tried as well, up to four presses.

#include <optional>
#include <vector>

#include "board/dragmoves.h"
#include "board/layout.h"
#include "movefixture.h"

namespace keyplan {

using Arrows = std::vector<board::DragDirection>;

// What kind of pull a drag's keys make.
enum class Pull { OneCell, TwoCells, Corner, Other };

inline Pull pullOf(const Arrows& keys)
{
    if (keys.size() == 1)
        return Pull::OneCell;
    if (keys.size() == 2 && keys[0] == keys[1])
        return Pull::TwoCells;
    if (keys.size() == 2 && board::isHorizontal(keys[0]) != board::isHorizontal(keys[1]))
        return Pull::Corner;
    return Pull::Other;
}

// The arrows for `move` from `from`, each of which moves the block; none
// when no four presses do it.
inline std::optional<Arrows> arrowsFor(const board::Layout& from, const board::DragMove& move)
{
    constexpr board::DragDirection kWays[] = {board::DirRight, board::DirDown, board::DirLeft, board::DirUp};
    constexpr int kMostPresses = 4;
    MoveRooms rooms;
    fixture::startGame(rooms.game);
    auto tryKeys = [&](const Arrows& keys) {
        board::setPosition(rooms.game, from);
        if (rooms.player.takeHold(move.gesture.piece) != shell::Verdict::Take)
            return false;
        for (const board::DragDirection way : keys)
            if (!rooms.player.moveOneCell(way)) {
                rooms.player.cancel();
                return false;
            }
        const board::Release release = rooms.player.putDown();
        return (release == board::Release::Move || release == board::Release::Win)
               && board::layoutOf(rooms.game.board) == move.after;
    };
    std::vector<Arrows> tries = {{}};
    for (int presses = 1; presses <= kMostPresses; ++presses) {
        std::vector<Arrows> longer;
        for (const Arrows& keys : tries)
            for (const board::DragDirection way : kWays) {
                Arrows next = keys;
                next.push_back(way);
                if (tryKeys(next))
                    return next;
                longer.push_back(next);
            }
        tries = std::move(longer);
    }
    return std::nullopt;
}

}  // namespace keyplan
