#include "records/namescan.h"

#include <memory>
#include <string_view>
#include <unordered_set>

#include <QtEndian>

#include "records/codec.h"
#include "records/fileio.h"
#include "records/resultrecord.h"
#include "records/savedgame.h"
#include "records/words.h"

namespace records {

namespace {

// Both record layouts start with a 16-byte name and an 8-byte date.
constexpr int kScanNameSize = SavedGame::kNameSize;
constexpr int kScanDateAt = SavedGame::kDateAt;
static_assert(ResultRecord::kNameSize == kScanNameSize && ResultRecord::kDateAt == kScanDateAt);

// A name with a control character in it (a tab, an escape, a byte without
// a character of its own) is junk from a damaged or foreign file: no one
// typed it, and no one could pick it out of the list.
bool holdsControl(std::string_view name)
{
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return true;
    }
    return false;
}

}  // namespace

NameScan scanNames(const QString& dataDir)
{
    NameScan scan;
    struct Source {
        QString name;
        int recordSize;
    };
    const Source sources[] = {{kSavedGamesFile, SavedGame::kSize}, {kResultsFile, ResultRecord::kSize}};

    // Views into the mapped files, which stay open until the names are copied.
    QFile files[2];
    std::unordered_set<std::string_view> seen;
    std::vector<std::string_view> order;
    std::string_view latest;
    double latestDate = 0;

    std::unique_ptr<RecordView> views[2];
    for (int s = 0; s < 2; ++s) {
        const QString headline = Words::tr("Nimiä ei voitu lukea tiedostosta %1.").arg(sources[s].name);
        QFile& f = files[s];
        const QString error = openForReading(f, dataPath(dataDir, sources[s].name), headline, headline);
        if (!error.isEmpty()) {
            scan.error += (scan.error.isEmpty() ? QString() : QStringLiteral("\n\n")) + error;
            continue;
        }
        views[s] = std::make_unique<RecordView>(f, sources[s].recordSize);
        const RecordView& view = *views[s];
        for (qint64 i = 0; i < view.count(); ++i) {
            const char* r = view.record(i);
            const QByteArrayView trimmed = trimBlanks(QByteArrayView(r, kScanNameSize));
            const std::string_view name(trimmed.data(), size_t(trimmed.size()));
            if (holdsControl(name))
                continue;
            const double date = qFromLittleEndian<double>(r + kScanDateAt);
            if (date > latestDate) {
                latestDate = date;
                latest = name;
                scan.hasLatest = true;
            }
            if (!name.empty() && seen.insert(name).second)
                order.push_back(name);
        }
        if (!view.ok())
            scan.error += (scan.error.isEmpty() ? QString() : QStringLiteral("\n\n")) + fileFailure(headline, f);
    }

    scan.names.reserve(qsizetype(order.size()));
    for (const std::string_view name : order)
        scan.names.append(fromCp1252(QByteArrayView(name.data(), qsizetype(name.size()))));
    if (scan.hasLatest)
        scan.latestName = fromCp1252(QByteArrayView(latest.data(), qsizetype(latest.size())));
    return scan;
}

}  // namespace records
