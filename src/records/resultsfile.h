#pragma once
// The results file Tulos.dat: a plain sequence of 50-byte results.
//
// Record n (n >= 1) starts at byte 50 (n - 1); a partial record at the end is
// ignored by readers and overwritten by the next result.  A missing file is
// created empty.  Every operation opens and closes the file itself, and a
// failure comes back as a message for the player, never silently.

#include <vector>

#include <QString>

#include "records/resultrecord.h"

namespace records {

struct ResultsRead {
    std::vector<ResultRecord> records;   // record n is records[n - 1]
    QString error;                       // empty when the file was read
};

ResultsRead readResults(const QString& dataDir);

// Appends the record after the last whole record.  Returns the message of a
// failure (the file then keeps its length), or an empty text.  `refused`,
// when given, is set when the file or its lock was refused as it stands (a
// link or anything but a regular file in its place): waiting mends nothing.
QString appendResult(const QString& dataDir, const ResultRecord& record, bool* refused = nullptr);

// The headline of a failed pruning.
QString pruneHeadline();

// Replaces the file by the given records minus record `removeIndex`
// (0-based), atomically: the new file is written in full beside the old one
// and then renamed into its place.  A failure leaves the old file as it was.
// The caller holds the file's lock (DataFileLock) from the read of the
// records on.
QString rewriteResultsWithout(const QString& dataDir, const std::vector<ResultRecord>& records,
                              qsizetype removeIndex);

}  // namespace records
