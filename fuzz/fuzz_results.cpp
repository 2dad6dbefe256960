// The results file on its way to the two lists and the pruning, and the
// writer of a won game's result.
//
// Input: the player's name (a length byte 0..16, then the bytes), a won game
// to record (moves and tenths of a second, two bytes each), then the whole
// file Tulos.dat.
//
// Both lists are compared with a plain reference built here: sort by score,
// highest first, ties in file order; the Top Ten walks that order, skipping
// names already listed and records that fail the verification, up to ten
// rows; the own list is the player's best ten, and a player with more than
// ten results loses the lowest one from the file.

#include <algorithm>
#include <utility>
#include <vector>

#include <QLocale>

#include "harness.h"
#include "records/codec.h"
#include "records/fileio.h"
#include "records/resultlists.h"
#include "records/resultsfile.h"
#include "records/scoring.h"

namespace {

using records::ResultRecord;

// Indices of the records in list order, by a plain sort on (-score, index).
std::vector<qsizetype> referenceOrder(const std::vector<ResultRecord>& rs, const std::vector<qsizetype>& which)
{
    std::vector<std::pair<int, qsizetype>> keyed;
    for (const qsizetype i : which)
        keyed.push_back({-int(rs[i].score), i});
    std::sort(keyed.begin(), keyed.end());
    std::vector<qsizetype> out;
    for (const auto& k : keyed)
        out.push_back(k.second);
    return out;
}

void checkTopTen(const std::vector<ResultRecord>& rs)
{
    std::vector<qsizetype> all(rs.size());
    for (qsizetype i = 0; i < qsizetype(rs.size()); ++i)
        all[i] = i;
    std::vector<qsizetype> expected;
    std::vector<QByteArrayView> shown;
    for (const qsizetype i : referenceOrder(rs, all)) {
        if (expected.size() == 10)
            break;
        const QByteArrayView name = records::trimBlanks(rs[i].nameBytes());
        if (std::find(shown.begin(), shown.end(), name) != shown.end() || !records::verify(rs[i]).valid())
            continue;
        shown.push_back(name);
        expected.push_back(i + 1);
    }

    const std::vector<records::TopTenRow> rows = records::topTenRows(rs, QLocale::c());
    FUZZ_REQUIRE(rows.size() == expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const records::TopTenRow& row = rows[k];
        FUZZ_REQUIRE(row.rank == int(k) + 1 && row.record == expected[k]);
        FUZZ_REQUIRE(k == 0 || rows[k - 1].score >= row.score);
        FUZZ_REQUIRE(row.score == rs[row.record - 1].score);
        FUZZ_REQUIRE(records::toCp1252(row.name) == shown[k]);
    }
}

// Returns the 0-based index of the record pruning must remove, or -1.
qsizetype checkOwnList(const std::vector<ResultRecord>& rs, const QByteArray& name)
{
    std::vector<qsizetype> mine;
    for (qsizetype i = 0; i < qsizetype(rs.size()); ++i)
        if (records::trimBlanks(rs[i].nameBytes()) == name)
            mine.push_back(i);
    const std::vector<qsizetype> order = referenceOrder(rs, mine);

    const records::OwnResults own = records::ownResultRows(rs, records::fromCp1252(name), QLocale::c());
    FUZZ_REQUIRE(own.count == qsizetype(mine.size()));
    FUZZ_REQUIRE(own.rows.size() == std::min<std::size_t>(order.size(), 10));
    for (std::size_t k = 0; k < own.rows.size(); ++k) {
        const records::Verification v = records::verify(rs[order[k]]);
        FUZZ_REQUIRE(own.rows[k].record == order[k] + 1);
        FUZZ_REQUIRE(own.rows[k].valid == v.valid() && own.rows[k].message == v.message());
    }
    const qsizetype prune = order.size() > 10 ? order.back() : -1;
    FUZZ_REQUIRE(own.pruneIndex == prune);
    return prune;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const QByteArray name = in.bytes(in.byte() % (ResultRecord::kNameSize + 1));
    const int moves = in.word() % (1000 + 1);
    const float seconds = float(in.word()) / 10.0f;
    const QByteArray file = in.rest();

    std::vector<ResultRecord> rs;
    for (qsizetype at = 0; at + ResultRecord::kSize <= file.size(); at += ResultRecord::kSize) {
        rs.push_back(ResultRecord::fromBytes(file.constData() + at));
        FUZZ_REQUIRE(rs.back().toBytes() == QByteArrayView(file).sliced(at, ResultRecord::kSize));
    }
    checkTopTen(rs);
    const qsizetype prune = checkOwnList(rs, name);

    // The pruning on the file: exactly that record goes, nothing else
    // changes; a file with nothing to prune is left as it was.
    const QString path = fuzz::scratchPath(records::kResultsFile);
    fuzz::writeFile(path, file);
    const records::OwnResults own = records::ownResults(fuzz::scratchDir(), records::fromCp1252(name), QLocale::c());
    FUZZ_REQUIRE(own.error.isEmpty() && own.pruneIndex == prune);
    QByteArray expected = file;
    if (prune >= 0) {
        expected.truncate(qsizetype(rs.size()) * ResultRecord::kSize);
        expected.remove(prune * ResultRecord::kSize, ResultRecord::kSize);
    }
    const QByteArray after = fuzz::readFile(path);
    FUZZ_REQUIRE(after == expected);

    // A result the game writes verifies with its own moves and score, and
    // lands after the last whole record.
    const ResultRecord won = records::makeResult(records::fromCp1252(name), moves, seconds, 45356.5);
    const records::Verification v = records::verify(won);
    const records::Score score = records::scoreGame(moves, seconds);
    FUZZ_REQUIRE(v.valid() && v.moves == moves && v.score == score.points && won.score == score.points);
    FUZZ_REQUIRE(records::appendResult(fuzz::scratchDir(), won).isEmpty());
    const records::ResultsRead read = records::readResults(fuzz::scratchDir());
    FUZZ_REQUIRE(read.error.isEmpty());
    FUZZ_REQUIRE(qsizetype(read.records.size()) == after.size() / ResultRecord::kSize + 1);
    FUZZ_REQUIRE(read.records.back().toBytes() == won.toBytes());
    return 0;
}
