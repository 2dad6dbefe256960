#pragma once
// Which puzzle is on the board: the game's own start, a puzzle of the
// ladder (or its mirror image, where that needs as many drags: one puzzle
// seen the other way round, its wins that puzzle's), the day's puzzle, a
// layout drawn at random by difficulty, or any
// other layout (set up in the editor, given as a code, won before, or the
// first position of a saved game).  It gives the start
// layout the window puts on the board (UUSI and every reset return to it),
// the window's title, the least number of drags, and the win: its panel and
// its record in Tehtavat.json.  The game's own start is no puzzle here: its
// wins go to Tulos.dat, its panel and its lists are the window's own.

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/history.h"
#include "board/layout.h"
#include "board/puzzles.h"

namespace records {
class WinWriter;
}

namespace shell {

class MessagePanel;

// What the player picks in the chooser, the editor or the code box.
struct PuzzleChoice {
    enum class Kind { Own, Ladder, Random, Daily, Layout };
    Kind kind = Kind::Own;
    std::size_t ladder = 0;   // Ladder: the puzzle's place in the ladder
    board::Difficulty difficulty = board::Difficulty::Helppo;  // Random
    board::Layout layout{};   // Layout: its blocks, as they stand

    friend bool operator==(const PuzzleChoice&, const PuzzleChoice&) = default;
};

class PuzzleGame : public QObject {
    Q_OBJECT
public:
    explicit PuzzleGame(QObject* parent = nullptr);
    ~PuzzleGame() override;

    // The ladder and the random draws, worked out at their first use.
    const board::Puzzles& puzzles();

    // "Arvo tehtävä" draws with `below(n)`, a number from 0 to n - 1: the
    // system's random numbers unless another source is set.
    void setRandom(std::function<std::uint64_t(std::uint64_t)> below);

    // The local date of the day's puzzle: today's unless another source is set.
    void setToday(std::function<QDate()> today);
    // The local date of the day's puzzle, and today's puzzle.
    QDate today() const { return today_(); }
    board::Puzzle daily();

    // The chosen puzzle becomes the one on the board: its start layout.
    // None when nothing fits the choice (the game stays as it is).
    std::optional<board::Layout> choose(const PuzzleChoice& choice);

    // A continued game is the puzzle its first position is (blocks of one
    // shape alike): the game's own start, a puzzle of the ladder, or else the
    // puzzle of that layout, titled by its least drags.  Returns that
    // layout, the game's start.
    board::Layout continued(const board::PositionCode& first);

    // A puzzle is on the board, not the game's own start.
    bool onPuzzle() const { return kind_ != PuzzleChoice::Kind::Own; }
    // What is on the board, as the chooser names it (a random puzzle by
    // the difficulty it fits).
    PuzzleChoice current() const;
    // The puzzle the chooser offers after a win of this one: the next one
    // up the ladder, the hardest staying.
    PuzzleChoice next();
    // The least drags from the start to a win; 0 when none leads there.
    int leastDrags() const { return leastDrags_; }
    board::Layout start() const { return start_; }

    // "Tehtävä 12", "Tehtävä 12, peilikuva", "Arvottu tehtävä", "Päivän
    // tehtävä", "Tehtävä"; "Alkuperäinen" for the game's own.
    QString name() const;
    // The window's title.
    QString title() const;

    // The chooser's name of a puzzle of the ladder, and of the game's own start.
    static QString ladderName(std::size_t index);
    static QString ownName();
    static QString dailyName();
    // The name of the mirror image of the ladder's puzzle `index`.
    static QString mirrorName(std::size_t index);
    // What a layout is called, for the code box: the game's own start, a
    // puzzle of the ladder or its mirror image, today's puzzle; none for
    // any other layout.
    QStringList namesOf(const board::Layout& p);

    // The writer of the window's wins, which records the puzzles' too.
    void setWinWriter(records::WinWriter& writer) { writer_ = &writer; }
    // Records the player's win of the puzzle on the board.  The win is
    // handed to the writer, written off the window's thread in the order of
    // the wins, and this returns at once.
    void recordWin(const QString& dataDir, const QString& playerName, int moves, float seconds,
                   const QDateTime& when);
    // Waits for the wins handed over to be tried; every read of the
    // puzzle results (the chooser's) comes after it.
    void finishRecords();
    // The win on the panel: which puzzle, the moves and the least number,
    // and the time.
    void drawWin(MessagePanel& panel, const QString& playerName, int moves, float seconds) const;

signals:
    void titleChanged(const QString& title);

private:
    void become(PuzzleChoice::Kind kind, std::size_t ladder, const board::Layout& start, bool mirror = false);
    // The puzzle a layout is: the game's own, a rung of the ladder (or its
    // mirror image), or a layout of its own.
    void becomeLayout(const board::Layout& start);

    std::unique_ptr<board::Puzzles> puzzles_;
    std::function<QDate()> today_;
    std::vector<board::Puzzle> dailyPool_;   // drawn from, once worked out
    records::WinWriter* writer_ = nullptr;
    std::function<std::uint64_t(std::uint64_t)> below_;
    PuzzleChoice::Kind kind_ = PuzzleChoice::Kind::Own;
    std::size_t ladder_ = 0;
    bool mirror_ = false;   // Ladder: the mirror image of the ladder's puzzle
    board::Layout start_ = board::Layout::design();
    int leastDrags_ = 0;
};

}  // namespace shell
