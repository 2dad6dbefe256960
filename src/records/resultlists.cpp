#include "records/resultlists.h"

#include <algorithm>
#include <array>

#include "records/codec.h"
#include "records/fileio.h"
#include "records/filelock.h"
#include "records/oledate.h"
#include "records/resultsfile.h"

namespace records {

namespace {

// The numbers of a verified result, each in its tab column.
template <class Row>
void fillNumbers(Row& row, const Verification& v)
{
    row.score = v.score;
    row.moves = v.moves;
    row.seconds = v.seconds;
    row.movesTab = v.moves >= 100 ? Row::kMovesTab - 1 : Row::kMovesTab;
    row.secondsTab = v.seconds >= 100.0f ? Row::kSecondsTab - 1 : Row::kSecondsTab;
}

}  // namespace

std::vector<qsizetype> scoreOrder(const std::vector<ResultRecord>& records)
{
    const qsizetype n = qsizetype(records.size());
    std::vector<qsizetype> order(records.size());
    // A file of a few results, as most are, is sorted in place: the table of
    // the counting sort below would cost more than the sort itself.
    constexpr qsizetype kCountingFrom = 4096;
    if (n < kCountingFrom) {
        for (qsizetype i = 0; i < n; ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return records[a].score > records[b].score; });
        return order;
    }
    // A counting sort over the 65536 possible scores: stable, and linear in
    // the size of the file.
    constexpr int kBuckets = 65536;
    auto bucket = [](const ResultRecord& r) { return 32767 - int(r.score); };   // best first
    std::vector<qsizetype> start(kBuckets + 1, 0);
    for (const ResultRecord& r : records)
        ++start[bucket(r) + 1];
    for (int b = 0; b < kBuckets; ++b)
        start[b + 1] += start[b];
    for (qsizetype i = 0; i < n; ++i)
        order[start[bucket(records[i])]++] = i;
    return order;
}

std::vector<TopTenRow> topTenRows(const std::vector<ResultRecord>& records, const QLocale& locale)
{
    constexpr int kRows = 10;
    std::vector<TopTenRow> rows;
    std::array<QByteArrayView, kRows> shown;
    for (const qsizetype i : scoreOrder(records)) {
        if (rows.size() == kRows)
            break;
        const ResultRecord& r = records[i];
        const QByteArrayView name = r.trimmedName();
        if (std::find(shown.begin(), shown.begin() + rows.size(), name) != shown.begin() + rows.size())
            continue;
        const Verification v = verify(r);
        if (!v.valid())
            continue;
        shown[rows.size()] = name;
        TopTenRow row;
        row.rank = int(rows.size()) + 1;
        row.name = fromCp1252(name);
        fillNumbers(row, v);
        row.date = shortDateTime(r.date, locale);
        row.oleDate = r.date;
        row.record = i + 1;
        rows.push_back(row);
    }
    return rows;
}

OwnResults ownResultRows(const std::vector<ResultRecord>& records, QStringView playerName,
                         const QLocale& locale)
{
    constexpr qsizetype kShown = 10;
    const QByteArray wanted = toCp1252(playerName);
    std::vector<ResultRecord> mine;
    std::vector<qsizetype> fileIndex;
    for (qsizetype i = 0; i < qsizetype(records.size()); ++i) {
        if (records[i].trimmedName() == wanted) {
            mine.push_back(records[i]);
            fileIndex.push_back(i);
        }
    }

    OwnResults out;
    out.count = qsizetype(mine.size());
    const std::vector<qsizetype> order = scoreOrder(mine);
    for (qsizetype k = 0; k < qMin(out.count, kShown); ++k) {
        const ResultRecord& r = mine[order[k]];
        const Verification v = verify(r);
        OwnRow row;
        row.record = fileIndex[order[k]] + 1;
        row.valid = v.valid();
        if (!row.valid) {
            row.message = v.message();
        } else {
            fillNumbers(row, v);
            row.date = generalDate(r.date, locale);
            row.oleDate = r.date;
        }
        out.rows.push_back(row);
    }
    if (out.count > kShown)
        out.pruneIndex = fileIndex[order.back()];
    return out;
}

TopTen topTen(const QString& dataDir, const QLocale& locale)
{
    ResultsRead read = readResults(dataDir);
    return {topTenRows(read.records, locale), read.error};
}

namespace {

// The pruning of the rows' file, read whole, when the rows ask for it.
OwnResults prune(const QString& dataDir, const ResultsRead& read, OwnResults out)
{
    if (!read.error.isEmpty()) {
        out.error = read.error;   // a file not read whole is not rewritten
        out.pruneIndex = -1;
        return out;
    }
    if (out.pruneIndex >= 0) {
        out.error = rewriteResultsWithout(dataDir, read.records, out.pruneIndex);
        if (!out.error.isEmpty())
            out.pruneIndex = -1;
    }
    return out;
}

}  // namespace

OwnResults ownResults(const QString& dataDir, QStringView playerName, const QLocale& locale)
{
    ResultsRead read = readResults(dataDir);
    OwnResults out = ownResultRows(read.records, playerName, locale);
    if (!read.error.isEmpty() || out.pruneIndex < 0)
        return prune(dataDir, read, std::move(out));
    // The pruning rewrites the whole file: it starts from the file as it is
    // while the lock is held, so a result another copy has added since the
    // first reading is kept.  The rows shown are those of that reading.
    const DataFileLock lock(dataPath(dataDir, kResultsFile), pruneHeadline());
    if (!lock.held()) {
        out.error = lock.error();
        out.pruneIndex = -1;
        return out;
    }
    read = readResults(dataDir);
    return prune(dataDir, read, ownResultRows(read.records, playerName, locale));
}

}  // namespace records
