/*
 * Keeps which puzzle is on the board as a kind, a ladder index, a mirror flag, a start layout and
 * its least drags, all set together by become, which then emits the new title. The ways in are
 * choose, continued and becomeLayout; current and next turn that state back into a PuzzleChoice
 * for the chooser, and name, title, drawWin and recordWin read it for the window. The ladder and
 * the day's pool are worked out at their first use and kept. The date and the random numbers come
 * from functions that setToday and setRandom can replace.
 */
#include "shell/puzzles/puzzlegame.h"

#include <QRandomGenerator>
#include <algorithm>

#include "board/classkey.h"
#include "board/dailypuzzle.h"
#include "board/layouttable.h"
#include "records/puzzleresultsfile.h"
#include "records/winwriter.h"
#include "shell/panels/messagepanel.h"
#include "shell/panels/winpanel.h"

namespace shell {

namespace {


// The indent of the lines under the greeting, as the game's own result has it.
const QString kIndent = QStringLiteral("                  ");

}  // namespace

// leastDrags_ starts at the game's own start's figure, so the panel has it before anything is
// chosen; bounded(n) gives 0 to n - 1 as setRandom asks.
PuzzleGame::PuzzleGame(QObject* parent)
    : QObject(parent),
      today_([] { return QDate::currentDate(); }),
      below_([](std::uint64_t n) { return QRandomGenerator::global()->bounded(quint64(n)); }),
      leastDrags_(board::layoutEntry(board::Layout::design()).leastDrags)
{
}

PuzzleGame::~PuzzleGame() = default;

const board::Puzzles& PuzzleGame::puzzles()
{
    // Worked out once; every later call returns the same puzzles.
    if (!puzzles_)
        puzzles_ = std::make_unique<board::Puzzles>();
    return *puzzles_;
}

void PuzzleGame::setRandom(std::function<std::uint64_t(std::uint64_t)> below)
{
    below_ = std::move(below);
}

void PuzzleGame::setToday(std::function<QDate()> today)
{
    today_ = std::move(today);
}

board::Puzzle PuzzleGame::daily()
{
    // The pool is worked out once; only the date picks a different puzzle from it.
    if (dailyPool_.empty())
        dailyPool_ = board::dailyPool(puzzles());
    const QDate d = today_();
    return board::dailyPuzzle(dailyPool_, {d.year(), d.month(), d.day()});
}

std::optional<board::Layout> PuzzleGame::choose(const PuzzleChoice& choice)
{
    switch (choice.kind) {
    case PuzzleChoice::Kind::Own:
        become(choice.kind, 0, board::Layout::design());
        break;
    case PuzzleChoice::Kind::Ladder:
        // A ladder index past the last rung chooses nothing and leaves the game as it was.
        if (choice.ladder >= puzzles().ladder().size())
            return std::nullopt;
        become(choice.kind, choice.ladder, puzzles().ladder()[choice.ladder].layout());
        break;
    case PuzzleChoice::Kind::Random: {
        // A difficulty with nothing to draw leaves the game as it was.
        const std::optional<board::Puzzle> drawn = puzzles().random(choice.difficulty, below_);
        if (!drawn)
            return std::nullopt;
        become(choice.kind, 0, drawn->layout());
        break;
    }
    case PuzzleChoice::Kind::Daily:
        // The day's puzzle is taken at the moment of choosing, by today_ as it then reads.
        become(choice.kind, 0, daily().layout());
        break;
    case PuzzleChoice::Kind::Layout:
        // A layout of the player's goes through becomeLayout, so one that is the game's start or a
        // rung of the ladder is named as that.
        becomeLayout(choice.layout);
        break;
    }
    return start_;
}

board::Layout PuzzleGame::continued(const board::PositionCode& firstCode)
{
    board::Board b;
    // The first position's code is decoded onto a board, and its layout is what the game is taken
    // to start from.
    board::decode(firstCode, b);
    const board::Layout first = board::layoutOf(b);
    becomeLayout(first);
    return first;
}

void PuzzleGame::becomeLayout(const board::Layout& start)
{
    // Saved games from before the puzzles all begin at the game's own start.
    if (board::classKey(start) == board::classKey(board::Layout::design()))
        become(PuzzleChoice::Kind::Own, 0, start);
    else if (const std::optional<std::size_t> k = puzzles().ladderIndexOf(start))
        become(PuzzleChoice::Kind::Ladder, *k, start);
    else if (const std::optional<std::size_t> m = puzzles().ladderIndexOfMirror(start))
        become(PuzzleChoice::Kind::Ladder, *m, start, true);
    else
        become(PuzzleChoice::Kind::Layout, 0, start);
}

void PuzzleGame::become(PuzzleChoice::Kind kind, std::size_t ladder, const board::Layout& start, bool mirror)
{
    // All of the state is set before the title is emitted, since title() reads kind_ and
    // leastDrags_.
    kind_ = kind;
    ladder_ = ladder;
    mirror_ = mirror;
    start_ = start;
    leastDrags_ = board::layoutEntry(start).leastDrags;
    emit titleChanged(title());
}

PuzzleChoice PuzzleGame::current() const
{
    // A mirror image is played again as the layout it is.
    if (mirror_)
        return {.kind = PuzzleChoice::Kind::Layout, .layout = start_};
    PuzzleChoice c{.kind = kind_, .ladder = ladder_};
    if (kind_ == PuzzleChoice::Kind::Layout)
        c.layout = start_;
    if (kind_ == PuzzleChoice::Kind::Random) {
        // A random puzzle's difficulty is not kept: it is found again as the first band holding
        // its least drags, Helppo when no band does.
        const auto* band = std::find_if(std::begin(board::kDifficulties), std::end(board::kDifficulties),
                                        [&](board::Difficulty d) { return board::dragBand(d).holds(leastDrags_); });
        c.difficulty = band == std::end(board::kDifficulties) ? board::Difficulty::Helppo : *band;
    }
    return c;
}

PuzzleChoice PuzzleGame::next()
{
    // The day's puzzle and a layout of one's own are found again on their rows.
    if (kind_ == PuzzleChoice::Kind::Daily || kind_ == PuzzleChoice::Kind::Layout)
        return current();
    const std::size_t last = puzzles().ladder().size() - 1;
    std::size_t k = 0;
    // From rung k the next is k + 1; from a random puzzle it is the rung at leastDrags_ + 1 -
    // kEasiest, so leastDrags_ = kEasiest + 3 gives 4; the game's own start and a random one with
    // 0 drags give rung 0.
    if (kind_ == PuzzleChoice::Kind::Ladder)
        k = ladder_ + 1;
    else if (kind_ == PuzzleChoice::Kind::Random && leastDrags_ > 0)
        k = std::size_t(std::max(0, leastDrags_ + 1 - board::Puzzles::kEasiest));
    // The clamp keeps the hardest puzzle: from the last rung, k = last + 1 becomes last again.
    return {.kind = PuzzleChoice::Kind::Ladder, .ladder = std::min(k, last)};
}

QString PuzzleGame::ladderName(std::size_t index)
{
    // The ladder's index counts from 0, its names from 1: index 11 is "Tehtävä 12".
    return tr("Tehtävä %1").arg(index + 1);
}

QString PuzzleGame::ownName()
{
    return tr("Alkuperäinen");
}

QString PuzzleGame::dailyName()
{
    return tr("Päivän tehtävä");
}

QString PuzzleGame::mirrorName(std::size_t index)
{
    return tr("%1, peilikuva").arg(ladderName(index));
}

QStringList PuzzleGame::namesOf(const board::Layout& p)
{
    QStringList names;
    // Checked in the same order as becomeLayout; the day's name can be added to any of these, so a
    // layout may have two names.
    if (board::classKey(p) == board::classKey(board::Layout::design()))
        names << ownName();
    else if (const std::optional<std::size_t> k = puzzles().ladderIndexOf(p))
        names << ladderName(*k);
    else if (const std::optional<std::size_t> m = puzzles().ladderIndexOfMirror(p))
        names << mirrorName(*m);
    if (board::classKey(p) == daily().key)
        names << dailyName();
    return names;
}

QString PuzzleGame::name() const
{
    // The game's own start falls out of the switch to its own name.
    switch (kind_) {
    case PuzzleChoice::Kind::Own:
        break;
    case PuzzleChoice::Kind::Ladder:
        return mirror_ ? mirrorName(ladder_) : ladderName(ladder_);
    case PuzzleChoice::Kind::Random:
        return tr("Arvottu tehtävä");
    case PuzzleChoice::Kind::Daily:
        return dailyName();
    case PuzzleChoice::Kind::Layout:
        return tr("Tehtävä");
    }
    return ownName();
}

QString PuzzleGame::title() const
{
    const QString game = QStringLiteral("Tolvakokeilu");
    switch (kind_) {
    case PuzzleChoice::Kind::Own:
        break;
    case PuzzleChoice::Kind::Ladder:
    case PuzzleChoice::Kind::Daily:
        return tr("%1 – %2").arg(game, name());
    case PuzzleChoice::Kind::Layout:
        // With no way to a win (0 drags) the count is left out of the title.
        if (leastDrags_ > 0)
            return tr("%1 – Tehtävä (%n siirtoa)", nullptr, leastDrags_).arg(game);
        return tr("%1 – %2").arg(game, name());
    case PuzzleChoice::Kind::Random:
        if (leastDrags_ > 0)
            return tr("%1 – Arvottu tehtävä (%n siirtoa)", nullptr, leastDrags_).arg(game);
        return tr("%1 – %2").arg(game, name());
    }
    return game;
}

void PuzzleGame::recordWin(const QString& dataDir, const QString& playerName, int moves, float seconds,
                           const QDateTime& when)
{
    // With no writer set, the win is not recorded at all.
    if (!writer_)
        return;
    // A mirror image's win is its puzzle's.
    const board::ClassKey key = mirror_ ? puzzles().ladder()[ladder_].key : board::classKey(start_);
    writer_->record(dataDir, playerName, {key, moves, seconds, when});
}

void PuzzleGame::finishRecords()
{
    if (writer_)
        writer_->finish();
}

void PuzzleGame::drawWin(MessagePanel& panel, const QString& playerName, int moves, float seconds) const
{
    drawWinHeading(panel, playerName);
    panel.print(kIndent + tr("%1 ratkaistu").arg(name()));
    panel.endLine();
    // The least number shown is the start layout's, set when the puzzle became the one on the
    // board.
    panel.print(kIndent + tr("Siirtoja %1 (vähintään %2)").arg(moves).arg(leastDrags_));
    panel.endLine();
    printWinTime(panel, seconds);
    panel.endLine();
}

}  // namespace shell
