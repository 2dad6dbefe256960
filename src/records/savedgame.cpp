#include "records/savedgame.h"

#include <cmath>
#include <cstring>

#include <QtEndian>

#include "records/codec.h"
#include "records/fileio.h"
#include "records/filelock.h"
#include "records/helpmarks.h"
#include "records/oledate.h"
#include "records/scoring.h"
#include "records/words.h"

namespace records {

namespace {

constexpr int kCodeSize = int(sizeof(board::PositionCode));

template <std::size_t N>
void copyInto(std::array<char, N>& field, QByteArrayView bytes)
{
    std::memcpy(field.data(), bytes.data(), N);
}

QByteArrayView trimmedNameAt(const char* record)
{
    return trimBlanks(QByteArrayView(record, SavedGame::kNameSize));
}

// A number as the list writes it: a blank before a non-negative number.
QString listNumber(const QString& digits, bool negative)
{
    return negative ? digits : u' ' + digits;
}

QString tallHeadline()
{
    return Words::tr("Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.");
}

QString savedReadHeadline()
{
    return Words::tr("Tallennettuja pelejä ei voitu lukea tiedostosta Vipa1.dat.");
}

// The rotation of a player with more than ten games: each of the player's
// games moves one of the player's slots towards the front, the oldest goes,
// and the new game takes the player's last slot.  Other players' records stay
// where they are.  The file is replaced as a whole, so a failure leaves it
// as it was.
QString rotateAndWrite(const QString& path, QByteArray content, const std::vector<qint64>& playerSlots,
                       const SavedGame& game)
{
    char* base = content.data();
    for (std::size_t j = 0; j + 1 < playerSlots.size(); ++j)
        std::memcpy(base + playerSlots[j] * SavedGame::kSize, base + playerSlots[j + 1] * SavedGame::kSize,
                    SavedGame::kSize);
    game.toBytes(base + playerSlots.back() * SavedGame::kSize);
    return replaceFile(path, content, tallHeadline());
}

}  // namespace

SavedGame SavedGame::fromBytes(const char* bytes)
{
    SavedGame g;
    std::memcpy(g.name.data(), bytes, kNameSize);
    g.date = qFromLittleEndian<double>(bytes + kDateAt);
    g.savedTime = qFromLittleEndian<float>(bytes + kTimeAt);
    std::memcpy(g.passwordField.data(), bytes + kPasswordAt, kPasswordSize);
    std::memcpy(g.movesField.data(), bytes + kMovesAt, kMovesSize);
    return g;
}

void SavedGame::toBytes(char* bytes) const
{
    std::memcpy(bytes, name.data(), kNameSize);
    qToLittleEndian<double>(date, bytes + kDateAt);
    qToLittleEndian<float>(savedTime, bytes + kTimeAt);
    std::memcpy(bytes + kPasswordAt, passwordField.data(), kPasswordSize);
    std::memcpy(bytes + kMovesAt, movesField.data(), kMovesSize);
}

QByteArray SavedGame::toBytes() const
{
    QByteArray out(kSize, Qt::Uninitialized);
    toBytes(out.data());
    return out;
}

int SavedGame::storedMoveCount() const
{
    return int(storedMovesText(*this).size()) / kCodeSize - 1;
}

QByteArray movesText(std::span<const board::PositionCode> entries)
{
    QByteArray text(qsizetype(entries.size()) * kCodeSize, Qt::Uninitialized);
    char* p = text.data();
    for (const board::PositionCode& code : entries) {
        std::memcpy(p, code.data(), kCodeSize);
        p += kCodeSize;
    }
    return text;
}

SavedGame savedGameRecord(QStringView playerName, Module& module, float baseTime,
                          std::span<const board::PositionCode> entries, const QDateTime& now)
{
    SavedGame game;
    copyInto(game.name, toField(playerName, SavedGame::kNameSize));
    game.date = toOleDate(now);
    if (baseTime > module.saveTime)
        module.saveTime = baseTime;
    game.savedTime = module.saveTime;
    module.passcode(playerName);
    copyInto(game.passwordField, padField(module.scrambleBuf, SavedGame::kPasswordSize));
    module.scrambleBuf = movesText(entries);
    module.scramble();
    copyInto(game.movesField, padField(module.scrambleBuf, SavedGame::kMovesSize));
    return game;
}

TallResult Tall(const QString& dataDir, QStringView playerName, Module& module, float baseTime,
                std::span<const board::PositionCode> entries, const QDateTime& now, bool helped)
{
    TallResult result;
    const QString path = dataPath(dataDir, kSavedGamesFile);
    // Held from the count to the write: another copy saving meanwhile would
    // otherwise write into the same slot, or over a rotation.
    const DataFileLock lock(path, tallHeadline());
    if (!lock.held()) {
        result.error = lock.error();
        return result;
    }
    QFile f;
    if (const DataFileOpen open = openDataFile(f, path, QIODevice::ReadWrite | QIODevice::Unbuffered,
                                               Create::IfMissing, tallHeadline());
        !open.ok()) {
        result.error = open.error;
        return result;
    }
    const qint64 length = f.size();

    // Count: the player's records, in file order.
    const QByteArray wanted = toCp1252(playerName);
    std::vector<qint64> playerSlots;
    std::vector<HelpMark> marks;   // of each record, for the help marks
    {
        const RecordView view(f, SavedGame::kSize);
        if (!view.ok()) {
            result.error = fileFailure(tallHeadline(), f);
            return result;
        }
        marks.reserve(std::size_t(view.count()));
        for (qint64 i = 0; i < view.count(); ++i) {
            if (trimmedNameAt(view.record(i)) == wanted)
                playerSlots.push_back(i);
            marks.push_back(helpMarkOf(SavedGame::fromBytes(view.record(i))));
        }
    }

    // Fill the record buffer.
    SavedGame& game = result.record;
    game = savedGameRecord(playerName, module, baseTime, entries, now);
    if (qsizetype(entries.size()) > SavedGame::kMaxMoves + 1)
        result.cut = Words::tr("Tallennukseen mahtuu %n siirtoa, joten pelistä tallennettiin vain sen %n "
                               "ensimmäistä siirtoa.",
                               nullptr, SavedGame::kMaxMoves);

    // The marks first, the new game's among them: a save that fails after
    // them leaves at most a mark of no game, which the next save tidies
    // away.  The mark of the game a twelfth save pushes out stays until the
    // file without that game is written: if the writing fails, the game
    // stays, and so does its mark.
    const bool rotates = qsizetype(playerSlots.size()) >= SavedGame::kMaxGames;
    marks.push_back(helpMarkOf(game));
    result.error = updateHelpMarks(dataDir, std::set<HelpMark>(marks.begin(), marks.end()), game, helped,
                                   result.notice);
    if (!result.error.isEmpty())
        return result;

    if (rotates) {
        f.seek(0);
        const QByteArray content = f.readAll();
        if (content.size() != length) {
            result.error = fileFailure(savedReadHeadline(), f);
            return result;
        }
        f.close();
        result.error = rotateAndWrite(path, content, playerSlots, game);
        if (!result.error.isEmpty())
            return result;
        result.recordNumber = playerSlots.back() + 1;
        // Written: the pushed-out game's mark goes now.  Should that fail,
        // it is a mark of no game, which the next save tidies away.
        marks.erase(marks.begin() + playerSlots.front());
        QString told;
        updateHelpMarks(dataDir, std::set<HelpMark>(marks.begin(), marks.end()), game, helped, told);
        return result;
    }

    // Append, over a partial record at the end if there is one.
    result.error = appendRecord(f, SavedGame::kSize, game.toBytes(), tallHeadline());
    result.recordNumber = result.error.isEmpty() ? length / SavedGame::kSize + 1 : 0;
    return result;
}

QString savedGameEntryText(const SavedGame& game, const QLocale& locale)
{
    const int m = game.storedMoveCount();
    return generalDate(game.date, locale) + QStringLiteral("  ")
         + listNumber(formatNumber(m), m < 0) + QStringLiteral("  ")
         + listNumber(formatNumber(game.savedTime), !(game.savedTime >= 0)) + QStringLiteral(" s");
}

SavedGameList listSavedGames(const QString& dataDir, QStringView playerName, const QLocale& locale)
{
    SavedGameList list;
    QFile f;
    list.message = openForReading(f, dataPath(dataDir, kSavedGamesFile),
                                  Words::tr("Tiedostoa Vipa1.dat ei voitu luoda."), savedReadHeadline());
    if (!list.message.isEmpty())
        return list;
    if (f.size() == 0) {
        list.message = Words::tr("Tiedosto on tyhjä!");
        return list;
    }
    const QByteArray wanted = toCp1252(playerName);
    const RecordView view(f, SavedGame::kSize);
    for (qint64 i = 0; i < view.count(); ++i) {
        if (trimmedNameAt(view.record(i)) == wanted) {
            const SavedGame game = SavedGame::fromBytes(view.record(i));
            list.entries.push_back({i + 1, savedGameEntryText(game, locale), game.date});
        }
    }
    if (!view.ok())
        list.message = fileFailure(savedReadHeadline(), f);
    else if (list.entries.empty())
        list.message = Words::tr("Ei tallennuksia!");
    return list;
}

SavedGameRead readSavedGame(const QString& dataDir, qsizetype recordNumber)
{
    SavedGameRead read;
    QFile f;
    if (const DataFileOpen open = openDataFile(f, dataPath(dataDir, kSavedGamesFile), QIODevice::ReadOnly,
                                               Create::No, savedReadHeadline());
        !open.ok()) {
        read.error = open.error;
        return read;
    }
    if (recordNumber < 1 || recordNumber > f.size() / SavedGame::kSize) {
        read.error = savedReadHeadline() + u'\n' + Words::tr("Tallennusta ei enää ole tiedostossa.");
        return read;
    }
    QByteArray bytes;
    if (f.seek((recordNumber - 1) * SavedGame::kSize))
        bytes = f.read(SavedGame::kSize);
    if (bytes.size() != SavedGame::kSize) {
        read.error = fileFailure(savedReadHeadline(), f);
        return read;
    }
    read.record = SavedGame::fromBytes(bytes.constData());
    return read;
}

SavedGameRead readListedGame(const QString& dataDir, const SavedGameEntry& entry, QStringView playerName)
{
    SavedGameRead read = readSavedGame(dataDir, entry.recordNumber);
    if (!read.error.isEmpty())
        return read;
    // The date compared as the bytes it was listed from: a damaged date
    // that is no number is still the same date.
    const bool same = trimmedNameAt(read.record.name.data()) == toCp1252(playerName)
                   && std::memcmp(&read.record.date, &entry.date, sizeof entry.date) == 0;
    if (!same) {
        read = {};
        read.listChanged = true;
        read.error = Words::tr("Tallennettujen pelien luettelo on muuttunut, koska toinen pelin kopio on "
                               "tallentanut sillä välin. Valitse peli uudelleen.");
    }
    return read;
}

namespace {

board::PositionCode positionAt(QByteArrayView text, int j)
{
    board::PositionCode code;
    for (int k = 0; k < kCodeSize; ++k)
        code[k] = std::uint8_t(text[j * kCodeSize + k]);
    return code;
}

// Whether a moves text holds the start and every position after it as
// positions the board can hold (the arrow keys can show every one of them).
bool possibleMoves(QByteArrayView text)
{
    const int last = int(text.size()) / kCodeSize - 1;
    if (last < 0)
        return false;  // not even the start position
    for (int j = 0; j <= last; ++j)
        if (!board::positionPossible(positionAt(text, j)))
            return false;
    return true;
}

}  // namespace

QByteArray storedMovesText(const SavedGame& record)
{
    // The text as it was written: it starts at the field's first byte, even
    // when the disguise made that byte a blank.  Blanks at its end go with
    // the filling, but a whole position never scrambles to six blanks (the
    // tests look at every place a position can take), so a last position
    // that came back short lost only blanks: it gets them back.
    const QByteArrayView field = record.movesBytes();
    qsizetype end = field.size();
    while (end > 0 && field[end - 1] == ' ')
        --end;
    end = (end + kCodeSize - 1) / kCodeSize * kCodeSize;
    QByteArray whole = scrambled(field.first(end));
    if (possibleMoves(whole))
        return whole;
    // A record that does not read so is read as the game always read it:
    // the blanks at both ends removed, an incomplete last position left out.
    QByteArray trimmed = scrambled(trimBlanks(field));
    trimmed.truncate(trimmed.size() / kCodeSize * kCodeSize);
    return trimmed;
}

bool canBeContinued(const SavedGame& record)
{
    // Also false for a time that is no number.
    if (!(record.savedTime >= 0 && record.savedTime <= kMaxSavedTime))
        return false;
    return possibleMoves(storedMovesText(record));
}

Continuation jatko(const SavedGame& record, QStringView playerName, Module& module)
{
    Continuation c;
    c.savedTime = record.savedTime;
    c.baseTime = record.savedTime + 2;
    module.saveTime = record.savedTime;

    // A damaged record is told as such before the password is looked at: its
    // time enters the passcode and would otherwise make it look like a wrong
    // password.
    if (!canBeContinued(record)) {
        c.status = Continuation::Status::Damaged;
        c.message = Words::tr("Tallennus on vioittunut, peliä ei voi jatkaa.");
        return c;
    }

    // The password: compared in the form it was written, filled up to the
    // field, so a disguise that begins or ends with a blank still matches.
    module.passcode(playerName);
    if (padField(module.scrambleBuf, SavedGame::kPasswordSize) != record.passwordBytes()) {
        c.status = Continuation::Status::WrongPassword;
        c.message = Words::tr("Salasana ei kelpaa");
        return c;
    }

    module.scrambleBuf = storedMovesText(record);
    c.moveCount = int(module.scrambleBuf.size()) / kCodeSize - 1;
    c.entries.resize(c.moveCount + 1);
    for (int j = 0; j <= c.moveCount; ++j)
        c.entries[j] = positionAt(module.scrambleBuf, j);
    return c;
}

}  // namespace records
