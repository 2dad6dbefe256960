#pragma once
// Small helpers shared by the records tests: data folders, fixed dates and
// locales, files written byte for byte, and a disk that fills up on demand.

#include <sys/resource.h>

#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include "records/codec.h"
#include "records/fileio.h"
#include "records/oledate.h"
#include "records/resultrecord.h"
#include "records/savedgame.h"

namespace fixtures {

inline QLocale finnish()
{
    return QLocale(QLocale::Finnish, QLocale::Finland);
}

// 5 March 2024 at 14:07:09 plus the given days: a date well away from any
// change of summer time.
inline double dayAt(double days = 0)
{
    return records::toOleDate(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))) + days;
}

inline QString path(const QString& dir, const QString& file)
{
    return QDir(dir).filePath(file);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray bytesOf(const std::vector<records::ResultRecord>& records)
{
    QByteArray out;
    for (const auto& r : records)
        out += r.toBytes();
    return out;
}

inline void writeResults(const QString& dir, const std::vector<records::ResultRecord>& records,
                         const QByteArray& tail = {})
{
    writeFile(path(dir, "Tulos.dat"), bytesOf(records) + tail);
}

// A result as the game writes it; the score follows from moves and seconds.
inline records::ResultRecord result(const QString& name, int moves, float seconds, double date = dayAt())
{
    return records::makeResult(name, moves, seconds, date);
}

// A saved-games record with just a name and a date (all the name scan reads).
inline QByteArray savedRecord(const QString& name, double date)
{
    records::SavedGame g;
    const QByteArray field = records::toField(name, records::SavedGame::kNameSize);
    std::copy(field.begin(), field.end(), g.name.begin());
    g.date = date;
    g.movesField.fill(' ');
    g.passwordField.fill(' ');
    return g.toBytes();
}

// While it lives, no file of this process may grow beyond `bytes`: writes past
// it fail as on a full disk, even for root.  The signal such a write raises is
// ignored as the game ignores it, by the game's own start-up call.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes)
    {
        records::ignoreFileSizeSignal();
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFullAt() { setrlimit(RLIMIT_FSIZE, &old_); }
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit old_{};
};

}  // namespace fixtures
