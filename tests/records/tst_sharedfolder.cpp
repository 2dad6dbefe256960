// Several copies of the game on one data folder: the locks beside the files.
//
// The stress test starts this program four times over as copies of the game
// (`tst_sharedfolder --copy K FOLDER`), each calling the records' own
// functions for players of its own: results, saves and puzzle wins, and the
// first copy also prunes a player's results through the own results list.
// Every third save is of a helped game, so its mark goes into the marks file
// under the same lock.
// Afterwards every write must be in the files, and every file must read.
#include <QtTest>

#include <map>
#include <set>

#include "records/filelock.h"
#include "records/helpmarks.h"
#include "records/fixtures.h"
#include "records/puzzleresultsfile.h"
#include "records/resultlists.h"
#include "records/resultsfile.h"
#include "records/savedgame.h"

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

}  // namespace

class TestSharedFolder : public QObject {
    Q_OBJECT
private slots:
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
