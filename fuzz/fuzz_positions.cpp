// The position decoder and the drags that follow it.
//
// Input: a 6-byte position code (as a saved game stores each position), a
// byte of flags, then a script of drags and key presses.  The code is
// decoded and checked against a plain reference; it then becomes the game's
// position as continuing a saved game makes it, and the script plays on it
// through the block handlers.  After every drag and every key the board must
// be at rest and whole.
//
// Flags: bit 0 starts with 995 recorded moves, so a few drags fill the
// history; bit 1 makes the win's result file fail, so a winning move is
// taken back.

#include <stdexcept>

#include "boardcheck.h"

namespace {

using namespace board;

class Host : public GameHost {
public:
    explicit Host(bool resultFileFails) : resultFileFails_(resultFileFails) {}

    Game* game = nullptr;
    bool won = false;

    float now() override { return clock_ += 0.25f; }
    void points() override
    {
        FUZZ_REQUIRE(game->board.left[9] == kGoalLeft && game->board.top[9] == kGoalTop);
        if (resultFileFails_)
            throw std::runtime_error("Tulosta ei voitu tallentaa.");
        won = true;
    }

private:
    bool resultFileFails_;
    float clock_ = 1000.0f;
};

// The decoder alone: a code the board can hold comes back unchanged from the
// encoder, with every byte in its range; the reference and the game's own
// rebuild of the grid agree on which codes those are.
bool checkDecoder(const PositionCode& code)
{
    Board b = fuzz::decoded(code);
    takas(b);
    const bool valid = rebuildGrid(b);
    FUZZ_REQUIRE(valid == fuzz::fitsTheBoard(b.pieceCol, b.pieceRow));
    if (valid) {
        FUZZ_REQUIRE(encode(b) == code);
        FUZZ_REQUIRE(code[0] <= 239 && code[1] <= 239 && code[2] <= 99 && code[5] <= 4);
    }
    return valid;
}

// One drag as the window delivers it: the press names its block and grabs
// it, every pointer movement comes in the block's own pixels, then the
// release.
void drag(Game& g, fuzz::Input& in)
{
    const int p = in.byte() % kPieces;
    if (!g.board.boardEnabled || !g.board.pieceEnabled[p])
        return;
    float px = float(g.board.left[p] + in.byte() % widthUnits(p));
    float py = float(g.board.top[p] + in.byte() % heightUnits(p));
    g.mouseMove(p, 0, px - float(g.board.left[p]), py - float(g.board.top[p]));
    g.mouseDown(px - float(g.board.left[p]), py - float(g.board.top[p]));
    const int moves = in.byte() % 16 + 1;
    for (int k = 0; k < moves; ++k) {
        px += float(std::int8_t(in.byte()));
        py += float(std::int8_t(in.byte()));
        g.mouseMove(p, 1, px - float(g.board.left[p]), py - float(g.board.top[p]));
        fuzz::requireDragSane(g);
    }
    g.mouseUp();
}

void key(Game& g, fuzz::Input& in)
{
    static constexpr int kKeys[] = {KeyLeft, KeyUp, KeyRight, KeyDown, KeyF1, 'A'};
    const int before = g.hist.moveCount;
    g.keyDown(kKeys[in.byte() % 6]);
    g.keyUp();
    // Stepping never changes the history, unless the entry stepped to is one
    // the board cannot hold (only a saved game can bring one).
    FUZZ_REQUIRE(g.hist.moveCount == before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    PositionCode code{};
    for (std::size_t k = 0; k < code.size(); ++k)
        code[k] = in.byte();
    const bool valid = checkDecoder(code);
    const std::uint8_t flags = in.byte();

    Host host(flags & 2);
    Game g(&host);
    host.game = &g;
    g.load();
    g.alku();

    // The code as the last recorded position of a continued game, after the
    // start position as entry 0 (which every game the game saves begins with).
    const int moves = flags & 1 ? kMaxMoves - 5 : 1;
    for (int j = 1; j <= moves; ++j)
        g.hist.entries[j] = code;
    g.hist.moveCount = std::int16_t(moves);
    g.hist.historyPos = g.hist.moveCount;
    g.purku();
    g.tila();
    fuzz::requireSettled(g);
    if (valid) {
        FUZZ_REQUIRE(g.hist.moveCount == moves);
        FUZZ_REQUIRE(encode(g.board) == code);
    } else {
        // Stepped back to the start.
        FUZZ_REQUIRE(g.hist.moveCount == 0 && encode(g.board) == fuzz::kStartCode);
    }

    while (!in.done()) {
        const std::uint8_t op = in.byte();
        if (op % 16 < 12)
            drag(g, in);
        else if (op % 16 < 15)
            key(g, in);
        else
            g.newGame();
        fuzz::requireSettled(g);
        if (host.won) {
            // The glide's end resets the game for the next one.
            host.won = false;
            g.newGame();
            fuzz::requireSettled(g);
        }
    }
    return 0;
}
