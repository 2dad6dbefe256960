// Several copies of the game on one data folder: the locks beside the files,
// a folder of a class's group that every player of it can write, things
// planted in the folder, and a win that waits for its file.
//
// The stress test starts this program four times over as copies of the game
// (`tst_sharedfolder --copy K FOLDER`), each calling the records' own
// functions for players of its own: results, saves and puzzle wins, and the
// first copy also prunes a player's results through the own results list.
// Every third save is of a helped game, so its mark goes into the marks file
// under the same lock.
// Afterwards every write must be in the files, and every file must read.
//
// The class's test runs, as root, two forked children as two users of one
// group (numeric ids no account has), each writing through the records.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "records/filelock.h"
#include "records/helpmarks.h"
#include "records/fixtures.h"
#include "records/otherusers.h"
#include "records/puzzleresultsfile.h"
#include "records/resultlists.h"
#include "records/resultsfile.h"
#include "records/savedgame.h"
#include "records/sharedfolder.h"
#include "records/winwriter.h"
#include "records/oledate.h"
#include "records/resultrecord.h"

using namespace records;

namespace {

constexpr int kCopies = 4;
constexpr int kWrites = 200;         // of each kind, by each copy
constexpr int kResultPlayers = 4;    // per copy
constexpr int kSavePlayers = 20;     // per copy: ten saves each, none pushed out
constexpr int kPuzzleLayouts = 10;
const QString kPruned = QStringLiteral("Karsija");

QString resultPlayer(int copy, int i) { return QStringLiteral("R%1-%2").arg(copy).arg(i % kResultPlayers); }
QString savePlayer(int copy, int i) { return QStringLiteral("S%1-%2").arg(copy).arg(i % kSavePlayers); }
QString puzzlePlayer(int copy) { return QStringLiteral("W%1").arg(copy); }
int resultMoves(int i) { return 10 + i; }
// The pruned player's games: moves in a scrambled order, so each result
// has a score of its own and the lowest is not always the newest.
int prunedMoves(int i) { return 10 + (i * 37) % kWrites; }
constexpr float kResultTime = 100.0f;

// Every third save is of a game played with help: its mark goes into Avut.json.
bool helpedSaveAt(int i) { return i % 3 == 0; }

QDateTime when(int i) { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).addSecs(i); }

const std::vector<board::PositionCode> kSevenPositions(7, board::PositionCode{156, 213, 56, 8, 179, 3});

// A write that found the lock taken for 2 s is told; the player tries again.
// Anything else is a failure of the test.
bool tryWrite(const std::function<QString()>& write, int& retries)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString error = write();
        if (error.isEmpty())
            return true;
        if (!error.contains(QStringLiteral("Toinen pelin kopio"))) {
            qCritical("%s", qPrintable(error));
            return false;
        }
        ++retries;
    }
    qCritical("the lock stayed taken");
    return false;
}

// One copy of the game, writing into the folder.
int runCopy(int copy, const QString& dir)
{
    int retries = 0;
    for (int i = 0; i < kWrites; ++i) {
        const bool ok =
            tryWrite([&] {
                return appendResult(dir, makeResult(resultPlayer(copy, i), resultMoves(i), kResultTime,
                                                    toOleDate(when(i))));
            }, retries)
            && tryWrite([&] {
                   Module module;
                   module.password = "kissa";
                   module.saveTime = float(i);
                   return Tall(dir, savePlayer(copy, i), module, 0, kSevenPositions, when(i), helpedSaveAt(i))
                       .error;
               }, retries)
            && tryWrite([&] {
                   const PuzzleWin win{LayoutKey(1 + i % kPuzzleLayouts), 10 + i, 20.0f + i, when(i)};
                   return recordPuzzleWin(dir, puzzlePlayer(copy), win);
               }, retries)
            && (copy != 0
                || (tryWrite([&] {
                        return appendResult(dir, makeResult(kPruned, prunedMoves(i), kResultTime, toOleDate(when(i))));
                    }, retries)
                    && tryWrite([&] { return ownResults(dir, kPruned).error; }, retries)));
        if (!ok)
            return 1;
    }
    if (retries > 0)
        qInfo("copy %d waited out a taken lock %d times", copy, retries);
    return 0;
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

struct stat statOf(const QString& path)
{
    struct stat st {};
    ::lstat(native(path).constData(), &st);
    return st;
}

// What one player of a class writes into the class's folder: `count`
// results, saves of one game each (a twelfth and later push the oldest
// out, replacing Vipa1.dat; every third is helped, so Avut.json is
// replaced too) and puzzle wins.  Run in a forked child: a failure is
// printed, and the child's status says whether there was one (a lock the
// other player holds is waited out, as in the copies' test).
int classWrites(const QString& dir, const QString& player, int from, int count)
{
    int retries = 0;
    for (int i = from; i < from + count; ++i) {
        const bool ok =
            tryWrite([&] {
                return appendResult(dir, makeResult(player, resultMoves(i), kResultTime, toOleDate(when(i))));
            }, retries)
            && tryWrite([&] {
                   Module module;
                   module.password = "kissa";
                   module.saveTime = float(i);
                   return Tall(dir, player, module, 0, kSevenPositions, when(i), helpedSaveAt(i)).error;
               }, retries)
            && tryWrite([&] {
                   return recordPuzzleWin(dir, player, {LayoutKey(1 + i % kPuzzleLayouts), 10 + i, 20.0f + i, when(i)});
               }, retries);
        if (!ok)
            return 1;
    }
    return 0;
}

}  // namespace

class TestSharedFolder : public QObject {
    Q_OBJECT
private slots:
    // The class: two players, two users of one group, umask 022, in a 2775
    // folder of that group.  The first makes every file; the second writes
    // into each of them, and takes over a lock the first left behind; then
    // both write at once.  A lock an older copy made for its player only is
    // told as such, with its owner, and once mended it is taken over.
    // Every write is kept, and every file stays the group's.
    void twoUsersOfOneGroup()
    {
        const std::optional<fixtures::OtherUsers> users = fixtures::otherUsers();
        if (!users)
            QSKIP("needs root: two forked children take two unused user ids of one group (setgid, setuid)");
        QTemporaryDir root;
        QCOMPARE(::chmod(native(root.path()).constData(), 0755), 0);
        const QString dir = root.filePath("luokka");
        QVERIFY(QDir().mkdir(dir));
        QCOMPARE(::chown(native(dir).constData(), 0, users->group), 0);
        QCOMPARE(::chmod(native(dir).constData(), 02775), 0);
        const uid_t aino = users->first;
        const uid_t eino = users->second;
        const gid_t group = users->group;
        const QString results = fixtures::path(dir, "Tulos.dat");
        const QString saves = fixtures::path(dir, "Vipa1.dat");

        QCOMPARE(fixtures::runAs(aino, group, [&] { return classWrites(dir, "Aino", 0, 15); }), 0);
        // A copy that ended while it held the results' lock.
        QCOMPARE(fixtures::runAs(aino, group, [&] {
                     new DataFileLock(results, QStringLiteral("x"));   // never let go
                     return 0;
                 }),
                 0);
        QVERIFY(QFileInfo::exists(lockPathOf(results)));
        QCOMPARE(statOf(lockPathOf(results)).st_mode & 0060, mode_t(0060));
        QCOMPARE(fixtures::runAs(eino, group, [&] { return classWrites(dir, "Eino", 0, 15); }), 0);
        QVERIFY(!QFileInfo::exists(lockPathOf(results)));

        const pid_t first = fixtures::startAs(aino, group, [&] { return classWrites(dir, "Aino", 15, 15); });
        const pid_t second = fixtures::startAs(eino, group, [&] { return classWrites(dir, "Eino", 15, 15); });
        QCOMPARE(fixtures::waitFor(first), 0);
        QCOMPARE(fixtures::waitFor(second), 0);

        // An older copy's lock: made under the umask, for its player only.
        QCOMPARE(fixtures::runAs(aino, group, [&] {
                     (new QLockFile(lockPathOf(saves)))->tryLock(0);   // never let go
                     return 0;
                 }),
                 0);
        QCOMPARE(statOf(lockPathOf(saves)).st_mode & 0777, mode_t(0644));
        const QString notice = unsharedFilesNotice(dir);
        QVERIFY2(notice.contains(QStringLiteral(": Vipa1.dat.lock. ")), qPrintable(notice));
        const QString told = QStringLiteral("Lukkotiedosto Vipa1.dat.lock on jäänyt pelistä, joka ei ole enää "
                                            "käynnissä, mutta sitä ei voi poistaa, koska vain sen omistaja %1 voi "
                                            "kirjoittaa siihen.")
                                 .arg(aino);
        auto einoSaves = [&] {
            Module module;
            module.password = "kissa";
            module.saveTime = 99.0f;
            const QString error = Tall(dir, u"Eino", module, 0, kSevenPositions, when(99), helpedSaveAt(99)).error;
            if (!error.isEmpty())
                qInfo("%s", qPrintable(error));
            return error.isEmpty() ? 0 : error.contains(told) ? 2 : 1;
        };
        QCOMPARE(fixtures::runAs(eino, group, einoSaves), 2);
        // Its owner mends it with the command told at start.
        const QString command = notice.section(u'\n', -1);
        QCOMPARE(fixtures::runAs(aino, group, [&] { return std::system(command.toLocal8Bit().constData()); }), 0);
        QCOMPARE(unsharedFilesNotice(dir), QString());
        QCOMPARE(fixtures::runAs(eino, group, einoSaves), 0);

        // Every result, once each, valid.
        const ResultsRead read = readResults(dir);
        QCOMPARE(read.error, QString());
        std::map<QString, std::multiset<int>> moves;
        for (const ResultRecord& r : read.records) {
            QVERIFY(verify(r).valid());
            moves[fromCp1252(r.trimmedName())].insert(verify(r).moves);
        }
        std::multiset<int> thirty;
        for (int i = 0; i < 30; ++i)
            thirty.insert(resultMoves(i));
        QCOMPARE(moves["Aino"], thirty);
        QCOMPARE(moves["Eino"], thirty);
        // Each player's eleven newest games, each continued, each helped
        // one marked.
        for (const QString player : {"Aino", "Eino"}) {
            const SavedGameList list = listSavedGames(dir, player);
            QCOMPARE(list.entries.size(), std::size_t(SavedGame::kMaxGames));
            std::set<float> times;
            for (const SavedGameEntry& entry : list.entries) {
                const SavedGame game = readSavedGame(dir, entry.recordNumber).record;
                Module m;
                m.password = "kissa";
                QVERIFY(jatko(game, player, m).ok());
                times.insert(game.savedTime);
                const HelpedSave h = helpedSave(dir, game);
                QCOMPARE(h.notice, QString());
                QCOMPARE(h.helped, helpedSaveAt(int(game.savedTime)));
            }
            std::set<float> newest;
            for (int i = 30 - SavedGame::kMaxGames + (player == "Eino"); i < 30; ++i)
                newest.insert(float(i));
            if (player == "Eino")
                newest.insert(99.0f);
            QCOMPARE(times, newest);
        }
        // Every puzzle win counted.
        const PuzzleResultsRead puzzles = readPuzzleResults(dir);
        QCOMPARE(puzzles.error, QString());
        for (const QString player : {"Aino", "Eino"})
            for (const auto& [layout, best] : puzzles.results.bestsOf(player))
                QCOMPARE(best.wins, 30 / kPuzzleLayouts);
        // Every file the group's, for the group to write; no lock left.
        for (const char* name : {"Tulos.dat", "Vipa1.dat", "Avut.json", "Tehtavat.json"}) {
            const struct stat st = statOf(fixtures::path(dir, name));
            QVERIFY2(S_ISREG(st.st_mode), name);
            QCOMPARE(st.st_gid, group);
            QCOMPARE(st.st_mode & 0060, mode_t(0060));
            QVERIFY(!QFileInfo::exists(lockPathOf(fixtures::path(dir, name))));
        }
    }

    // One player in a folder of a group (setgid, 2775) with a umask that
    // keeps the group out: every file and lock the game makes there is the
    // group's, with group write, and a file made for its player only is
    // told with the command that mends it, quoted for the shell.
    void groupFolderStaysTheGroups()
    {
        QTemporaryDir root;
        const QString dir = root.filePath("luokan 7'b kansio");
        QVERIFY(QDir().mkdir(dir));
        QCOMPARE(::chmod(native(dir).constData(), 02775), 0);
        const gid_t group = statOf(dir).st_gid;
        const mode_t umaskBefore = ::umask(022);
        QCOMPARE(appendResult(dir, makeResult(u"Anna", 57, 83.4f, fixtures::dayAt())), QString());
        Module module;
        module.password = "kissa";
        QCOMPARE(Tall(dir, u"Anna", module, 0, kSevenPositions, when(0), true).error, QString());
        QCOMPARE(recordPuzzleWin(dir, u"Anna", {LayoutKey(3), 12, 30.0f, when(0)}), QString());
        {
            const DataFileLock held(fixtures::path(dir, "Tehtavat.json"), QStringLiteral("x"));
            QVERIFY(held.held());
            QCOMPARE(statOf(fixtures::path(dir, "Tehtavat.json.lock")).st_mode & 0060, mode_t(0060));
        }
        ::umask(umaskBefore);
        for (const char* name : {"Tulos.dat", "Vipa1.dat", "Avut.json", "Tehtavat.json"}) {
            const struct stat st = statOf(fixtures::path(dir, name));
            QCOMPARE(st.st_mode & 0060, mode_t(0060));
            QCOMPARE(st.st_gid, group);
        }
        QCOMPARE(unsharedFilesNotice(dir), QString());

        QCOMPARE(::chmod(native(fixtures::path(dir, "Tulos.dat")).constData(), 0644), 0);
        fixtures::writeFile(fixtures::path(dir, "Vipa1.dat.lock"), "4242\n");
        QCOMPARE(::chmod(native(fixtures::path(dir, "Vipa1.dat.lock")).constData(), 0600), 0);
        const QString notice = unsharedFilesNotice(dir);
        QVERIFY2(notice.startsWith(QStringLiteral("Kansio %1 on ryhmän ").arg(dir)), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("kirjoittaa vain niiden omistaja: Tulos.dat, Vipa1.dat.lock. ")),
                 qPrintable(notice));
        QVERIFY2(notice.endsWith(QStringLiteral("\nchmod g+rw %1 %2")
                                     .arg(shellQuoted(fixtures::path(dir, "Tulos.dat")),
                                          shellQuoted(fixtures::path(dir, "Vipa1.dat.lock")))),
                 qPrintable(notice));
        QCOMPARE(std::system(notice.section(u'\n', -1).toLocal8Bit().constData()), 0);
        QCOMPARE(unsharedFilesNotice(dir), QString());
        // A folder of no group's is no class's.
        QCOMPARE(::chmod(native(dir).constData(), 0755), 0);
        QCOMPARE(::chmod(native(fixtures::path(dir, "Tulos.dat")).constData(), 0644), 0);
        QCOMPARE(unsharedFilesNotice(dir), QString());
    }

    // What a classmate can plant in the folder in a data file's place, or a
    // lock's: a link to a file of the player's own.  It is never followed:
    // the target stays as it was (a missing one is not made), the link
    // stays, and the player is told, the message naming what was found.
    void plantedLinks_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("dangling");   // to a file that is not there
        QTest::addColumn<QString>("told");
        const QString link = QStringLiteral("%1 on linkki toiseen paikkaan.");
        const QString result = QStringLiteral("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.\n");
        const QString save = QStringLiteral("Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.\n");
        const QString marks = QStringLiteral("Vihjeiden merkintöjä ei voitu lukea tiedostosta Avut.json.\n");
        const QString puzzle = QStringLiteral("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.\n");
        QTest::newRow("Tulos.dat") << "Tulos.dat" << false << result + link.arg("Tulos.dat");
        QTest::newRow("Tulos.dat, to no file") << "Tulos.dat" << true << result + link.arg("Tulos.dat");
        QTest::newRow("Vipa1.dat") << "Vipa1.dat" << false << save + link.arg("Vipa1.dat");
        QTest::newRow("Avut.json") << "Avut.json" << false << marks + link.arg("Avut.json");
        QTest::newRow("Avut.json, to no file") << "Avut.json" << true << marks + link.arg("Avut.json");
        QTest::newRow("Tehtavat.json") << "Tehtavat.json" << false << puzzle + link.arg("Tehtavat.json");
        QTest::newRow("Tehtavat.json, to no file") << "Tehtavat.json" << true << puzzle + link.arg("Tehtavat.json");
        QTest::newRow("Tulos.dat.lock") << "Tulos.dat.lock" << false << result + link.arg("Tulos.dat.lock");
        QTest::newRow("Vipa1.dat.lock") << "Vipa1.dat.lock" << false << save + link.arg("Vipa1.dat.lock");
        QTest::newRow("Tehtavat.json.lock, to no file")
            << "Tehtavat.json.lock" << true << puzzle + link.arg("Tehtavat.json.lock");
    }

    void plantedLinks()
    {
        QFETCH(QString, planted);
        QFETCH(bool, dangling);
        QFETCH(QString, told);
        QTemporaryDir root;
        const QString dir = root.filePath("luokka");
        const QString home = root.filePath("koti");
        QVERIFY(QDir().mkdir(dir) && QDir().mkdir(home));
        const QString target = fixtures::path(home, ".bashrc");
        const QByteArray content = "alias ls='ls --color'\n";
        if (!dangling) {
            fixtures::writeFile(target, content);
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.setFileTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime));
        }
        const QString link = fixtures::path(dir, planted);
        QVERIFY(QFile::link(target, link));

        // Every write and read of the game's.
        QStringList said;
        said << appendResult(dir, makeResult(u"Anna", 57, 83.4f, fixtures::dayAt()));
        Module module;
        module.password = "kissa";
        const TallResult plain = Tall(dir, u"Anna", module, 0, kSevenPositions, when(0));
        const TallResult helped = Tall(dir, u"Anna", module, 0, kSevenPositions, when(1), true);
        said << plain.error << plain.notice << helped.error;
        bool refused = false;
        said << recordPuzzleWin(dir, u"Anna", {LayoutKey(3), 12, 30.0f, when(0)}, &refused);
        said << readResults(dir).error << listSavedGames(dir, u"Anna").message << readHelpMarks(dir).problem
             << readPuzzleResults(dir).error << ownResults(dir, u"Anna").error;
        const QString all = said.join(u'\n');
        QVERIFY2(all.contains(told), qPrintable(all));
        if (planted == QLatin1String("Tehtavat.json"))
            QVERIFY(refused);   // told at once, not kept for later

        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        if (dangling) {
            QVERIFY(!QFileInfo::exists(target));
        } else {
            QCOMPARE(fixtures::readFile(target), content);
            QCOMPARE(QFileInfo(target).lastModified(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
        }
        QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 dangling ? QStringList() : QStringList{".bashrc"});
    }

    // A win whose file cannot be written now is kept and tried again off the
    // caller's thread, the wins after it waiting behind it; the player hears
    // once, when it is written late or given up, or at the closing's last
    // try which win is lost.
    void winWaitsForItsFile_data()
    {
        QTest::addColumn<bool>("puzzle");
        // Then let go; 0: until the first is given up; -1: over the closing.
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("retryEveryMs");
        QTest::addColumn<int>("giveUpAfterMs");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("kept");     // wins in the file at the end
        const QString time = displayLocale().toString(when(0).time(), QLocale::ShortFormat);
        QTest::newRow("result, lock let go after 5 s")
            << false << 5000 << 5000 << 120000
            << "Voitto tallennettiin myöhässä tiedostoon Tulos.dat (Anna: siirtoja 57, aika 83.4 s, klo " + time
                   + ")."
            << 2;
        QTest::newRow("puzzle win, lock let go after 5 s")
            << true << 5000 << 1000 << 120000
            << "Voitto tallennettiin myöhässä tiedostoon Tehtavat.json (Anna: tehtävä, siirtoja 57, aika 83.4 s, "
               "klo " + time + ")."
            << 2;
        QTest::newRow("given up, the next written")
            << false << 0 << 300 << 2500
            << "Voittoa ei saatu tallennettua tiedostoon Tulos.dat, eikä sitä enää yritetä (Anna: siirtoja 57, "
               "aika 83.4 s, klo " + time + ").\nToinen pelin kopio käyttää tiedostoa Tulos.dat juuri nyt. Yritä "
               "hetken päästä uudelleen."
            << 1;
        QTest::newRow("lost at the closing")
            << false << -1 << 300 << 120000
            << "Voittoa ei saatu tallennettua tiedostoon Tulos.dat, ja se jää tallentamatta (Anna: siirtoja 57, "
               "aika 83.4 s, klo " + time + ").\nToinen pelin kopio käyttää tiedostoa Tulos.dat juuri nyt."
            << 0;
    }

    void winWaitsForItsFile()
    {
        QFETCH(bool, puzzle);
        QFETCH(int, heldMs);
        QFETCH(int, retryEveryMs);
        QFETCH(int, giveUpAfterMs);
        QFETCH(QString, told);
        QFETCH(int, kept);
        using std::chrono::milliseconds;
        QTemporaryDir dir;
        const QString file = fixtures::path(dir.path(), puzzle ? "Tehtavat.json" : "Tulos.dat");
        auto other = std::make_unique<QLockFile>(lockPathOf(file));
        QVERIFY(other->tryLock(0));
        const auto taken = std::chrono::steady_clock::now();

        WinWriter writer({milliseconds(retryEveryMs), milliseconds(giveUpAfterMs)});
        std::atomic<int> heard = 0;
        writer.onNews([&heard] { ++heard; });
        auto win = [&](int k) {
            if (puzzle)
                writer.record(dir.path(), "Anna", {LayoutKey(3 + k), 57 + k, 83.4f, when(k)});
            else
                writer.recordResult(dir.path(), "Anna", 57 + k, 83.4f, when(k));
        };
        win(0);
        writer.finish();   // tried, and kept
        QCOMPARE(writer.takeFailures(), QString());
        QCOMPARE(writer.takeNews(), QString());
        win(1);            // waits behind it
        auto written = [&] {
            return puzzle ? int(readPuzzleResults(dir.path()).results.bestsOf(u"Anna").size())
                          : int(readResults(dir.path()).records.size());
        };
        QCOMPARE(written(), 0);

        if (heldMs < 0) {
            const QString lost = writer.lastTry();
            QCOMPARE(lost.count(told.section(u'\n', 0, 0).section(u'(', 0, 0)), 2);
            QVERIFY2(lost.startsWith(told), qPrintable(lost));
            QCOMPARE(written(), kept);
            return;
        }
        QString news;
        if (heldMs > 0)
            std::this_thread::sleep_until(taken + milliseconds(heldMs));
        else   // the next is tried as soon as the first is given up
            QTRY_VERIFY_WITH_TIMEOUT(!(news += writer.takeNews()).isEmpty(), 15000);
        other.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!(news += writer.takeNews()).isEmpty(), 15000);
        writer.finish();
        QCOMPARE(news, told);   // once, and only for the win that waited
        QCOMPARE(writer.takeNews(), QString());
        QVERIFY(heard > 0);
        QCOMPARE(written(), kept);
        if (!puzzle) {
            // In the order of the wins.
            const std::vector<ResultRecord> records = readResults(dir.path()).records;
            QCOMPARE(verify(records.back()).moves, 58);
            if (kept == 2)
                QCOMPARE(verify(records.front()).moves, 57);
        }
    }

    // A lock another copy holds keeps a write out for 2 s, then the player
    // is told and nothing is written; a lock left behind on another machine
    // more than 30 s ago is taken over.
    void takenAndStaleLocks()
    {
        QTemporaryDir dir;
        const QString file = fixtures::path(dir.path(), "Tulos.dat");
        QLockFile other(lockPathOf(file));
        QVERIFY(other.tryLock(0));
        const QString error = appendResult(dir.path(), makeResult(u"Anna", 57, 83.4f, fixtures::dayAt()));
        QVERIFY2(error.startsWith("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.\nToinen pelin kopio käyttää "
                                  "tiedostoa Tulos.dat juuri nyt."),
                 qPrintable(error));
        QVERIFY(!QFileInfo::exists(file) || QFileInfo(file).size() == 0);
        other.unlock();

        // Left by a copy on another machine: only its age tells.
        auto leftBehind = [&](int secondsAgo) {
            fixtures::writeFile(lockPathOf(file), "4242\ntolvakokeilu\nluokan-kone-7\n");
            QFile lock(lockPathOf(file));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                     QFileDevice::FileModificationTime));
        };
        leftBehind(10);
        QVERIFY(!DataFileLock(file, "x", 100).held());
        leftBehind(40);
        QCOMPARE(appendResult(dir.path(), makeResult(u"Anna", 57, 83.4f, fixtures::dayAt())), QString());
        QCOMPARE(readResults(dir.path()).records.size(), std::size_t(1));
        QVERIFY(!QFileInfo::exists(lockPathOf(file)));
    }

    void fourCopiesAtOnce()
    {
        QTemporaryDir dir;
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int k = 0; k < kCopies; ++k) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            p->start(QCoreApplication::applicationFilePath(), {"--copy", QString::number(k), dir.path()});
            copies.push_back(std::move(p));
        }
        for (auto& p : copies) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }

        // Results: every one there once and valid; the pruned player kept
        // the ten best.
        const ResultsRead results = readResults(dir.path());
        QCOMPARE(results.error, QString());
        QCOMPARE(QFileInfo(fixtures::path(dir.path(), "Tulos.dat")).size() % ResultRecord::kSize, 0);
        std::map<QString, std::multiset<int>> moves;
        for (const ResultRecord& r : results.records) {
            const Verification v = verify(r);
            QVERIFY(v.valid());
            moves[fromCp1252(r.trimmedName())].insert(v.moves);
        }
        for (int k = 0; k < kCopies; ++k) {
            for (int p = 0; p < kResultPlayers; ++p) {
                std::multiset<int> expected;
                for (int i = p; i < kWrites; i += kResultPlayers)
                    expected.insert(resultMoves(i));
                QCOMPARE(moves[resultPlayer(k, p)], expected);
            }
        }
        std::multiset<int> tenBest;
        for (int m = 10; m < 20; ++m)
            tenBest.insert(m);
        QCOMPARE(moves[kPruned], tenBest);
        QCOMPARE(results.records.size(), std::size_t(kCopies * kWrites + 10));

        // Saves: each player's ten, every one continued.
        const QByteArray saved = fixtures::readFile(fixtures::path(dir.path(), "Vipa1.dat"));
        QCOMPARE(saved.size(), qsizetype(kCopies * kWrites * SavedGame::kSize));
        std::map<QString, std::set<float>> times;
        for (qsizetype n = 0; n < saved.size() / SavedGame::kSize; ++n) {
            const SavedGame g = SavedGame::fromBytes(saved.constData() + n * SavedGame::kSize);
            const QString name = fromCp1252(trimBlanks(g.nameBytes()));
            Module m;
            m.password = "kissa";
            const Continuation c = jatko(g, name, m);
            QVERIFY(c.ok());
            QCOMPARE(c.moveCount, 6);
            times[name].insert(g.savedTime);
            const HelpedSave h = helpedSave(dir.path(), g);
            QCOMPARE(h.notice, QString());
            QCOMPARE(h.helped, helpedSaveAt(int(g.savedTime)));
        }
        QCOMPARE(readHelpMarks(dir.path()).marks.size(), std::size_t(kCopies * ((kWrites + 2) / 3)));
        for (int k = 0; k < kCopies; ++k) {
            for (int p = 0; p < kSavePlayers; ++p) {
                std::set<float> expected;
                for (int i = p; i < kWrites; i += kSavePlayers)
                    expected.insert(float(i));
                QCOMPARE(times[savePlayer(k, p)], expected);
            }
        }

        // Puzzle wins: each counted.
        const PuzzleResultsRead puzzles = readPuzzleResults(dir.path());
        QCOMPARE(puzzles.error, QString());
        for (int k = 0; k < kCopies; ++k) {
            const PuzzleBests& bests = puzzles.results.bestsOf(puzzlePlayer(k));
            QCOMPARE(bests.size(), std::size_t(kPuzzleLayouts));
            for (const auto& [layout, best] : bests) {
                QCOMPARE(best.wins, kWrites / kPuzzleLayouts);
                QCOMPARE(best.moves, 10 + int(layout) - 1);
            }
        }

        // No copy left a lock behind.
        for (const char* file : {"Tulos.dat", "Vipa1.dat", "Tehtavat.json", "Avut.json"})
            QVERIFY(!QFileInfo::exists(lockPathOf(fixtures::path(dir.path(), file))));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--copy"))
        return runCopy(args[2].toInt(), args[3]);
    TestSharedFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharedfolder.moc"
