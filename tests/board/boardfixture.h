#pragma once
// Test helpers: boards written as five rows of block digits, '.' for empty,
// e.g. {"5996", "5996", "4887", "4127", "0..3"} for the start layout, and a
// host that records what the game asked of the window.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/game.h"

namespace fixture {

using Rows = std::array<std::string, board::kRows>;

inline const Rows kStart{"5996", "5996", "4887", "4127", "0..3"};

// Places every block on the top-left cell where its digit first appears and
// records that cell in pieceCol/pieceRow; grid is rebuilt.  A block that does
// not appear keeps its place.
inline void place(board::Board& b, const Rows& rows)
{
    std::array<bool, board::kPieces> seen{};
    for (int r = 0; r < board::kRows; ++r) {
        for (int c = 0; c < board::kCols; ++c) {
            const char ch = rows[r][c];
            if (ch < '0' || ch > '9')
                continue;
            const int i = ch - '0';
            if (seen[i])
                continue;
            seen[i] = true;
            b.left[i] = board::kCell * c;
            b.top[i] = board::kCell * r;
            b.pieceCol[i] = static_cast<std::uint8_t>(c);
            b.pieceRow[i] = static_cast<std::uint8_t>(r);
        }
    }
    board::rebuildGrid(b);
}

inline board::Board boardFrom(const Rows& rows)
{
    board::Board b;
    board::readStartLayout(b);
    place(b, rows);
    return b;
}

// The board as the blocks stand on screen (left/top); '#' where blocks
// overlap, '?' for a block not at rest on the board.
inline Rows rowsOf(const board::Board& b)
{
    Rows rows{"....", "....", "....", "....", "...."};
    for (int i = 0; i < board::kPieces; ++i) {
        const int c = b.left[i] / board::kCell;
        const int r = b.top[i] / board::kCell;
        const bool atRest = b.left[i] % board::kCell == 0 && b.top[i] % board::kCell == 0;
        for (int dr = 0; dr < board::heightCells(i); ++dr)
            for (int dc = 0; dc < board::widthCells(i); ++dc) {
                if (r + dr < 0 || r + dr >= board::kRows || c + dc < 0 || c + dc >= board::kCols)
                    continue;
                char& cell = rows[r + dr][c + dc];
                cell = !atRest ? '?' : cell == '.' ? char('0' + i) : '#';
            }
    }
    return rows;
}

// The board as grid describes it.
inline Rows rowsOfGrid(const board::Board& b)
{
    Rows rows;
    for (int r = 0; r < board::kRows; ++r)
        for (int c = 0; c < board::kCols; ++c) {
            const int v = b.grid[r][c];
            rows[r] += v == board::kEmpty ? '.' : v < 10 ? char('0' + v) : '!';
        }
    return rows;
}

inline std::string str(const Rows& rows)
{
    std::string s;
    for (const auto& r : rows)
        s += (s.empty() ? "" : "/") + r;
    return s;
}

// A layout written as rows, and back.
inline board::Layout layoutFrom(const Rows& rows)
{
    return board::layoutOf(boardFrom(rows));
}

inline Rows rowsOf(const board::Layout& p)
{
    board::Board b;
    board::readStartLayout(b, p);
    return rowsOf(b);
}

inline board::PositionCode codeOf(const Rows& rows)
{
    return board::encode(boardFrom(rows));
}

// A game after load and the first reset, then placed on the given positions:
// entry k is positions[k], and the board shows the last one.
inline void setHistory(board::Game& g, const std::vector<Rows>& positions)
{
    for (size_t k = 0; k < positions.size(); ++k)
        g.hist.entries[k] = codeOf(positions[k]);
    g.hist.moveCount = static_cast<std::int16_t>(positions.size() - 1);
    g.hist.historyPos = g.hist.moveCount;
    place(g.board, positions.back());
}

// Records the hooks as short lines: "count 3", "points", "failed: ...".
class RecordingHost : public board::GameHost {
public:
    std::vector<std::string> log;
    float clock = 1000.0f;
    std::function<void()> onPoints;

    float now() override { return clock; }
    void clockStarted() override { log.push_back("clock"); }
    void pauseButtonHidden() override { log.push_back("pause hidden"); }
    void moveCountShown(int n) override { log.push_back("count " + std::to_string(n)); }
    void newGameButtonShown() override { log.push_back("uusi shown"); }
    void points() override
    {
        log.push_back("points");
        if (onPoints)
            onPoints();
    }
    void commitFailed(const std::string& message) override { log.push_back("failed: " + message); }
    void helpRequested() override { log.push_back("help"); }

    bool has(const std::string& line) const
    {
        for (const auto& l : log)
            if (l == line)
                return true;
        return false;
    }
    std::string joined() const
    {
        std::string s;
        for (const auto& l : log)
            s += (s.empty() ? "" : ", ") + l;
        return s;
    }
};

inline void startGame(board::Game& g)
{
    g.load();
    g.alku();
}

// Five moves from the start: block 0 right, block 3 left, block 7 down,
// block 6 down, block 0 left.
inline const std::vector<Rows> kFiveMoves{
    kStart,
    {"5996", "5996", "4887", "4127", ".0.3"},
    {"5996", "5996", "4887", "4127", ".03."},
    {"5996", "5996", "488.", "4127", ".037"},
    {"599.", "5996", "4886", "4127", ".037"},
    {"599.", "5996", "4886", "4127", "0.37"},
};

// A game after load and the first reset, placed on the given positions
// (entry k is positions[k], the board shows the last), with the host's log
// cleared.
struct Session {
    RecordingHost host;
    board::Game g{&host};

    explicit Session(const std::vector<Rows>& positions = {kStart})
    {
        startGame(g);
        setHistory(g, positions);
        host.log.clear();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

}  // namespace fixture
