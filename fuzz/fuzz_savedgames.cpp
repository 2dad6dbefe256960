// The saved-games file on its way to continuing a game, and the writer.
//
// Input: a byte of flags, the player's name (a length byte 0..16, then the
// bytes), the password (a length byte 0..6, then the bytes), the time of a
// game to save in tenths (two bytes), then the whole file Vipa1.dat.
//
// The player opens "Avaa" and continues each of the games listed; every
// record that is continued must come out whole, and on the board as the
// continuing path leaves it.  Then the game saves a game into the same file,
// which must change exactly the right records and read back equal.
//
// Flags: bit 0 puts the right disguise of the password into every record
// before it is continued (a player who knows the password), so the fuzzer
// reaches the moves; bit 1 lengthens the game saved to 250 positions, past
// what a record holds.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QDateTime>
#include <QLocale>

#include "boardcheck.h"
#include "records/codec.h"
#include "records/fileio.h"
#include "records/savedgame.h"
#include "records/scoring.h"

namespace {

using records::SavedGame;

// The one place that decides whether a saved game can be continued, and
// what it continues with: the game's own jatko, which refuses a damaged
// record (canBeContinued), tests the password and reads the moves.  Every
// check below takes its verdict from here.
records::Continuation continueSavedGame(const SavedGame& record, QStringView playerName,
                                        records::Module& module)
{
    return records::jatko(record, playerName, module);
}

constexpr int kCode = int(sizeof(board::PositionCode));

QByteArrayView recordAt(const QByteArray& file, qsizetype index)
{
    return QByteArrayView(file).sliced(index * SavedGame::kSize, SavedGame::kSize);
}

// The player's whole records, 0-based, in file order: those whose name,
// blanks removed at both ends, is exactly the player's name.
std::vector<qsizetype> playerRecords(const QByteArray& file, const QByteArray& name)
{
    std::vector<qsizetype> out;
    for (qsizetype i = 0; i < file.size() / SavedGame::kSize; ++i)
        if (records::trimBlanks(recordAt(file, i).first(SavedGame::kNameSize)) == name)
            out.push_back(i);
    return out;
}

std::vector<board::PositionCode> positionsOf(QByteArrayView text)
{
    std::vector<board::PositionCode> out(std::size_t(text.size() / kCode));
    for (std::size_t j = 0; j < out.size(); ++j)
        for (int k = 0; k < kCode; ++k)
            out[j][k] = std::uint8_t(text[qsizetype(j) * kCode + k]);
    return out;
}

// The positions a moves field holds.  As written: from the field's first
// byte, its last position filled up again with the blanks that ended it
// (whole positions of blanks are filling), disguise taken off.  When that is
// not every position a possible one (a record the game did not write), as
// the game always read: blanks removed at both ends, whole positions only.
std::vector<board::PositionCode> storedPositions(QByteArrayView movesField)
{
    qsizetype end = movesField.size();
    while (end > 0 && movesField[end - 1] == ' ')
        --end;
    end = (end + kCode - 1) / kCode * kCode;
    const std::vector<board::PositionCode> written = positionsOf(records::scrambled(movesField.first(end)));
    if (!written.empty() && std::all_of(written.begin(), written.end(), board::positionPossible))
        return written;
    return positionsOf(records::scrambled(records::trimBlanks(movesField)));
}

// The continuing path on the board, as the window runs it after a record has
// been accepted: the history, the clock fields, the last position decoded and
// the grid rebuilt, which steps back past a position the board cannot hold.
void continueOnBoard(board::Game& g, const records::Continuation& c)
{
    g.load();
    g.alku();
    g.baseTime = c.baseTime;
    g.hist.moveCount = std::int16_t(c.moveCount);
    std::copy(c.entries.begin(), c.entries.end(), g.hist.entries.begin());
    g.startTime = 5000.0f - c.savedTime + 2.0f;
    g.hist.historyPos = g.hist.moveCount;
    g.purku();
    g.tila();
    fuzz::requireSettled(g);

    // It shows the last position the board can hold; with none, the start.
    int last = c.moveCount;
    while (last >= 0 && !fuzz::fitsTheBoard(fuzz::decoded(c.entries[last]).pieceCol,
                                            fuzz::decoded(c.entries[last]).pieceRow))
        --last;
    FUZZ_REQUIRE(g.hist.moveCount == std::max(last, 0));
    FUZZ_REQUIRE(board::encode(g.board) == (last >= 0 ? c.entries[last] : fuzz::kStartCode));

    // A press and release without movement commits nothing.
    const board::PositionCode shown = board::encode(g.board);
    g.mouseMove(0, 0, 10, 10);
    g.mouseDown(10, 10);
    g.mouseUp();
    fuzz::requireSettled(g);
    FUZZ_REQUIRE(g.hist.moveCount == std::max(last, 0) && board::encode(g.board) == shown);
}

void continueEach(const QByteArray& file, const QByteArray& name, const QByteArray& password, bool knowsPassword,
                  board::Game& g)
{
    const QString player = records::fromCp1252(name);
    FUZZ_REQUIRE(records::toCp1252(player) == name);

    const records::SavedGameList list = records::listSavedGames(fuzz::scratchDir(), player, QLocale::c());
    const std::vector<qsizetype> mine = playerRecords(file, name);
    FUZZ_REQUIRE(list.entries.size() == mine.size());
    for (std::size_t k = 0; k < mine.size(); ++k)
        FUZZ_REQUIRE(list.entries[k].recordNumber == mine[k] + 1);
    FUZZ_REQUIRE(list.message.isEmpty() == !mine.empty());

    for (const records::SavedGameEntry& entry : list.entries) {
        const records::SavedGameRead read = records::readSavedGame(fuzz::scratchDir(), entry.recordNumber);
        FUZZ_REQUIRE(read.error.isEmpty());
        FUZZ_REQUIRE(read.record.toBytes() == recordAt(file, entry.recordNumber - 1));

        SavedGame record = read.record;
        const QByteArray disguise = records::padField(records::passcode(player, record.savedTime, password),
                                                      SavedGame::kPasswordSize);
        if (knowsPassword)
            std::copy(disguise.begin(), disguise.end(), record.passwordField.begin());

        records::Module module;
        module.password = password;
        const records::Continuation c = continueSavedGame(record, player, module);
        if (!c.ok()) {
            FUZZ_REQUIRE(!c.message.isEmpty());
            continue;
        }
        // Accepted: the right password, a time that is a number, and the
        // moves exactly as stored, entry 0 onwards, no more than the field holds.
        FUZZ_REQUIRE(disguise == record.passwordBytes());
        FUZZ_REQUIRE(std::isfinite(c.savedTime) && c.savedTime == record.savedTime);
        FUZZ_REQUIRE(c.baseTime == record.savedTime + 2);
        const std::vector<board::PositionCode> stored = storedPositions(record.movesBytes());
        FUZZ_REQUIRE(!stored.empty() && c.moveCount == int(stored.size()) - 1);
        FUZZ_REQUIRE(c.moveCount == record.storedMoveCount() && c.moveCount < SavedGame::kMovesSize / kCode);
        FUZZ_REQUIRE(c.entries == stored);
        continueOnBoard(g, c);
    }
}

// The writer: the player's game goes into the file, appended after the last
// whole record while the player has fewer than 11 games, otherwise into the
// player's last slot with the player's older games moved one slot forward.
// It reads back as written.
void saveAndReadBack(const QByteArray& file, const QByteArray& name, const QByteArray& password, float saveTime,
                     const board::Game& g, bool longGame)
{
    const QString player = records::fromCp1252(name);
    std::vector<board::PositionCode> entries(g.hist.entries.begin(),
                                             g.hist.entries.begin() + g.hist.moveCount + 1);
    while (longGame && entries.size() < 250)
        entries.push_back(entries.back());

    records::Module module;
    module.password = password;
    module.saveTime = saveTime;
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    const records::TallResult written = records::Tall(fuzz::scratchDir(), player, module, 0.0f, entries, when);
    FUZZ_REQUIRE(written.error.isEmpty());

    const std::vector<qsizetype> playerSlots = playerRecords(file, name);
    QByteArray expected;
    if (playerSlots.size() < std::size_t(SavedGame::kMaxGames)) {
        expected = file.first(file.size() / SavedGame::kSize * SavedGame::kSize) + written.record.toBytes();
        FUZZ_REQUIRE(written.recordNumber == file.size() / SavedGame::kSize + 1);
    } else {
        expected = file;
        for (std::size_t k = 0; k + 1 < playerSlots.size(); ++k)
            expected.replace(playerSlots[k] * SavedGame::kSize, SavedGame::kSize, recordAt(file, playerSlots[k + 1]).toByteArray());
        expected.replace(playerSlots.back() * SavedGame::kSize, SavedGame::kSize, written.record.toBytes());
        FUZZ_REQUIRE(written.recordNumber == playerSlots.back() + 1);
    }
    FUZZ_REQUIRE(fuzz::readFile(fuzz::scratchPath(records::kSavedGamesFile)) == expected);

    const records::SavedGameRead read = records::readSavedGame(fuzz::scratchDir(), written.recordNumber);
    FUZZ_REQUIRE(read.error.isEmpty() && read.record.toBytes() == written.record.toBytes());
    FUZZ_REQUIRE(read.record.savedTime == saveTime);

    // Back come the positions the field holds: all of them, up to 200, even
    // when the disguised text begins or ends with blanks.
    const std::vector<board::PositionCode> stored = storedPositions(read.record.movesBytes());
    FUZZ_REQUIRE(stored.size() == std::min<std::size_t>(entries.size(), SavedGame::kMovesSize / kCode));
    FUZZ_REQUIRE(std::equal(stored.begin(), stored.end(), entries.begin()));
    records::Module reader;
    reader.password = password;
    const records::Continuation c = continueSavedGame(read.record, player, reader);
    if (stored.empty()) {
        FUZZ_REQUIRE(!c.ok());
        return;
    }
    FUZZ_REQUIRE(c.ok() && c.entries == stored && c.savedTime == saveTime);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const QByteArray name = in.bytes(in.byte() % (SavedGame::kNameSize + 1));
    const QByteArray password = in.bytes(in.byte() % (SavedGame::kPasswordSize + 1));
    // A time as the game saves it: tenths of a second.
    const float saveTime = records::saveTimeOf(float(in.word()) / 10.0f);
    const QByteArray file = in.rest();
    fuzz::writeFile(fuzz::scratchPath(records::kSavedGamesFile), file);

    board::Game g;
    g.load();
    g.alku();
    continueEach(file, name, password, flags & 1, g);
    // The game on the board is the last one continued, or the start.
    saveAndReadBack(file, name, password, saveTime, g, flags & 2);
    return 0;
}
