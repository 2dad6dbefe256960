// Saved games: Tall, the "Avaa" list, reading a record and continuing it.
#include <QtTest>

#include <random>

#include "board/dragmoves.h"
#include "board/puzzles.h"
#include "records/codec.h"
#include "records/helpmarks.h"
#include "records/fixtures.h"
#include "records/savedgame.h"
#include "records/scoring.h"
#include "records/scramble.h"

using namespace records;
using board::PositionCode;

namespace {

constexpr PositionCode kStart{156, 213, 56, 8, 179, 3};

// A history of n moves: the start, then block 0 along the bottom row, to
// column 1, 2, 0, 1, ...: a code that differs from move to move, every one a
// position the board can hold.
std::vector<PositionCode> history(int moves)
{
    std::vector<PositionCode> h{kStart};
    for (int k = 1; k <= moves; ++k)
        h.push_back({std::uint8_t(kStart[0] + k % 3), 213, 56, 8, 179, 3});
    return h;
}

// The start with block 0 on block 1's cell, and with block 2 below the board.
constexpr PositionCode kOverlap{153, 213, 56, 8, 179, 3};
constexpr PositionCode kOffTheBoard{156, 213, 56, 8, 179, 9};

QDateTime savedAt(int minutes = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).addSecs(60 * minutes);
}

struct Player {
    QString name;
    Module module;

    Player(const QString& n, const QByteArray& password) : name(n) { module.password = password; }

    TallResult save(const QString& dir, int moves, float time, float baseTime = 0, int minutes = 0,
                    bool helped = false)
    {
        module.saveTime = time;
        return Tall(dir, name, module, baseTime, history(moves), savedAt(minutes), helped);
    }
};

PositionCode codeOf(const board::Layout& p)
{
    board::Board b;
    b.pieceCol = p.col;
    b.pieceRow = p.row;
    return board::encode(b);
}

board::Layout layoutOf(const PositionCode& code)
{
    board::Board b;
    board::decode(code, b);
    return board::layoutOf(b);
}

// A game of `drags` drags chosen at random from `start`, never into a win:
// its history entries 0..drags.
std::vector<PositionCode> randomGame(board::DragMoves& moves, board::Layout from, int drags, std::mt19937& random)
{
    std::vector<PositionCode> h{codeOf(from)};
    std::vector<board::Layout> next;
    while (int(h.size()) <= drags) {
        next.clear();
        moves.forEach(from, [&next](const board::DragMove& m) {
            if (!board::isWon(m.after))
                next.push_back(m.after);
        });
        from = next[random() % next.size()];
        h.push_back(codeOf(from));
    }
    return h;
}

QByteArray recordBytes(const QString& dir, qsizetype n)
{
    return fixtures::readFile(fixtures::path(dir, "Vipa1.dat")).mid((n - 1) * SavedGame::kSize, SavedGame::kSize);
}

qsizetype recordCount(const QString& dir)
{
    return QFileInfo(fixtures::path(dir, "Vipa1.dat")).size() / SavedGame::kSize;
}

}  // namespace

class TestSavedGames : public QObject {
    Q_OBJECT
private slots:
    void sixMovesFillTheFieldWithBlanks()
    {
        QTemporaryDir dir;
        Player anna("Anna", "kissa");
        const TallResult t = anna.save(dir.path(), 6, 83.4f);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.recordNumber, 1);
        QCOMPARE(recordCount(dir.path()), 1);

        const SavedGame g = readSavedGame(dir.path(), 1).record;
        QCOMPARE(g.toBytes(), t.record.toBytes());
        QCOMPARE(QByteArray(g.name.data(), 16), QByteArray("Anna            "));
        QCOMPARE(g.date, toOleDate(savedAt()));
        QCOMPARE(g.savedTime, 83.4f);
        const QByteArray moves(g.movesField.data(), SavedGame::kMovesSize);
        QCOMPARE(scrambled(moves.first(42)), movesText(history(6)));
        QCOMPARE(moves.mid(42), QByteArray(1158, ' '));
        QCOMPARE(g.storedMoveCount(), 6);
        QCOMPARE(QByteArray(g.passwordField.data(), 6), passcode(u"Anna", 83.4f, "kissa") + ' ');

        Module m;
        m.password = "kissa";
        const Continuation c = jatko(g, u"Anna", m);
        QVERIFY(c.ok());
        QCOMPARE(c.moveCount, 6);
        QCOMPARE(c.entries, history(6));
        QCOMPARE(c.savedTime, 83.4f);
        QCOMPARE(c.baseTime, 85.4f);
        QCOMPARE(m.saveTime, 83.4f);
    }

    void longGameKeepsTwoHundredPositions()
    {
        QTemporaryDir dir;
        Player anna("Anna", "kissa");
        QCOMPARE(anna.save(dir.path(), 199, 1000.0f).cut, QString());
        const TallResult t = anna.save(dir.path(), 250, 1000.0f);
        QCOMPARE(t.error, QString());
        QCOMPARE(t.cut, QString("Tallennukseen mahtuu 199 siirtoa, joten pelistä tallennettiin vain sen 199 "
                                "ensimmäistä siirtoa."));
        QCOMPARE(t.record.storedMoveCount(), 199);
        QCOMPARE(QByteArrayView(t.record.movesField.data(), 1200), QByteArrayView(anna.module.scrambleBuf).first(1200));
        Module m;
        m.password = "kissa";
        const Continuation c = jatko(t.record, u"Anna", m);
        QVERIFY(c.ok());
        QCOMPARE(c.moveCount, 199);
        const auto h = history(250);
        QCOMPARE(c.entries, std::vector<PositionCode>(h.begin(), h.begin() + 200));
    }

    // 10 -> 11 -> still 11: the oldest goes, the newest takes the player's
    // last slot, the others move one of the player's slots forward.
    void elevenGamesAtMost()
    {
        QTemporaryDir dir;
        Player anna("Anna", "kissa");
        Player ville("Ville", "koira");
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(anna.save(dir.path(), 6 + k, 100.0f + k, 0, k).error, QString());
            if (k % 3 == 0)
                QCOMPARE(ville.save(dir.path(), 20, 50.0f, 0, k).error, QString());
        }
        Player other("anna", "kissa");   // another player: letter case counts
        QCOMPARE(other.save(dir.path(), 7, 10.0f).error, QString());
        QCOMPARE(recordCount(dir.path()), 15);

        const TallResult eleventh = anna.save(dir.path(), 16, 110.0f, 0, 10);
        QCOMPARE(eleventh.recordNumber, 16);
        QCOMPARE(recordCount(dir.path()), 16);

        QList<QByteArray> before;
        for (qsizetype n = 1; n <= 16; ++n)
            before << recordBytes(dir.path(), n);
        QList<qsizetype> annaSlots;
        for (qsizetype n = 1; n <= 16; ++n)
            if (trimBlanks(QByteArrayView(before[n - 1]).first(16)) == "Anna")
                annaSlots << n;
        QCOMPARE(annaSlots.size(), 11);

        const TallResult twelfth = anna.save(dir.path(), 17, 120.0f, 0, 11);
        QCOMPARE(twelfth.error, QString());
        QCOMPARE(twelfth.recordNumber, annaSlots.last());
        QCOMPARE(recordCount(dir.path()), 16);
        for (qsizetype n = 1; n <= 16; ++n) {
            const QByteArray now = recordBytes(dir.path(), n);
            const qsizetype j = annaSlots.indexOf(n);
            if (j < 0)
                QCOMPARE(now, before[n - 1]);                    // others untouched
            else if (j + 1 < annaSlots.size())
                QCOMPARE(now, before[annaSlots[j + 1] - 1]);     // moved forward
            else
                QCOMPARE(now, twelfth.record.toBytes());         // the newest
        }
        const SavedGameList list = listSavedGames(dir.path(), u"Anna", fixtures::finnish());
        QCOMPARE(list.entries.size(), std::size_t(11));
        QCOMPARE(list.entries.front().text, generalDate(toOleDate(savedAt(1)), fixtures::finnish())
                                                 + "   7   101 s");
        QCOMPARE(readListedGame(dir.path(), list.entries.front(), u"Anna").record.savedTime, 101.0f);
    }

    // An entry of the list opens the game it names, or none: another copy
    // may have saved since the list was filled, and a twelfth save moves
    // the player's games one slot along.
    void listedGameIsStillTheGame()
    {
        QTemporaryDir dir;
        Player anna("Anna", "kissa");
        for (int k = 0; k < SavedGame::kMaxGames; ++k)
            QCOMPARE(anna.save(dir.path(), 6 + k, 100.0f + k, 0, k).error, QString());
        const SavedGameList before = listSavedGames(dir.path(), u"Anna");
        for (const SavedGameEntry& entry : before.entries) {
            const SavedGameRead read = readListedGame(dir.path(), entry, u"Anna");
            QCOMPARE(read.error, QString());
            QCOMPARE(read.record.date, entry.date);
        }
        // Another player of the same slot is no more the game listed.
        QVERIFY(readListedGame(dir.path(), before.entries.front(), u"anna").listChanged);

        QCOMPARE(anna.save(dir.path(), 20, 200.0f, 0, 20).error, QString());   // in another copy
        for (const SavedGameEntry& entry : before.entries) {
            const SavedGameRead read = readListedGame(dir.path(), entry, u"Anna");
            QVERIFY(read.listChanged);
            QCOMPARE(read.error, QString("Tallennettujen pelien luettelo on muuttunut, koska toinen pelin kopio "
                                         "on tallentanut sillä välin. Valitse peli uudelleen."));
        }
        const SavedGameList after = listSavedGames(dir.path(), u"Anna");
        QCOMPARE(readListedGame(dir.path(), after.entries.back(), u"Anna").record.savedTime, 200.0f);
    }

    void wrongPasswordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::newRow("first character") << QByteArray("Kissa1");
        QTest::newRow("middle character") << QByteArray("kisXa1");
        QTest::newRow("last character") << QByteArray("kissa2");
        QTest::newRow("one short") << QByteArray("kissa");
        QTest::newRow("one more") << QByteArray("kissa12");
        QTest::newRow("empty") << QByteArray();
    }
    void wrongPasswordsAreRefused()
    {
        QFETCH(QByteArray, typed);
        QTemporaryDir dir;
        Player anna("Anna", "kissa1");
        const SavedGame g = anna.save(dir.path(), 10, 77.7f).record;
        Module m;
        m.password = typed;
        const Continuation c = jatko(g, u"Anna", m);
        QCOMPARE(c.status, Continuation::Status::WrongPassword);
        QCOMPARE(c.message, QString("Salasana ei kelpaa"));
        QVERIFY(c.entries.empty());

        // The right one is accepted whatever the time in the module was.
        m.password = "kissa1";
        m.saveTime = 9999.9f;
        QVERIFY(jatko(g, u"Anna", m).ok());
        // Another player of the same first letter may know it too: the seed
        // takes only the first letter of the name.
        QVERIFY(jatko(g, u"Aapo", m).ok());
        QVERIFY(!jatko(g, u"Ville", m).ok());
    }

    // A disguise that begins or ends with a blank: compared as it was
    // written, not trimmed, so the game can still be continued.
    void passwordDisguisedWithBlanksAtItsEnds()
    {
        QTemporaryDir dir;
        const QByteArray password = "kissa";
        bool foundLeading = false, foundTrailing = false;
        for (int tenths = 0; tenths < 20000 && !(foundLeading && foundTrailing); ++tenths) {
            const float t = float(tenths / 10.0);
            const QByteArray form = passcode(u"Anna", t, password);
            const bool leading = form.startsWith(' ');
            const bool trailing = form.endsWith(' ');
            if ((!leading || foundLeading) && (!trailing || foundTrailing))
                continue;
            foundLeading |= leading;
            foundTrailing |= trailing;
            Player anna("Anna", password);
            const SavedGame g = anna.save(dir.path(), 8, t).record;
            QVERIFY(trimBlanks(g.passwordBytes()) != QByteArrayView(form));
            Module m;
            m.password = password;
            QVERIFY2(jatko(g, u"Anna", m).ok(), qPrintable(QString::number(t)));
        }
        QVERIFY(foundLeading && foundTrailing);
    }

    void continuedGameSavedAgainKeepsItsTime()
    {
        QTemporaryDir dir;
        Player anna("Anna", "kissa");
        const SavedGame g = anna.save(dir.path(), 12, 300.5f).record;

        Module m;
        m.password = "kissa";
        const Continuation c = jatko(g, u"Anna", m);
        QVERIFY(c.ok());
        // Right after continuing the clock shows savedTime - 2; saving at once
        // lifts the time to baseTime.
        m.saveTime = saveTimeOf(c.savedTime - 2 + 0.3f);
        const TallResult again = Tall(dir.path(), u"Anna", m, c.baseTime, c.entries, savedAt(1));
        QCOMPARE(again.error, QString());
        QVERIFY(again.record.savedTime >= g.savedTime + 2);
        QCOMPARE(m.saveTime, again.record.savedTime);
    }

    // A record is continued whole or not at all: a time outside 0..10^7 s
    // or a position the board cannot hold makes it damaged, whatever the
    // password.
    void damagedRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("moves");   // the moves text before scrambling
        QTest::addColumn<float>("time");
        QTest::addColumn<bool>("sound");
        const QByteArray six = movesText(history(6));
        auto withLast = [&](const PositionCode& last) {
            return six + QByteArray(reinterpret_cast<const char*>(last.data()), 6);
        };
        QTest::newRow("sound") << six << 10.0f << true;
        QTest::newRow("no time at all") << six << 0.0f << true;
        QTest::newRow("longest time") << six << 1e7f << true;
        QTest::newRow("no moves at all") << QByteArray() << 10.0f << false;
        QTest::newRow("less than a position") << QByteArray("\x9C\xD5\x38", 3) << 10.0f << false;
        QTest::newRow("time that is no number") << six << std::numeric_limits<float>::quiet_NaN() << false;
        QTest::newRow("time below zero") << six << -0.1f << false;
        QTest::newRow("time past 10^7 s") << six << 1.0001e7f << false;
        QTest::newRow("infinite time") << six << std::numeric_limits<float>::infinity() << false;
        QTest::newRow("last position overlaps") << withLast(kOverlap) << 10.0f << false;
        QTest::newRow("last position off the board") << withLast(kOffTheBoard) << 10.0f << false;
        QTest::newRow("an earlier position overlaps") << withLast(kOverlap) + six.first(6) << 10.0f << false;
    }
    void damagedRecordsAreRefused()
    {
        QFETCH(QByteArray, moves);
        QFETCH(float, time);
        QFETCH(bool, sound);
        SavedGame g;
        g.name.fill(' ');
        g.savedTime = time;
        const QByteArray pw = padField(passcode(u"Anna", time, "kissa"), 6);
        std::copy(pw.begin(), pw.end(), g.passwordField.begin());
        const QByteArray field = padField(scrambled(moves), SavedGame::kMovesSize);
        std::copy(field.begin(), field.end(), g.movesField.begin());
        QCOMPARE(canBeContinued(g), sound);

        Module m;
        m.password = "kissa";
        const Continuation c = jatko(g, u"Anna", m);
        QCOMPARE(c.status, sound ? Continuation::Status::Ok : Continuation::Status::Damaged);
        if (sound) {
            QCOMPARE(c.moveCount, int(moves.size()) / 6 - 1);
        } else {
            QCOMPARE(c.message, QString("Tallennus on vioittunut, peliä ei voi jatkaa."));
            QVERIFY(c.entries.empty());
            QCOMPARE(c.moveCount, -1);
        }
        // Damage is told as such, not as a wrong password.
        m.password = "koira";
        QCOMPARE(jatko(g, u"Anna", m).status,
                 sound ? Continuation::Status::WrongPassword : Continuation::Status::Damaged);
    }

    void listEntries()
    {
        QTemporaryDir dir;
        const SavedGameList missing = listSavedGames(dir.path(), u"Anna");
        QVERIFY(missing.entries.empty());
        QCOMPARE(missing.message, QString("Tiedosto on tyhjä!"));
        QVERIFY(QFileInfo::exists(fixtures::path(dir.path(), "Vipa1.dat")));

        Player anna("Anna", "kissa");
        Player ville("Ville", "koira");
        anna.save(dir.path(), 57, 83.4f, 0, 0);
        ville.save(dir.path(), 8, 20.0f, 0, 1);
        anna.save(dir.path(), 120, 300.5f, 0, 2);

        const SavedGameList list = listSavedGames(dir.path(), u"Anna", fixtures::finnish());
        QCOMPARE(list.message, QString());
        QCOMPARE(list.entries.size(), std::size_t(2));
        QCOMPARE(list.entries[0].recordNumber, 1);
        QCOMPARE(list.entries[0].text, QString("5.3.2024 14.07.09   57   83.4 s"));
        QCOMPARE(list.entries[1].recordNumber, 3);
        QCOMPARE(list.entries[1].text, QString("5.3.2024 14.09.09   120   300.5 s"));

        QCOMPARE(listSavedGames(dir.path(), u"anna").message, QString("Ei tallennuksia!"));
        QVERIFY(listSavedGames(dir.path(), u"anna").entries.empty());

        const SavedGameRead read = readSavedGame(dir.path(), 3);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.record.savedTime, 300.5f);
        QVERIFY(readSavedGame(dir.path(), 4).error.startsWith(
            "Tallennettuja pelejä ei voitu lukea tiedostosta Vipa1.dat."));
        QVERIFY(!readSavedGame(dir.path(), 0).error.isEmpty());
    }

    // A record the game did not write, whose last position is cut short and
    // no position when filled up again with blanks, reads as it always did:
    // the incomplete last position is left out.
    void entryOfMovesCutShort()
    {
        SavedGame g;
        g.name.fill(' ');
        g.passwordField.fill(' ');
        g.savedTime = 12.0f;
        QByteArray text = movesText(history(6));
        text[41] = char(' ' ^ scrambleKey(41));   // scrambles to a blank
        QVERIFY(!board::positionPossible({156, 213, 56, 8, 179, std::uint8_t(text[41])}));
        const QByteArray field = padField(scrambled(text), SavedGame::kMovesSize);
        std::copy(field.begin(), field.end(), g.movesField.begin());
        QCOMPARE(g.storedMoveCount(), 5);
        QVERIFY(savedGameEntryText(g, fixtures::finnish()).endsWith("   5   12 s"));
        Module m;
        QVERIFY(jatko(g, u"", m).ok());
        QCOMPARE(m.scrambleBuf, movesText(history(5)));
    }

    // The reader fills a last position cut short by blanks up again: that is
    // only right while no whole position can scramble to six blanks, at any
    // of the places a position takes in the field.
    void noPositionScramblesToSixBlanks()
    {
        for (int j = 0; j < SavedGame::kMovesSize / 6; ++j) {
            PositionCode code;
            for (int k = 0; k < 6; ++k)
                code[k] = std::uint8_t(' ' ^ scrambleKey(6 * j + k));
            QVERIFY2(!board::positionPossible(code), qPrintable(QString::number(j)));
        }
    }

    // Random games from the game's own start, from every puzzle of the
    // ladder and from every start of the random pools, saved and continued:
    // the same history comes back, so the same start and the same puzzle.
    // Each start plays one game of 199 drags; its saves at two lengths drawn
    // from 6..199, at every length whose disguise begins or ends with a
    // blank, and (for the game's own start) at every length, through the file.
    void everySaveComesBackWhole()
    {
        const board::Puzzles puzzles;
        struct Start {
            board::Layout layout;
            std::optional<std::size_t> ladder;
        };
        std::vector<Start> starts{{board::Layout::design(), std::nullopt}};
        for (std::size_t k = 0; k < puzzles.ladder().size(); ++k)
            starts.push_back({puzzles.ladder()[k].layout(), k});
        for (board::Difficulty d : board::kDifficulties)
            for (const board::Puzzle& p : puzzles.candidates(board::dragBand(d)))
                starts.push_back({p.layout(), puzzles.ladderIndexOf(p.layout())});

        QTemporaryDir dir;
        board::DragMoves moves;
        std::mt19937 random(25);
        int leadingStarts = 0, trailing = 0, saves = 0;
        for (const Start& start : starts) {
            const std::vector<PositionCode> game = randomGame(moves, start.layout, 199, random);
            const QByteArray disguised = scrambled(movesText(game));
            const bool ownStart = !start.ladder && start.layout == board::Layout::design();
            leadingStarts += disguised[0] == ' ';
            for (int n = 6; n <= 199; ++n) {
                const bool begins = disguised[0] == ' ';
                const bool ends = disguised[6 * n + 5] == ' ';
                if (!ownStart && !begins && !ends && n != 6 + int(random() % 194) && n != 199)
                    continue;
                trailing += ends;
                ++saves;
                const std::span<const PositionCode> entries(game.data(), std::size_t(n) + 1);
                Module m;
                m.password = "kissa";
                m.saveTime = 30.0f + n;
                SavedGame g = savedGameRecord(u"Anna", m, 0, entries, savedAt());
                if (ownStart) {
                    const TallResult t = Tall(dir.path(), u"Anna", m, 0, entries, savedAt());
                    QCOMPARE(t.error, QString());
                    g = readSavedGame(dir.path(), t.recordNumber).record;
                }
                QCOMPARE(g.storedMoveCount(), n);
                Module reader;
                reader.password = "kissa";
                const Continuation c = jatko(g, u"Anna", reader);
                QVERIFY2(c.ok(), qPrintable(QStringLiteral("%1 moves").arg(n)));
                QCOMPARE(c.moveCount, n);
                QVERIFY(std::equal(c.entries.begin(), c.entries.end(), entries.begin(), entries.end()));
                QCOMPARE(layoutOf(c.entries.front()), start.layout);
                QCOMPARE(puzzles.ladderIndexOf(layoutOf(c.entries.front())), start.ladder);
            }
        }
        // The cases that lost games: every start of the pools whose first
        // code byte scrambles to a blank, and saves ending in blanks.
        QCOMPARE(leadingStarts, 36);
        QVERIFY(trailing > 0);
        QVERIFY(saves > 3 * int(starts.size()));
    }

    // A helped game's mark is kept beside the saves, by name and date of
    // saving, and goes with the game when a further save pushes it out.
    void helpMarksFollowTheirGames()
    {
        QTemporaryDir dir;
        const QString marks = fixtures::path(dir.path(), "Avut.json");
        Player anna("Anna", "kissa");
        Player ville("Ville", "koira");
        QCOMPARE(anna.save(dir.path(), 6, 10.0f, 0, 0).error, QString());
        QVERIFY(!QFileInfo::exists(marks));   // no help, no file
        QCOMPARE(anna.save(dir.path(), 7, 11.0f, 0, 1, true).error, QString());
        QCOMPARE(ville.save(dir.path(), 8, 12.0f, 0, 2, true).error, QString());
        const QByteArray json = fixtures::readFile(marks);
        QCOMPARE(json, "{\"helped\":[{\"name\":\"Anna\",\"saved\":" + QByteArray::number(toOleDate(savedAt(1)), 'g', QLocale::FloatingPointShortest)
                           + "},{\"name\":\"Ville\",\"saved\":" + QByteArray::number(toOleDate(savedAt(2)), 'g', QLocale::FloatingPointShortest)
                           + "}],\"version\":1}");
        auto helped = [&](qsizetype n) {
            const HelpedSave h = helpedSave(dir.path(), readSavedGame(dir.path(), n).record);
            if (!h.notice.isEmpty())
                qWarning() << h.notice;
            return h.helped;
        };
        QVERIFY(!helped(1));
        QVERIFY(helped(2));
        QVERIFY(helped(3));
        // The same name saved at another time is another game.
        SavedGame other = readSavedGame(dir.path(), 2).record;
        other.date += 1.0 / 86400;
        QVERIFY(!helpedSave(dir.path(), other).helped);

        // Anna's twelfth and thirteenth saves push her first two out, the
        // helped one with its mark; Ville's stays.
        for (int k = 0; k < 11; ++k)
            QCOMPARE(anna.save(dir.path(), 6, 20.0f + k, 0, 10 + k).error, QString());
        QCOMPARE(parseHelpMarks(fixtures::readFile(marks)).marks,
                 (std::set<HelpMark>{{"Ville", toOleDate(savedAt(2))}}));
        QVERIFY(helped(3));   // Ville's game stays in its slot
    }

    // The marks' reader takes every name the writer writes, that is every
    // name the login takes: up to 16 characters, tabs and no-break spaces
    // at either end too.  Another player's odd name spoils no one's marks.
    void marksOfEveryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Anna";
        QTest::newRow("no-break space first") << "\u00A0Anna";
        QTest::newRow("no-break space last") << "Anna\u00A0";
        QTest::newRow("tab first") << "\tAnna";
        QTest::newRow("tab last") << "Anna\t";
        QTest::newRow("blanks inside") << "Anna  Liisa";
        QTest::newRow("16 characters") << "Annastiina-Maria";
        QTest::newRow("16, a no-break space last") << "Annastiina Mari\u00A0";
        QTest::newRow("16, tabs at both ends") << "\tAnnastiina Mar\t";
    }
    void marksOfEveryName()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        Player odd(name, "kissa");
        Player ville("Ville", "koira");
        const TallResult first = odd.save(dir.path(), 6, 10.0f, 0, 0, true);
        QCOMPARE(first.error, QString());
        QCOMPARE(first.notice, QString());
        const TallResult second = ville.save(dir.path(), 7, 11.0f, 0, 1, true);
        QCOMPARE(second.notice, QString());
        const HelpMarks read = readHelpMarks(dir.path());
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.marks, (std::set<HelpMark>{helpMarkOf(first.record), helpMarkOf(second.record)}));
        for (const SavedGame& g : {first.record, second.record}) {
            const HelpedSave h = helpedSave(dir.path(), g);
            QCOMPARE(h.notice, QString());
            QVERIFY(h.helped);
        }
    }

    void damagedMarksFile_data()
    {
        QTest::addColumn<QByteArray>("content");   // empty: a folder in its place
        QTest::newRow("no JSON") << QByteArray("{\"helped\":[");
        QTest::newRow("a later version") << QByteArray("{\"helped\":[],\"version\":2}");
        QTest::newRow("a field more") << QByteArray("{\"helped\":[],\"version\":1,\"x\":0}");
        QTest::newRow("a mark without date") << QByteArray("{\"helped\":[{\"name\":\"Anna\"}],\"version\":1}");
        QTest::newRow("a name with a blank at its end")
            << QByteArray("{\"helped\":[{\"name\":\"Anna \",\"saved\":1}],\"version\":1}");
        QTest::newRow("a folder in its place") << QByteArray();
    }
    // Kept as it is and read as no marks; a helped game is not saved.
    void damagedMarksFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString marks = fixtures::path(dir.path(), "Avut.json");
        if (content.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir("Avut.json"));
        else
            fixtures::writeFile(marks, content);
        Player anna("Anna", "kissa");
        const TallResult plain = anna.save(dir.path(), 6, 10.0f);
        QCOMPARE(plain.error, QString());
        QVERIFY2(plain.notice.startsWith("Vihjeiden merkintöjä ei voitu lukea tiedostosta Avut.json.\n"),
                 qPrintable(plain.notice));
        QVERIFY(plain.notice.endsWith("\nTiedosto jätettiin ennalleen, eikä siitä lueta merkintöjä."));
        const HelpedSave h = helpedSave(dir.path(), plain.record);
        QVERIFY(!h.helped);
        QCOMPARE(h.notice, plain.notice);

        const TallResult helped = anna.save(dir.path(), 7, 11.0f, 0, 1, true);
        QVERIFY2(helped.error.startsWith("Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.\nPelissä käytettiin apua"),
                 qPrintable(helped.error));
        QCOMPARE(recordCount(dir.path()), 1);
        if (!content.isEmpty())
            QCOMPARE(fixtures::readFile(marks), content);
    }

    void emptyNameCanBeSaved()
    {
        QTemporaryDir dir;
        Player nobody("", "");
        const TallResult t = nobody.save(dir.path(), 6, 30.0f);
        QCOMPARE(t.error, QString());
        QCOMPARE(QByteArray(t.record.name.data(), 16), QByteArray(16, ' '));
        Module m;
        QVERIFY(jatko(t.record, u"", m).ok());
    }

    void failuresAreReported()
    {
        QTemporaryDir dir;
        const QString notAFolder = fixtures::path(dir.path(), "game");
        fixtures::writeFile(notAFolder, "x");
        Player anna("Anna", "kissa");
        const QString error = anna.save(notAFolder, 6, 10.0f).error;
        QVERIFY(error.startsWith("Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.\n"));
        QVERIFY(listSavedGames(notAFolder, u"Anna").message.startsWith("Tiedostoa Vipa1.dat ei voitu luoda."));

        // A full disk when appending: the file keeps its length.
        anna.save(dir.path(), 6, 10.0f);
        const QByteArray before = fixtures::readFile(fixtures::path(dir.path(), "Vipa1.dat"));
        {
            fixtures::DiskFullAt full(2000);
            QVERIFY(anna.save(dir.path(), 7, 11.0f).error.contains("Levy voi olla täynnä"));
        }
        QCOMPARE(fixtures::readFile(fixtures::path(dir.path(), "Vipa1.dat")), before);

        // ... and when the eleventh is followed by a twelfth: nothing moves,
        // and the oldest game, played with help, keeps its mark.
        Player bea("Bea", "kissa");
        QCOMPARE(bea.save(dir.path(), 6, 10.0f, 0, 0, true).error, QString());
        for (int k = 1; k < SavedGame::kMaxGames; ++k)
            bea.save(dir.path(), 6, 10.0f + k, 0, k);
        const SavedGame oldest = readSavedGame(dir.path(), 2).record;
        QVERIFY(helpedSave(dir.path(), oldest).helped);
        const QByteArray eleven = fixtures::readFile(fixtures::path(dir.path(), "Vipa1.dat"));
        {
            fixtures::DiskFullAt full(5000);
            QVERIFY(bea.save(dir.path(), 9, 99.0f, 0, 20).error.contains("Levy voi olla täynnä"));
        }
        QCOMPARE(fixtures::readFile(fixtures::path(dir.path(), "Vipa1.dat")), eleven);
        QVERIFY(helpedSave(dir.path(), oldest).helped);
        // Written, the twelfth takes the pushed-out game's mark with it.
        QCOMPARE(bea.save(dir.path(), 9, 99.0f, 0, 21).error, QString());
        QVERIFY(!helpedSave(dir.path(), oldest).helped);
        QVERIFY(readHelpMarks(dir.path()).marks.empty());
    }
};

QTEST_GUILESS_MAIN(TestSavedGames)
#include "tst_savedgames.moc"
