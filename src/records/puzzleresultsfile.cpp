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
QString unreadable(const QString& headline, const QFileDevice& file)
{
    return fileFailure(headline, file) + u'\n'
         + Words::tr("Tiedosto jätettiin ennalleen, eikä tehtävien tuloksia tallenneta, "
                     "ennen kuin se voidaan lukea.");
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
PuzzleResultsParse load(const QString& dataDir, const QString& headline, const QString* onlyPlayer)
{
    PuzzleResultsParse out;
    QFile f(dataPath(dataDir, kPuzzleResultsFile));
    if (!f.open(QIODevice::ReadOnly)) {
        if (!notFound(f))
            out.problem = unreadable(headline, f);
        return out;
    }
    if (f.size() > kMaxPuzzleResultsBytes) {
        out.problem = damaged(headline, tooLargeProblem());
        return out;
    }
    // A byte more than the size, so that a file that grows meanwhile, or a
    // device that reads without end, is not taken for a whole one.
    const QByteArray bytes = f.read(f.size() + 1);
    if (f.error() != QFileDevice::NoError) {
        out.problem = unreadable(headline, f);
        return out;
    }
    out = parsePuzzleResults(bytes, onlyPlayer);
    if (!out.ok())
        out.problem = damaged(headline, out.problem);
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

QString recordPuzzleWin(const QString& dataDir, QStringView playerName, const PuzzleWin& win)
{
    const QString headline = puzzlesRecordHeadline();
    // Held from the reading to the replacing: a win another copy records
    // meanwhile would otherwise be written over.
    const DataFileLock lock(dataPath(dataDir, kPuzzleResultsFile), headline);
    if (!lock.held()) {
        // A file that does not read is told as such, as without the lock.
        const PuzzleResultsParse unlocked = load(dataDir, headline, nullptr);
        return unlocked.ok() ? lock.error() : unlocked.problem;
    }
    PuzzleResultsParse loaded = load(dataDir, headline, nullptr);
    if (!loaded.ok())
        return loaded.problem;
    if (!loaded.results.addWin(playerName, win))
        return headline + u'\n' + Words::tr("Tulos ei ole mahdollinen.");
    const QByteArray json = toJson(loaded.results);
    if (json.size() > kMaxPuzzleResultsBytes)
        return headline + u'\n' + Words::tr("Tiedosto kasvaisi liian suureksi.");
    return replaceFile(dataPath(dataDir, kPuzzleResultsFile), json, headline);
}

}  // namespace records
