#pragma once
// The Top Ten and the player's own results, as rows for the panel.
//
// Results are ordered by their stored score, highest first; equal scores keep
// the order of the file.  Only what is shown is verified.  The panel draws
// the rows (bands, colours, heads); the tab columns that depend on the width
// of a number come with each row.

#include <vector>

#include <QLocale>
#include <QString>

#include "records/oledate.h"
#include "records/resultrecord.h"

namespace records {

// Indices of the records, highest score first, equal scores in file order.
std::vector<qsizetype> scoreOrder(const std::vector<ResultRecord>& records);

// The tab columns of the numbers: a number of 100 moves or 100.0 seconds and
// more starts one column to the left of the column given here.
struct TopTenRow {
    static constexpr int kMovesTab = 24;
    static constexpr int kSecondsTab = 30;

    int rank = 0;          // 1..10
    QString name;          // the stored name without blanks at both ends
    int score = 0;         // P'
    int moves = 0;         // M'
    float seconds = 0;     // s'
    QString date;          // "dd.mm.yy  hh:mm"
    double oleDate = 0;    // the record's own date
    int movesTab = kMovesTab;       // 23 when M' >= 100
    int secondsTab = kSecondsTab;   // 29 when s' >= 100.0
    qsizetype record = 0;  // record number, 1-based
};

// The best valid result of each name, for the ten best names: the walk goes
// down the order, skips names already listed and records that fail the
// verification, and stops at ten rows.
std::vector<TopTenRow> topTenRows(const std::vector<ResultRecord>& records,
                                  const QLocale& locale = displayLocale());

struct OwnRow {
    static constexpr int kMovesTab = 15;
    static constexpr int kSecondsTab = 21;

    bool valid = false;
    QString message;       // for a failed record: the reason, two blanks first
    int score = 0;         // P'
    int moves = 0;         // M'
    float seconds = 0;     // s'
    QString date;          // the general date
    double oleDate = 0;    // the record's own date
    int movesTab = kMovesTab;       // 14 when M' >= 100
    int secondsTab = kSecondsTab;   // 20 when s' >= 100.0
    qsizetype record = 0;  // record number, 1-based
};

struct OwnResults {
    std::vector<OwnRow> rows;     // the best ten, highest first
    qsizetype count = 0;          // the player's results in the file
    // With more than ten results the lowest one (last in the order) goes:
    // its 0-based index in the file, or -1.  ownResults() leaves it set only
    // when the record has really been removed.
    qsizetype pruneIndex = -1;
    QString error;                // a failed read or prune, for the player
};

// The rows of the player whose stored name, blanks removed at both ends,
// equals playerName exactly.
OwnResults ownResultRows(const std::vector<ResultRecord>& records, QStringView playerName,
                         const QLocale& locale = displayLocale());

struct TopTen {
    std::vector<TopTenRow> rows;
    QString error;
};

// The Top Ten from the results file (created empty when missing).
TopTen topTen(const QString& dataDir, const QLocale& locale = displayLocale());

// The own results from the results file, and the pruning: a player with more
// than ten results loses the lowest one from the file.  The rows are those of
// the file as it was read, before the pruning.
OwnResults ownResults(const QString& dataDir, QStringView playerName,
                      const QLocale& locale = displayLocale());

}  // namespace records
