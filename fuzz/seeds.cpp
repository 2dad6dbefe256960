// Writes the seed corpora of the harnesses: positions, saved games, results
// and puzzle results made by the game's own writers, and the damaged inputs worth
// keeping (cut short, a saved time that is no sensible number).
//
//   build/fuzz/fuzz_seeds fuzz/corpus
//
// The inputs follow the layout each harness reads (see its first comment).

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <vector>

#include <QDateTime>
#include <QTemporaryDir>

#include "board/dragmoves.h"
#include "board/game.h"
#include "board/puzzles.h"
#include "records/codec.h"
#include "records/fileio.h"
#include "records/puzzleresultsfile.h"
#include "records/resultrecord.h"
#include "records/savedgame.h"

namespace fs = std::filesystem;

namespace {

fs::path corpus;

// Puts the bytes in corpus/reader/name, making the harness folder if needed and truncating any
// earlier file, so a rerun replaces the old seeds.
void write(const std::string& reader, const std::string& name, const QByteArray& bytes)
{
    const fs::path dir = corpus / reader;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
}

// The raw bytes of a position code, one per element, in the order the code holds them.
QByteArray codeBytes(const board::PositionCode& code)
{
    return QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(code.size()));
}

// Prefixes a one-byte length, so "Anna" becomes 0x04 'A' 'n' 'n' 'a'; only the low eight bits of
// the size are kept.
QByteArray lengthAndBytes(const QByteArray& bytes)
{
    return char(bytes.size()) + bytes;
}

// Sixteen bits, low byte first: word(1234) gives 0xd2 0x04, which Input::word reads back as 1234.
QByteArray word(int v)
{
    return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff);
}

// A game played by drags chosen from a fixed sequence, until it has the
// moves asked for: the history of a real game.
std::vector<board::PositionCode> playedGame(int moves, unsigned seed)
{
    board::Game g;
    g.load();
    g.alku();
    unsigned s = seed;
    // A linear congruential generator whose high bits pick the drags; the same seed always replays
    // the same game, so the corpus comes out the same on every run.
    auto next = [&s] { return (s = s * 1103515245u + 12345u) >> 16; };
    // A drag that moves nothing leaves moveCount as it was, so the loop keeps drawing until that
    // many moves have been made.
    while (g.hist.moveCount < moves) {
        // p picks one of the ten blocks; dx is one of -60, -30, 0, 30, 60, and dy is drawn only
        // when dx is 0, so each drag goes along at most one axis.
        const int p = int(next() % 10);
        const float dx = float(int(next() % 5) - 2) * 30.0f;
        const float dy = dx != 0 ? 0.0f : float(int(next() % 5) - 2) * 30.0f;
        // Hover at (20, 20), press, send the target point twice, then release.
        g.mouseMove(p, 0, 20, 20);
        g.mouseDown(20, 20);
        g.mouseMove(p, 1, 20 + dx, 20 + dy);
        g.mouseMove(p, 1, 20 + dx, 20 + dy);
        g.mouseUp();
    }
    // Entries 0 to moveCount inclusive: the start and one code per move, so playedGame(60, ...)
    // has 61 codes and game[60] exists.
    return {g.hist.entries.begin(), g.hist.entries.begin() + g.hist.moveCount + 1};
}

// One drag script step of the positions harness: block, grip, moves.
QByteArray dragStep(int piece, int gripX, int gripY, std::initializer_list<std::pair<int, int>> moves)
{
    // The step opens with a 0 byte, then block, grip x and grip y, then the move count less one
    // and each move as a signed byte pair; dragStep(0, 25, 25, {{40, 0}, {40, 0}}) is 00 00 19 19
    // 01 28 00 28 00.
    QByteArray out;
    out += char(0);
    out += char(piece);
    out += char(gripX);
    out += char(gripY);
    out += char(int(moves.size()) - 1);
    for (const auto& [dx, dy] : moves) {
        out += char(std::int8_t(dx));
        out += char(std::int8_t(dy));
    }
    return out;
}

void positions()
{
    const board::PositionCode start{156, 213, 56, 8, 179, 3};
    const QByteArray script = dragStep(0, 25, 25, {{40, 0}, {40, 0}}) + dragStep(1, 25, 25, {{0, 60}})
                            + QByteArray("\x0c\x00\x0d\x02", 4) + dragStep(9, 50, 50, {{0, 60}});
    // Each positions input is a code, one flag byte, then the drag script.
    write("positions", "start", codeBytes(start) + char(0) + script);
    write("positions", "start-history-full", codeBytes(start) + char(1) + script + script + script);
    // Only three bytes of the code: the harness reads zeros for everything past the end.
    write("positions", "truncated", codeBytes(start).first(3));
    // A code of six 0xff bytes followed by the usual script.
    write("positions", "impossible", QByteArray(6, char(0xff)) + char(0) + script);

    const std::vector<board::PositionCode> game = playedGame(60, 7);
    // Positions 5, 20 and 60 of one game; each drags block at % 10 (5, 0, 0) left, down and right.
    for (int at : {5, 20, 60}) {
        write("positions", "played-" + std::to_string(at),
              codeBytes(game[at]) + char(0) + dragStep(at % 10, 20, 20, {{-60, 0}, {0, 60}, {60, 0}}));
    }

    // The big block one cell above the gate: a drag down wins.
    board::Board b;
    // Only pieceCol and pieceRow are overwritten afterwards; the big block (index 9) goes on
    // column 1, row 2.
    board::readStartLayout(b);
    const int cells[10][2] = {{1, 1}, {2, 1}, {0, 4}, {3, 4}, {0, 2}, {0, 0}, {3, 0}, {3, 2}, {1, 0}, {1, 2}};
    for (int i = 0; i < 10; ++i) {
        b.pieceCol[i] = std::uint8_t(cells[i][0]);
        b.pieceRow[i] = std::uint8_t(cells[i][1]);
    }
    const QByteArray win = codeBytes(board::encode(b));
    // The script after the winning drag runs against a board that has already been won.
    write("positions", "win", win + char(0) + dragStep(9, 50, 50, {{0, 60}}) + script);
    write("positions", "win-result-fails", win + char(2) + dragStep(9, 50, 50, {{0, 60}}));
}

// A fixed time for every saved record, so the seed files do not change from one run to the next.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9));

// The file Tall leaves after saving each game in turn.
QByteArray savedFile(const QString& dir, const QString& player, const QByteArray& password, float saveTime,
                     const std::vector<board::PositionCode>& entries)
{
    records::Module m;
    m.password = password;
    m.saveTime = saveTime;
    // Tall writes into dir, and the file read back holds every game saved there so far, not only
    // this one.
    const auto r = records::Tall(dir, player, m, 0.0f, entries, kWhen);
    if (!r.error.isEmpty()) {
        std::cerr << qPrintable(r.error) << '\n';
        std::exit(1);
    }
    // This is the file that was just written, so it is read back whole.
    QFile f(records::dataPath(dir, records::kSavedGamesFile));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray savedHeader(int flags, const QByteArray& name, const QByteArray& password, int tenths)
{
    // Saved-games header: a flags byte, the name and the password with their lengths, then tenths
    // as a word.
    return char(flags) + lengthAndBytes(name) + lengthAndBytes(password) + word(tenths);
}

QByteArray savedGames()
{
    // Bert and Anna save into the same folder, so two holds both of their games.
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const auto game = playedGame(12, 11);
    savedFile(dir, "Bert", "kissa", 40.0f, playedGame(7, 3));
    const QByteArray two = savedFile(dir, "Anna", "salis", 83.4f, game);
    write("savedgames", "two-players", savedHeader(0, "Anna", "salis", 1234) + two);
    write("savedgames", "wrong-password", savedHeader(0, "Anna", "salat", 1234) + two);
    // Here 1234 and 600 count bytes kept from the file; the inputs end partway into the data.
    write("savedgames", "truncated-second", savedHeader(0, "Anna", "salis", 10) + two.first(1234 + 600));
    write("savedgames", "truncated-first", savedHeader(0, "Bert", "kissa", 10) + two.first(600));

    // Saved times that no game reaches: the record as the writer would put
    // them down.
    const std::pair<const char*, float> odd[] = {
        {"time-1e30", 1e30f},
        {"time-nan", std::numeric_limits<float>::quiet_NaN()},
        {"time-inf", std::numeric_limits<float>::infinity()},
        {"time-negative", -7.5f},
    };
    for (const auto& [label, time] : odd) {
        // A fresh folder for each odd time, so each file holds a single game.
        QTemporaryDir one;
        const QByteArray file = savedFile(one.path(), "Anna", "salis", time, game);
        write("savedgames", label, savedHeader(0, "Anna", "salis", 50) + file);
    }

    // Eleven games of one player among another's: the next save rotates.
    QTemporaryDir many;
    QByteArray file;
    // Anna saves eleven times, with times 10 to 110 and games of 6 to 16 moves, and Bert saves
    // once after her fifth; the file read after the last save holds all twelve.
    for (int k = 0; k < 11; ++k) {
        file = savedFile(many.path(), "Anna", "salis", 10.0f * float(k + 1), playedGame(6 + k, 100 + k));
        if (k == 4)
            file = savedFile(many.path(), "Bert", "kissa", 5.0f, playedGame(6, 99));
    }
    write("savedgames", "eleven-games", savedHeader(0, "Anna", "salis", 999) + file);

    // A long game: 250 moves, of which the record keeps 200 positions.
    QTemporaryDir longDir;
    const QByteArray longFile = savedFile(longDir.path(), "Anna", "salis", 600.0f, playedGame(250, 5));
    write("savedgames", "long-game", savedHeader(2, "Anna", "salis", 6000) + longFile);

    // Saves whose disguise ends in a blank (a game of the game's own start)
    // or begins with one (a random puzzle whose start code begins with 122):
    // both come back whole.
    bool endsInABlank = false;
    // Tries seeds 11 to 199 until a scrambled 199-move game has a blank at 6 * n + 5 for some n
    // from 6 up; only the first n + 1 positions are saved, and nothing is written if no seed gives
    // one.
    for (unsigned seed = 11; seed < 200 && !endsInABlank; ++seed) {
        const std::vector<board::PositionCode> played = playedGame(199, seed);
        const QByteArray disguised = records::scrambled(records::movesText(played));
        for (int n = 6; n <= 199 && !endsInABlank; ++n) {
            if (disguised[6 * n + 5] != ' ')
                continue;
            endsInABlank = true;
            QTemporaryDir endDir;
            const std::vector<board::PositionCode> cut(played.begin(), played.begin() + n + 1);
            write("savedgames", "ends-in-a-blank",
                  savedHeader(0, "Anna", "salis", 70) + savedFile(endDir.path(), "Anna", "salis", 60.0f, cut));
        }
    }
    // Takes the first easy-band candidate whose start code begins with 122 and walks it to seven
    // positions.
    const board::Puzzles puzzles;
    for (const board::Puzzle& p : puzzles.candidates(board::dragBand(board::Difficulty::Helppo))) {
        board::Board start;
        start.pieceCol = p.layout().col;
        start.pieceRow = p.layout().row;
        if (board::encode(start)[0] != 122)
            continue;
        std::vector<board::PositionCode> puzzleGame{board::encode(start)};
        board::DragMoves moves;
        board::Layout at = p.layout();
        while (puzzleGame.size() < 7) {
            board::Layout next = at;
            moves.forEach(at, [&](const board::DragMove& m) {
                // Keeps the first move in forEach order that does not win; when there is none,
                // next stays at and the same position is pushed again.
                if (next == at && !board::isWon(m.after))
                    next = m.after;
            });
            at = next;
            board::Board b;
            b.pieceCol = at.col;
            b.pieceRow = at.row;
            puzzleGame.push_back(board::encode(b));
        }
        QTemporaryDir puzzleDir;
        write("savedgames", "begins-with-a-blank",
              savedHeader(0, "Anna", "salis", 70) + savedFile(puzzleDir.path(), "Anna", "salis", 60.0f, puzzleGame));
        // One such file is enough.
        break;
    }
    // Handed to main, which builds the names inputs from it.
    return two;
}

QByteArray results()
{
    std::vector<records::ResultRecord> rs;
    // The base day number; the others' records go back one day each and Anna's go forward one day
    // each.
    const double day = 45356.5;
    for (int k = 0; k < 12; ++k)
        rs.push_back(records::makeResult(QStringLiteral("Anna"), 60 + 5 * k, 80.0f + float(k), day + k));
    // Includes an empty name and "Ann", a prefix of "Anna".
    const char* others[] = {"Ann", "Bert", "", "Cecilia", "Dan", "Eeva", "Frans", "Gun", "Heikki", "Ilse", "Jussi"};
    for (int k = 0; k < 11; ++k)
        rs.push_back(records::makeResult(QString::fromLatin1(others[k]), 70 + 3 * k, 90.5f + float(k), day - k));
    records::ResultRecord edited = records::makeResult(QStringLiteral("Bert"), 40, 30.0f, day);
    // A score no run produces, set directly on the record.
    edited.score = 32000;
    rs.push_back(edited);

    QByteArray file;
    for (const auto& r : rs)
        file += r.toBytes();
    // Results header: the name, then two words.
    const QByteArray header = lengthAndBytes("Anna") + word(57) + word(834);
    write("results", "players", header + file);
    write("results", "truncated", header + file.first(file.size() - 20));
    write("results", "empty-file", lengthAndBytes("") + word(120) + word(3005));
    // No name, 65535 as the largest word, and only the first 250 bytes of the file.
    write("results", "no-name", lengthAndBytes("") + word(1000) + word(65535) + file.first(5 * 50));
    return file;
}

QByteArray puzzleHeader(int flags, const QByteArray& name, records::LayoutKey layout, int moves, int tenths,
                        int minutes)
{
    // Puzzle header: flags and name, then the layout key as eight bytes, low byte first, then
    // moves, tenths and minutes as words.
    QByteArray out = char(flags) + lengthAndBytes(name);
    for (int k = 0; k < 8; ++k)
        out += char((layout >> (8 * k)) & 0xff);
    return out + word(moves) + word(tenths) + word(minutes);
}

// Tehtavat.json as the game leaves it after a few won puzzles, the wins that
// follow, and the damaged files worth keeping (cut short, a later version,
// moves no game makes).
void puzzleResults()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const QDateTime day(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Won {
        const char* player;
        records::LayoutKey layout;
        int moves;
        float seconds;
    };
    const Won won[] = {
        {"Anna", 0x8000000000000001ULL, 23, 41.5f}, {"Anna", 0x8000000000000001ULL, 25, 38.2f},
        {"Anna", 0x123ab, 59, 300.5f},              {"Ville", 0x123ab, 61, 250.0f},
        {"", 0x2f, 7, 9.9f},                        {"Märta", 0x2f, 9, 12.0f},
    };
    for (int k = 0; k < int(std::size(won)); ++k) {
        // Each win is dated one day after the one before, starting from day.
        const records::PuzzleWin w{won[k].layout, won[k].moves, won[k].seconds, day.addDays(k)};
        const QString error = records::recordPuzzleWin(dir, QString::fromUtf8(won[k].player), w);
        if (!error.isEmpty()) {
            std::cerr << qPrintable(error) << '\n';
            std::exit(1);
        }
    }
    QFile f(records::dataPath(dir, records::kPuzzleResultsFile));
    f.open(QIODevice::ReadOnly);
    const QByteArray file = f.readAll();

    write("puzzleresults", "players", puzzleHeader(0, "Anna", 0x8000000000000001ULL, 20, 450, 60) + file);
    // A name padded with blanks and a layout key that no win recorded.
    write("puzzleresults", "new-layout", puzzleHeader(0, " Ville ", 0x8000000000000002ULL, 40, 1000, 0) + file);
    write("puzzleresults", "no-login", puzzleHeader(0, "", 0x2f, 7, 99, 1) + file);
    // Flags 1 and no file after the header, while empty-file has flags 0 and also nothing after.
    write("puzzleresults", "no-file", puzzleHeader(1, "Anna", 5, 10, 100, 0));
    write("puzzleresults", "empty-file", puzzleHeader(0, "Anna", 5, 10, 100, 0));
    write("puzzleresults", "no-moves", puzzleHeader(0, "Anna", 0x123ab, 0, 100, 0) + file);
    write("puzzleresults", "truncated", puzzleHeader(0, "Anna", 0x123ab, 30, 100, 0) + file.first(file.size() / 2));
    // Changes the JSON text itself; if the pattern is missing, the file goes in unchanged.
    write("puzzleresults", "newer-version",
          puzzleHeader(0, "Anna", 0x123ab, 30, 100, 0) + QByteArray(file).replace("\"version\":1", "\"version\":2"));
    write("puzzleresults", "absurd-moves",
          puzzleHeader(0, "Anna", 0x123ab, 30, 100, 0) + QByteArray(file).replace("[59,", "[59000,"));
}

}  // namespace

// Takes exactly one argument, the corpus root; each reader's seeds go in a subfolder named after
// it.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " corpus-folder\n";
        return 2;
    }
    corpus = argv[1];
    positions();
    puzzleResults();
    const QByteArray saved = savedGames();
    const QByteArray tulos = results();
    // The names inputs begin with the saved-games length as a word, then the saved-games bytes,
    // then the results bytes.
    auto split = [](const QByteArray& a) { return word(int(a.size())); };
    write("names", "both-files", split(saved) + saved + tulos);
    // Both parts are cut short: 1300 bytes of saved games and results less seven bytes.
    write("names", "truncated", split(saved.first(1300)) + saved.first(1300) + tulos.first(tulos.size() - 7));
    write("names", "results-only", split({}) + tulos);
    // A zero length and nothing after it, so both parts are empty.
    write("names", "empty", QByteArray(2, '\0'));
    return 0;
}
