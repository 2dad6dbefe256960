// The puzzle results file Tehtavat.json on its way to the chooser's bests,
// and a won puzzle recorded into it.
//
// Input: a flags byte (bit 0: there is no file at all), the player's name (a
// length byte 0..16, then the bytes), the win (the layout key in 8 bytes,
// little-endian; the moves and the tenths of a second, two bytes each; the
// minutes after a fixed moment, two bytes), then the whole file.
//
// Whatever reads without a problem writes back as the same text and reads
// again equal, within the limits of a result; the file reader agrees with
// the text reader; a win over a file that does not read is refused and the
// file kept byte for byte; a recorded win changes exactly the one record, as
// a plain merge says; Vipa1.dat and Tulos.dat are never touched.

#include <algorithm>

#include <QDateTime>

#include "harness.h"
#include "records/codec.h"
#include "records/fileio.h"
#include "records/puzzleresults.h"
#include "records/puzzleresultsfile.h"

namespace {

using records::PuzzleBest;
using records::PuzzleResults;

const QByteArray kSavedGames = QByteArray(1234, 'v');
const QByteArray kResults = QByteArray(50, 'r') + "partial";

// The name the data files would keep: the bytes with the blanks at both
// ends removed.
QString storedName(const QByteArray& bytes)
{
    qsizetype b = 0, e = bytes.size();
    while (b < e && bytes[b] == ' ')
        ++b;
    while (e > b && bytes[e - 1] == ' ')
        --e;
    return records::fromCp1252(bytes.mid(b, e - b));
}

bool withinLimits(const PuzzleResults& results)
{
    for (const auto& [name, bests] : results.players) {
        if (records::puzzlePlayerKey(name) != name)
            return false;
        for (const auto& [key, best] : bests) {
            if (best.moves < 1 || best.moves > records::kMaxPuzzleMoves || !(best.seconds >= 0)
                || best.seconds > records::kMaxPuzzleSeconds || best.wins < 1 || best.wins > records::kMaxPuzzleWins
                || !best.lastWinDate.isValid() || !best.lastWinTime.isValid() || best.lastWinTime.msec() != 0)
                return false;
        }
    }
    return true;
}

// The results after the win, merged plainly.
PuzzleResults merged(PuzzleResults results, const QString& player, const records::PuzzleWin& win)
{
    const auto [it, fresh] = results.players[player].try_emplace(win.layout);
    PuzzleBest& best = it->second;
    best.moves = fresh ? win.moves : std::min(best.moves, win.moves);
    best.seconds = fresh ? win.seconds : std::min(best.seconds, win.seconds);
    best.wins = fresh ? 1 : std::min(best.wins + 1, records::kMaxPuzzleWins);
    best.lastWinDate = win.when.date();
    best.lastWinTime = QTime(win.when.time().hour(), win.when.time().minute(), win.when.time().second());
    return results;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const bool noFile = in.byte() & 1;
    const QByteArray nameBytes = in.bytes(in.byte() % 17);
    records::PuzzleWin win;
    for (int k = 0; k < 8; ++k)
        win.layout |= records::LayoutKey(in.byte()) << (8 * k);
    win.moves = in.word() % (records::kMaxPuzzleMoves + 2);   // 0 and one too many as well
    win.seconds = float(in.word()) / 10.0f;
    win.when = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 640)).addSecs(qint64(in.word()) * 60);
    const QByteArray file = in.rest();
    const QString name = records::fromCp1252(nameBytes);
    const QString player = storedName(nameBytes);

    // The text: what reads, writes back the same and reads again equal.
    const records::PuzzleResultsParse parse = records::parsePuzzleResults(file);
    FUZZ_REQUIRE(parse.ok() || parse.results.players.empty());
    if (parse.ok()) {
        FUZZ_REQUIRE(withinLimits(parse.results));
        const QByteArray json = records::toJson(parse.results);
        const records::PuzzleResultsParse again = records::parsePuzzleResults(json);
        FUZZ_REQUIRE(again.ok() && again.results == parse.results);
        FUZZ_REQUIRE(records::toJson(again.results) == json);
        const records::PuzzleResultsParse one = records::parsePuzzleResults(file, &player);
        FUZZ_REQUIRE(one.ok() && one.results.players.size() <= 1);
        FUZZ_REQUIRE(one.results.bestsOf(name) == parse.results.bestsOf(name));
    }

    // The file: the same answer, and the old files left alone.
    const QString path = fuzz::scratchPath(records::kPuzzleResultsFile);
    QFile::remove(path);
    if (!noFile)
        fuzz::writeFile(path, file);
    fuzz::writeFile(fuzz::scratchPath(records::kSavedGamesFile), kSavedGames);
    fuzz::writeFile(fuzz::scratchPath(records::kResultsFile), kResults);
    const bool readable = noFile || parse.ok();
    const PuzzleResults before = readable && !noFile ? parse.results : PuzzleResults{};

    const records::PuzzleResultsRead read = records::readPuzzleResults(fuzz::scratchDir());
    FUZZ_REQUIRE(read.recording() == readable);
    FUZZ_REQUIRE(read.results == before);
    const records::PuzzleBestsRead bests = records::readPuzzleBests(fuzz::scratchDir(), name);
    FUZZ_REQUIRE(bests.error == read.error);
    const auto mine = before.players.find(player);
    FUZZ_REQUIRE(bests.bests == (mine != before.players.end() ? mine->second : records::PuzzleBests{}));

    const bool recordable = win.moves >= 1 && win.moves <= records::kMaxPuzzleMoves;
    const QString error = records::recordPuzzleWin(fuzz::scratchDir(), name, win);
    FUZZ_REQUIRE(error.isEmpty() == (readable && recordable));
    if (error.isEmpty()) {
        const records::PuzzleResultsRead after = records::readPuzzleResults(fuzz::scratchDir());
        FUZZ_REQUIRE(after.recording() && after.results == merged(before, player, win));
    } else if (noFile) {
        FUZZ_REQUIRE(!QFile::exists(path));
    } else {
        FUZZ_REQUIRE(fuzz::readFile(path) == file);
    }
    FUZZ_REQUIRE(fuzz::readFile(fuzz::scratchPath(records::kSavedGamesFile)) == kSavedGames);
    FUZZ_REQUIRE(fuzz::readFile(fuzz::scratchPath(records::kResultsFile)) == kResults);
    return 0;
}
