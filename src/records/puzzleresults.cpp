/*
 * Keeps each player's best result for each puzzle layout and turns it to and from a compact JSON
 * file. PuzzleResults maps a player key (the name as a result record's name field holds it) to a
 * map from LayoutKey to PuzzleBest; addWin folds one win in, and toJson writes
 * {"columns":[...],"players":{name:{hex key:[moves,seconds,wins,lastWin]}},"version":n}.
 * parsePuzzleResults checks that exact shape member by member and gives either every result or
 * none, with a problem for the player. Each reader here accepts only the form its writer makes, so
 * what is written reads back to the same values.
 */
#include "records/puzzleresults.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include "records/codec.h"
#include "records/resultrecord.h"
#include "records/words.h"

namespace records {

namespace {

// The writer and the reader share these names, so the two cannot drift apart.
const QString kVersionField = QStringLiteral("version");
const QString kColumnsField = QStringLiteral("columns");
const QString kPlayersField = QStringLiteral("players");

// What each record holds, in its order: the file names them once at the
// top rather than in each of its records, which keeps a large file quick to
// read.
QJsonArray columns()
{
    // The reader compares a file's columns with this array exactly: a changed name or order makes
    // every earlier file read as the wrong shape.
    return {QStringLiteral("moves"), QStringLiteral("seconds"), QStringLiteral("wins"), QStringLiteral("lastWin")};
}

constexpr int kKeyDigits = 16;

QString layoutKeyText(LayoutKey key)
{
    // Zero-padded lowercase hexadecimal: key 255 gives "00000000000000ff".
    return QStringLiteral("%1").arg(key, kKeyDigits, 16, QChar(u'0'));
}

// Only the form layoutKeyText writes: one key has one spelling.
bool readLayoutKey(const QString& text, LayoutKey& key)
{
    // Each digit shifts four bits in; uppercase, a sign or a length other than 16 is refused, so
    // "00000000000000FF" fails though it names key 255.
    if (text.size() != kKeyDigits)
        return false;
    key = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else
            return false;
        key = key << 4 | LayoutKey(digit);
    }
    return true;
}

// The time as the number the game shows for it: the shortest decimal that
// reads back as the same float ("41.5", not 41.5 widened to a double).
double secondsNumber(float seconds)
{
    char text[32];
    // to_chars gives a float's shortest round-trip text and from_chars reads it as a double, so
    // 0.1f becomes 0.1 rather than 0.10000000149011612.
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

QString dateText(const QDate& date, const QTime& time)
{
    // %04d pads small years, year 5 giving "0005"; milliseconds are not written.
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second());
}

// "yyyy-MM-ddTHH:mm:ss" and nothing else: a wall-clock time with no zone,
// of the years 1..9999.
bool readDate(const QString& text, QDate& date, QTime& time)
{
    // Each '0' of the pattern takes one digit, and every other character must stand exactly as in
    // the pattern and moves on to the next field; a trailing "Z", a missing leading zero or a
    // blank makes the length or a character wrong.
    static constexpr char kPattern[] = "0000-00-00T00:00:00";
    constexpr int kLength = int(sizeof kPattern) - 1;
    if (text.size() != kLength)
        return false;
    int fields[6] = {};
    int field = 0;
    for (int i = 0; i < kLength; ++i) {
        const char16_t u = text[i].unicode();
        if (kPattern[i] != '0') {
            if (u != char16_t(kPattern[i]))
                return false;
            ++field;
        } else if (u >= u'0' && u <= u'9') {
            fields[field] = fields[field] * 10 + (u - u'0');
        } else {
            return false;
        }
    }
    date = QDate(fields[0], fields[1], fields[2]);
    time = QTime(fields[3], fields[4], fields[5]);
    // Year 0 is refused here as well; QDate and QTime refuse a 13th month or a 60th second.
    return fields[0] >= 1 && date.isValid() && time.isValid();
}

// A whole number within lo..hi.
bool readWhole(const QJsonValue& value, int lo, int hi, int& out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // NaN fails the range test, since every comparison with it is false; 2.5 passes the range but
    // fails the floor test.
    if (!(d >= lo && d <= hi) || std::floor(d) != d)
        return false;
    out = int(d);
    return true;
}

QJsonArray bestJson(const PuzzleBest& best)
{
    // The order follows columns().
    return {best.moves, secondsNumber(best.seconds), best.wins, dateText(best.lastWinDate, best.lastWinTime)};
}

bool readBest(const QJsonValue& value, PuzzleBest& best)
{
    if (!value.isArray())
        return false;
    const QJsonArray a = value.toArray();
    if (a.size() != 4 || !a.at(1).isDouble() || !a.at(3).isString())
        return false;
    const double seconds = a.at(1).toDouble();
    // Written as a negated range so that any value outside it, NaN included, is refused.
    if (!(seconds >= 0 && seconds <= kMaxPuzzleSeconds))
        return false;
    best.seconds = float(seconds);
    // Moves and wins start at 1: a stored best always comes from at least one win. best may be
    // left partly filled on failure; the caller then drops everything.
    return readWhole(a.at(0), 1, kMaxPuzzleMoves, best.moves) && readWhole(a.at(2), 1, kMaxPuzzleWins, best.wins)
        && readDate(a.at(3).toString(), best.lastWinDate, best.lastWinTime);
}

QString notJson(qsizetype offset)
{
    return Words::tr("Tiedosto ei ole JSON-muotoa (virhe kohdassa %1).").arg(offset);
}

QString wrongShape()
{
    return Words::tr("Tiedoston rakenne on väärä.");
}

QString badPlayerName(const QString& name)
{
    return Words::tr("Pelaajan nimi ”%1” ei kelpaa.").arg(name);
}

QString badPlayer(const QString& name)
{
    return Words::tr("Pelaajan ”%1” tuloksissa on virhe.").arg(name);
}

QString badLayoutKey(const QString& name, const QString& key)
{
    return Words::tr("Pelaajan ”%1” tuloksissa on virhe: tehtävän tunnus ”%2” ei kelpaa.").arg(name, key);
}

QString badBest(const QString& name, const QString& key)
{
    return Words::tr("Pelaajan ”%1” tehtävän %2 tiedot ovat virheelliset.").arg(name, key);
}

}  // namespace

bool isRecordable(const PuzzleWin& win)
{
    // The same bounds as the reader's, years 1..9999 included, so every win recorded here can be
    // written and read back.
    return win.moves >= 1 && win.moves <= kMaxPuzzleMoves && win.seconds >= 0 && win.seconds <= kMaxPuzzleSeconds
        && win.when.isValid() && win.when.date().year() >= 1 && win.when.date().year() <= 9999;
}

QString puzzlePlayerKey(QStringView playerName)
{
    // Two spellings that give the same record field share one player's results.
    return fieldText(toField(playerName, ResultRecord::kNameSize));
}

const PuzzleBests& PuzzleResults::bestsOf(QStringView playerName) const
{
    // A static empty map lets an unknown player be answered by reference without adding them.
    static const PuzzleBests none;
    const auto it = players.find(puzzlePlayerKey(playerName));
    return it != players.end() ? it->second : none;
}

bool PuzzleResults::addWin(QStringView playerName, const PuzzleWin& win)
{
    if (!isRecordable(win))
        return false;
    // operator[] makes the player and a best with no wins on the first win, which therefore takes
    // its moves and seconds as they are.
    PuzzleBest& best = players[puzzlePlayerKey(playerName)][win.layout];
    if (best.wins == 0) {
        best.moves = win.moves;
        best.seconds = win.seconds;
    } else {
        // Each minimum is kept on its own, so they may come from different wins: 30 moves in 50 s
        // and then 25 moves in 60 s give 25 moves, 50 s.
        best.moves = std::min(best.moves, win.moves);
        best.seconds = std::min(best.seconds, win.seconds);
    }
    // Capped so that the reader's bound on wins still holds.
    best.wins = std::min(best.wins + 1, kMaxPuzzleWins);
    const QTime t = win.when.time();
    best.lastWinDate = win.when.date();
    // Milliseconds are dropped, as dateText writes none.
    best.lastWinTime = QTime(t.hour(), t.minute(), t.second());
    return true;
}

QByteArray toJson(const PuzzleResults& results)
{
    QJsonObject players;
    for (const auto& [name, bests] : results.players) {
        QJsonObject layouts;
        for (const auto& [key, best] : bests)
            layouts.insert(layoutKeyText(key), bestJson(best));
        players.insert(name, layouts);
    }
    const QJsonObject top{
        {kColumnsField, columns()},
        {kPlayersField, players},
        {kVersionField, kPuzzleResultsVersion},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

QString tooLargeProblem()
{
    // The limit in whole megabytes: a limit of 16 << 20 bytes shows 16.
    return Words::tr("Tiedosto on liian suuri (yli %1 Mt).").arg(kMaxPuzzleResultsBytes >> 20);
}

PuzzleResultsParse parsePuzzleResults(QByteArrayView json, const QString* onlyPlayer)
{
    PuzzleResultsParse out;
    // The size is checked before any parsing.
    if (json.size() > kMaxPuzzleResultsBytes) {
        out.problem = tooLargeProblem();
        return out;
    }
    // An empty file holds no results yet: nothing in it can be lost.
    if (json.isEmpty())
        return out;
    QJsonParseError error{};
    // fromRawData wraps the view's bytes for the parse without copying them.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size()), &error);
    if (error.error != QJsonParseError::NoError) {
        out.problem = notJson(error.offset);
        return out;
    }
    if (!doc.isObject()) {
        out.problem = wrongShape();
        return out;
    }
    const QJsonObject top = doc.object();
    const QJsonValue version = top.value(kVersionField);
    const double v = version.toDouble();
    // A whole version above ours gets its own message, before the shape test could call the file
    // damaged.
    if (version.isDouble() && v > kPuzzleResultsVersion && std::floor(v) == v) {
        out.problem = Words::tr("Tiedoston on kirjoittanut pelin uudempi versio.");
        return out;
    }
    const QJsonValue playersValue = top.value(kPlayersField);
    // Exactly three members, this version and these very columns.
    if (top.size() != 3 || !version.isDouble() || v != kPuzzleResultsVersion || top.value(kColumnsField) != columns()
        || !playersValue.isObject()) {
        out.problem = wrongShape();
        return out;
    }
    const QJsonObject players = playersValue.toObject();
    for (auto p = players.begin(); p != players.end(); ++p) {
        const QString name = p.key();
        // A name must already stand in its key form, so one player cannot appear under two
        // spellings.
        if (puzzlePlayerKey(name) != name) {
            out.problem = badPlayerName(name);
            break;
        }
        if (!p.value().isObject()) {
            out.problem = badPlayer(name);
            break;
        }
        const QJsonObject layouts = p.value().toObject();
        // With onlyPlayer, only that player's bests are kept, but every player is still checked,
        // so a flaw anywhere rejects the whole file.
        PuzzleBests* kept = !onlyPlayer || *onlyPlayer == name ? &out.results.players[name] : nullptr;
        for (auto l = layouts.begin(); l != layouts.end(); ++l) {
            const QString keyText = l.key();
            LayoutKey key = 0;
            PuzzleBest best;
            if (!readLayoutKey(keyText, key)) {
                out.problem = badLayoutKey(name, keyText);
                break;
            }
            if (!readBest(l.value(), best)) {
                out.problem = badBest(name, keyText);
                break;
            }
            // QJsonObject yields its keys sorted, and hex keys of equal length sort as their
            // numbers do, so each key goes at the map's end.
            if (kept)
                kept->emplace_hint(kept->end(), key, best);
        }
        if (!out.problem.isEmpty())
            break;
    }
    // A problem found after some players were read drops those too: the result is all or nothing.
    if (!out.ok())
        out.results = {};
    return out;
}

}  // namespace records
