/*
 * Reads, appends to and rewrites the results file as a run of fixed-size result records. Each
 * operation opens the file itself and reports a failure as a player message, empty on success.
 * Appending holds the file lock across opening and writing. Pruning builds the complete new
 * content in memory and hands it to replaceFile.
 */
#include "records/resultsfile.h"


#include "records/fileio.h"
#include "records/filelock.h"
#include "records/words.h"

namespace records {

namespace {

QString resultsReadHeadline()
{
    return Words::tr("Tuloksia ei voitu lukea tiedostosta Tulos.dat.");
}

}  // namespace

QString pruneHeadline()
{
    return Words::tr("Tiedostoa Tulos.dat ei voitu karsia; se jäi ennalleen.");
}

ResultsRead readResults(const QString& dataDir)
{
    ResultsRead out;
    QFile f;
    out.error = openForReading(f, dataPath(dataDir, kResultsFile),
                               Words::tr("Tiedostoa Tulos.dat ei voitu luoda."), resultsReadHeadline());
    if (!out.error.isEmpty())
        return out;
    const RecordView view(f, ResultRecord::kSize);
    out.records.reserve(view.count());
    for (qint64 i = 0; i < view.count(); ++i)
        out.records.push_back(ResultRecord::fromBytes(view.record(i)));
    // The read error is tested only after the loop. A failed read therefore returns both the
    // records collected and the message.
    if (!view.ok())
        out.error = fileFailure(resultsReadHeadline(), f);
    return out;
}

QString appendResult(const QString& dataDir, const ResultRecord& record, bool* refused)
{
    const QString headline = Words::tr("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.");
    // An append reads where the file ends and writes there: a pruning or
    // another append meanwhile would lose one of the two.
    const DataFileLock lock(dataPath(dataDir, kResultsFile), headline);
    if (!lock.held()) {
        // refused is written only on failure and only when the caller passed it; on success it is
        // left untouched.
        if (refused)
            *refused = lock.refused();
        return lock.error();
    }
    QFile f;
    const DataFileOpen open = openDataFile(f, dataPath(dataDir, kResultsFile),
                                           QIODevice::ReadWrite | QIODevice::Unbuffered, Create::IfMissing, headline);
    if (!open.ok()) {
        if (refused)
            *refused = open.refused;
        return open.error;
    }
    return appendRecord(f, ResultRecord::kSize, record.toBytes(), headline);
}

QString rewriteResultsWithout(const QString& dataDir, const std::vector<ResultRecord>& records,
                              qsizetype removeIndex)
{
    const qsizetype n = qsizetype(records.size());
    // An index outside 0..n-1 removes nothing. For example, 5 records with index 2 give 4 records
    // (200 bytes), while index -1 or 5 keeps all 5 (250 bytes).
    const qsizetype kept = removeIndex >= 0 && removeIndex < n ? n - 1 : n;
    QByteArray bytes(kept * ResultRecord::kSize, Qt::Uninitialized);
    char* p = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == removeIndex)
            continue;
        records[i].toBytes(p);
        p += ResultRecord::kSize;
    }
    return replaceFile(dataPath(dataDir, kResultsFile), bytes, pruneHeadline());
}

}  // namespace records
