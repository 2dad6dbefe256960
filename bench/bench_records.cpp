// The records subsystem on large files: building the Top Ten and the own
// results from 100,000 results, the name scan over 100,000 saved games
// plus 100,000 results (it runs on every resize of the main window), and a
// player's puzzle bests from the results of 1,000 players with 30 layouts
// each (what the puzzle chooser reads when it opens), and how long the
// window waits when a puzzle is won, with 1,000 players who have each won
// every puzzle of the ladder (61).
//
// Each figure is the median of several runs with the files in the page
// cache, printed beside a plain read of the same file(s) and its bound.
// Lines starting with TABLE are rows for scripts/bench.  It never fails.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "records/codec.h"
#include "records/fileio.h"
#include "records/namescan.h"
#include "records/oledate.h"
#include "records/puzzleresultsfile.h"
#include "records/winwriter.h"
#include "records/resultlists.h"
#include "records/resultsfile.h"
#include "records/savedgame.h"
#include "records/scramble.h"
#include "benchdata.h"

using namespace records;

namespace {

constexpr int kRecords = 100000;
constexpr int kPlayers = 3000;
constexpr int kRuns = 15;
constexpr int kPuzzlePlayers = 1000;
constexpr int kPuzzleLayouts = 30;
constexpr int kLadderPuzzles = 61;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void makeResults(const QString& path)
{
    const double day0 = toOleDate(QDateTime(QDate(2023, 1, 1), QTime(12, 0)));
    QByteArray bytes(qsizetype(kRecords) * ResultRecord::kSize, Qt::Uninitialized);
    for (int i = 0; i < kRecords; ++i) {
        const std::uint32_t n = noise(std::uint32_t(i));
        const int moves = 80 + int(n % 400);
        const float seconds = float(600 + int((n >> 9) % 30000)) / 10.0f;
        makeResult(playerName(int(n >> 20) % kPlayers), moves, seconds, day0 + i * 0.01)
            .toBytes(bytes.data() + qsizetype(i) * ResultRecord::kSize);
    }
    writeFile(path, bytes);
}

void makeSavedGames(const QString& path)
{
    const double day0 = toOleDate(QDateTime(QDate(2023, 1, 1), QTime(12, 0)));
    QByteArray bytes(qsizetype(kRecords) * SavedGame::kSize, Qt::Uninitialized);
    const QByteArray moves = scrambled(QByteArray(600, 'x'));
    for (int i = 0; i < kRecords; ++i) {
        const std::uint32_t n = noise(std::uint32_t(i) + 7777);
        SavedGame g;
        const QString name = playerName(int(n >> 20) % kPlayers);
        const QByteArray field = toField(name, SavedGame::kNameSize);
        std::copy(field.begin(), field.end(), g.name.begin());
        g.date = day0 + i * 0.01;
        g.savedTime = float(n % 30000) / 10.0f;
        const QByteArray pw = padField(passcode(name, g.savedTime, "salasa"), SavedGame::kPasswordSize);
        std::copy(pw.begin(), pw.end(), g.passwordField.begin());
        const QByteArray mf = padField(moves, SavedGame::kMovesSize);
        std::copy(mf.begin(), mf.end(), g.movesField.begin());
        g.toBytes(bytes.data() + qsizetype(i) * SavedGame::kSize);
    }
    writeFile(path, bytes);
}

// Every player has won `layouts` layouts out of a few hundred, each a few times.
void makePuzzleResults(const QString& path, int layouts = kPuzzleLayouts)
{
    PuzzleResults results;
    const QDateTime day0(QDate(2023, 1, 1), QTime(12, 0));
    for (int p = 0; p < kPuzzlePlayers; ++p) {
        for (int l = 0; l < layouts; ++l) {
            const std::uint32_t n = noise(std::uint32_t(p * layouts + l));
            const LayoutKey layout = 0x10000000000ULL + (n % 400) * 0x9e3779b9ULL;
            for (int w = 0; w <= int(n >> 29); ++w)
                results.addWin(playerName(p), {layout, 5 + int((n >> 9) % 120) + w, float(n % 3000) / 10.0f + float(w),
                                               day0.addSecs(qint64(n % 500000) + w * 3600)});
        }
    }
    writeFile(path, toJson(results));
}

double medianMs(const std::function<void()>& work)
{
    std::vector<double> ms;
    work();   // warm-up: page cache, first allocations
    for (int r = 0; r < kRuns; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    return ms[ms.size() / 2];
}

qint64 plainRead(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().size();
}

void report(const char* figure, double game, double reference, double bound)
{
    const bool holds = game < bound;
    std::printf("%-36s %8.2f ms   plain read %7.2f ms   ratio %5.2f   bound < %.0f ms: %s\n", figure, game,
                reference, reference > 0 ? game / reference : 0.0, bound, holds ? "holds" : "does NOT hold");
    std::printf("TABLE\t%s\t%.2f ms\t%.2f ms\t%.2f\t< %.0f ms\t%s\n", figure, game, reference,
                reference > 0 ? game / reference : 0.0, bound, holds ? "yes" : "no");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::printf("no temporary folder: nothing measured\n");
        return 0;
    }
    const QString results = dataPath(dir.path(), kResultsFile);
    const QString saved = dataPath(dir.path(), kSavedGamesFile);
    makeResults(results);
    makeSavedGames(saved);
    std::printf("%d results of %d players (%.1f MB), %d saved games (%.1f MB)\n", kRecords, kPlayers,
                kRecords * 50 / 1e6, kRecords, kRecords * 1234.0 / 1e6);

    const QLocale locale(QLocale::Finnish, QLocale::Finland);
    const QString someone = playerName(1234);
    std::size_t sink = 0;

    const double readResultsMs = medianMs([&] { sink += plainRead(results); });
    const double topTenMs = medianMs([&] { sink += topTen(dir.path(), locale).rows.size(); });
    // The rows alone; the pruning that follows them rewrites the file and is
    // timed separately below.
    const double ownMs = medianMs([&] {
        sink += ownResultRows(readResults(dir.path()).records, someone, locale).rows.size();
    });
    const double bothReadMs = medianMs([&] { sink += plainRead(results) + plainRead(saved); });
    const double scanMs = medianMs([&] { sink += scanNames(dir.path()).names.size(); });

    report("Top Ten rows (100k results)", topTenMs, readResultsMs, 50);
    report("own results rows (100k results)", ownMs, readResultsMs, 50);
    report("name scan (2 x 100k records)", scanMs, bothReadMs, 30);

    const QString puzzles = dataPath(dir.path(), kPuzzleResultsFile);
    makePuzzleResults(puzzles);
    std::printf("puzzle results of %d players with %d layouts each (%.1f MB)\n", kPuzzlePlayers, kPuzzleLayouts,
                double(QFileInfo(puzzles).size()) / 1e6);
    const double readPuzzlesMs = medianMs([&] { sink += plainRead(puzzles); });
    const QString puzzler = playerName(567);
    const auto readBests = [&] {
        const PuzzleBestsRead read = readPuzzleBests(dir.path(), puzzler);
        sink += read.bests.size() + read.error.size();
    };
    const double bestsMs = medianMs(readBests);
    // For information: the processor time of one read, which a machine busy
    // with other work stretches less than the time on the clock.
    const std::clock_t c0 = std::clock();
    for (int r = 0; r < kRuns; ++r)
        readBests();
    const double bestsCpuMs = 1000.0 * double(std::clock() - c0) / CLOCKS_PER_SEC / kRuns;
    report("puzzle bests (1000 players x 30 layouts)", bestsMs, readPuzzlesMs, 50);
    std::printf("puzzle bests: %.2f ms of processor time a read\n", bestsCpuMs);
    const double recordMs = medianMs([&] {
        sink += recordPuzzleWin(dir.path(), puzzler, {0x2f, 20, 30.0f, QDateTime::currentDateTime()}).size();
    });
    std::printf("recording a won puzzle into that file (read, merge, rewrite): %.2f ms\n", recordMs);

    // The window's wait for a win: the win handed to the writer, which
    // reads, merges and rewrites the file on its own thread.  Each run
    // starts with the writer idle and no other copy holding the lock; the
    // reference is the whole recording, which the window once waited for.
    makePuzzleResults(puzzles, kLadderPuzzles);
    std::printf("puzzle results of %d players with %d puzzles each (%.1f MB)\n", kPuzzlePlayers, kLadderPuzzles,
                double(QFileInfo(puzzles).size()) / 1e6);
    const double ladderRecordMs = medianMs([&] {
        sink += recordPuzzleWin(dir.path(), puzzler, {0x2f, 20, 30.0f, QDateTime::currentDateTime()}).size();
    });
    {
        WinWriter writer;
        std::vector<double> waits;
        for (int r = 0; r <= kRuns; ++r) {
            writer.finish();
            const auto t0 = std::chrono::steady_clock::now();
            writer.record(dir.path(), puzzler, {0x2f, 20, 30.0f, QDateTime::currentDateTime()});
            const auto t1 = std::chrono::steady_clock::now();
            if (r > 0)   // the first starts the writer's thread
                waits.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        sink += writer.takeFailures().size();
        std::nth_element(waits.begin(), waits.begin() + waits.size() / 2, waits.end());
        std::printf("(reference column: the whole recording)\n");
        report("puzzle win: window's wait (1000 x 61)", waits[waits.size() / 2], ladderRecordMs, 16);
    }

    // For information: one showing of the own results that prunes the file.
    const auto t0 = std::chrono::steady_clock::now();
    const OwnResults pruned = ownResults(dir.path(), someone, locale);
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("own results with pruning (one showing, rewrites %.1f MB): %.2f ms%s\n", kRecords * 50 / 1e6,
                std::chrono::duration<double, std::milli>(t1 - t0).count(),
                pruned.error.isEmpty() ? "" : " (failed)");
    std::printf("(checksum %zu)\n", sink);
    return 0;
}
