// The name scan over both data files.
//
// Input: two bytes that say where the saved-games file ends, then the bytes
// of Vipa1.dat followed by those of Tulos.dat.
//
// The scan is compared with a plain reference: every whole record of both
// files, saved games first, gives its name without the blanks at both ends
// and its date; a record whose name holds a control character counts for
// nothing; each non-empty name is listed once, in the order first met, and
// the preselected name is that of the first record with the latest date after
// the zero date.

#include <algorithm>
#include <vector>

#include <QtEndian>

#include "harness.h"
#include "records/codec.h"
#include "records/fileio.h"
#include "records/namescan.h"
#include "records/resultrecord.h"
#include "records/savedgame.h"

namespace {

struct Expected {
    std::vector<QByteArray> names;
    bool hasLatest = false;
    QByteArray latest;
    double latestDate = 0;
};

// The bytes no one types into a name: C0 controls, DEL, and the five bytes
// without a character in Windows-1252 (which read back as C1 controls).
bool junk(const QByteArray& name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto b = std::uint8_t(c);
        return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    });
}

// Both layouts start with the 16-byte name and the 8-byte date.
void readRecords(Expected& e, const QByteArray& file, int recordSize)
{
    for (qsizetype at = 0; at + recordSize <= file.size(); at += recordSize) {
        const QByteArray name = records::trimBlanks(QByteArrayView(file).sliced(at, 16)).toByteArray();
        if (junk(name))
            continue;
        const double date = qFromLittleEndian<double>(file.constData() + at + 16);
        if (date > e.latestDate) {
            e.latestDate = date;
            e.latest = name;
            e.hasLatest = true;
        }
        if (!name.isEmpty() && std::find(e.names.begin(), e.names.end(), name) == e.names.end())
            e.names.push_back(name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint16_t split = in.word();
    const QByteArray both = in.rest();
    const QByteArray saved = both.first(split % (both.size() + 1));
    const QByteArray results = both.sliced(saved.size());
    fuzz::writeFile(fuzz::scratchPath(records::kSavedGamesFile), saved);
    fuzz::writeFile(fuzz::scratchPath(records::kResultsFile), results);

    Expected e;
    readRecords(e, saved, records::SavedGame::kSize);
    readRecords(e, results, records::ResultRecord::kSize);

    const records::NameScan scan = records::scanNames(fuzz::scratchDir());
    FUZZ_REQUIRE(scan.error.isEmpty());
    FUZZ_REQUIRE(scan.names.size() == qsizetype(e.names.size()));
    for (std::size_t k = 0; k < e.names.size(); ++k) {
        // Every byte comes back as the same byte: the codec loses nothing.
        FUZZ_REQUIRE(records::toCp1252(scan.names[qsizetype(k)]) == e.names[k]);
    }
    FUZZ_REQUIRE(scan.hasLatest == e.hasLatest);
    if (e.hasLatest)
        FUZZ_REQUIRE(records::toCp1252(scan.latestName) == e.latest);
    return 0;
}
