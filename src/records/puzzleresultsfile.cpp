#include "records/puzzleresultsfile.h"

#include <QFile>

#include "records/fileio.h"
#include "records/filelock.h"
#include "records/words.h"

namespace records {

namespace {

QString puzzlesReadHeadline()
{
    return Words::tr("Tehtävien tuloksia ei voitu lukea tiedostosta Tehtavat.json.");
}

QString puzzlesRecordHeadline()
{
    return Words::tr("Tehtävän tulosta ei voitu tallentaa tiedostoon Tehtavat.json.");
}

// A file that could not be read is left as it is, and so are the results
// in it: nothing is recorded until it reads again.
QString keptUntilRead()
{
    return Words::tr("Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, "
                     "ennen kuin se voidaan lukea.");
}

QString unreadable(const QString& headline, const QFileDevice& file)
{
    return fileFailure(headline, file) + u'\n' + keptUntilRead();
}

// The same for a file that holds something else than the game wrote.
QString damaged(const QString& headline, const QString& problem)
{
    return headline + u'\n' + problem + u'\n'
         + Words::tr("Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, "
                     "ennen kuin se on korjattu.");
}

// The file as it stands, checked whole: the results (only onlyPlayer's when
// set), or in `problem` the player's message under the given headline.
// `refused` is set for a file that is not read as it stands (not a regular
// file, or not the game's), which only mending it by hand changes.
PuzzleResultsParse load(const QString& dataDir, const QString& headline, const QString* onlyPlayer,
                        bool* refused = nullptr)
{
    PuzzleResultsParse out;
    QFile f;
    if (const DataFileOpen open = openDataFile(f, dataPath(dataDir, kPuzzleResultsFile), QIODevice::ReadOnly,
                                               Create::No, headline);
        !open.ok()) {
        if (!open.missing)
            out.problem = open.error + u'\n' + keptUntilRead();
        if (refused)
            *refused = open.refused;
        return out;
    }
    if (refused)
        *refused = true;   // until it reads
    if (f.size() > kMaxPuzzleResultsBytes) {
        out.problem = damaged(headline, tooLargeProblem());
        return out;
    }
    // A byte more than the size, so that a file that grows meanwhile, or a
    // device that reads without end, is not taken for a whole one.
    const QByteArray bytes = f.read(f.size() + 1);
    if (f.error() != QFileDevice::NoError) {
        out.problem = unreadable(headline, f);
        if (refused)
            *refused = false;
        return out;
    }
    out = parsePuzzleResults(bytes, onlyPlayer);
    if (!out.ok())
        out.problem = damaged(headline, out.problem);
    else if (refused)
        *refused = false;
    return out;
}

}  // namespace

PuzzleResultsRead readPuzzleResults(const QString& dataDir)
{
    PuzzleResultsParse loaded = load(dataDir, puzzlesReadHeadline(), nullptr);
    return {std::move(loaded.results), std::move(loaded.problem)};
}

PuzzleBestsRead readPuzzleBests(const QString& dataDir, QStringView playerName)
{
    const QString key = puzzlePlayerKey(playerName);
    PuzzleResultsParse loaded = load(dataDir, puzzlesReadHeadline(), &key);
    PuzzleBestsRead out;
    out.error = std::move(loaded.problem);
    const auto mine = loaded.results.players.find(key);
    if (mine != loaded.results.players.end())
        out.bests = std::move(mine->second);
    return out;
}

QString recordPuzzleWin(const QString& dataDir, QStringView playerName, const PuzzleWin& win, bool* refused)
{
    bool notTaken = false;
    if (!refused)
        refused = &notTaken;
    *refused = false;
    const QString headline = puzzlesRecordHeadline();
    // Held from the reading to the replacing: a win another copy records
    // meanwhile would otherwise be written over.
    const DataFileLock lock(dataPath(dataDir, kPuzzleResultsFile), headline);
    if (!lock.held()) {
        // A file that does not read is told as such, as without the lock.
        const PuzzleResultsParse unlocked = load(dataDir, headline, nullptr, refused);
        if (unlocked.ok()) {
            *refused = lock.refused();
            return lock.error();
        }
        return unlocked.problem;
    }
    PuzzleResultsParse loaded = load(dataDir, headline, nullptr, refused);
    if (!loaded.ok())
        return loaded.problem;
    *refused = true;
    if (!loaded.results.addWin(playerName, win))
        return headline + u'\n' + Words::tr("Tulos ei ole mahdollinen.");
    const QByteArray json = toJson(loaded.results);
    if (json.size() > kMaxPuzzleResultsBytes)
        return headline + u'\n' + Words::tr("Tiedosto kasvaisi liian suureksi.");
    *refused = false;
    return replaceFile(dataPath(dataDir, kPuzzleResultsFile), json, headline, refused);
}

}  // namespace records
