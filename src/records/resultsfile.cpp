#include "records/resultsfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "records/fileio.h"

namespace records {

namespace {

QString readHeadline()
{
    return QStringLiteral("Tuloksia ei voitu lukea tiedostosta Tulos.dat.");
}

}  // namespace

ResultsRead readResults(const QString& dataDir)
{
    ResultsRead out;
    const QString path = dataPath(dataDir, kResultsFile);
    out.error = createIfMissing(path, QStringLiteral("Tiedostoa Tulos.dat ei voitu luoda."));
    if (!out.error.isEmpty())
        return out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out.error = fileFailure(readHeadline(), f);
        return out;
    }
    const RecordView view(f, ResultRecord::kSize);
    out.records.reserve(view.count());
    for (qint64 i = 0; i < view.count(); ++i)
        out.records.push_back(ResultRecord::fromBytes(view.record(i)));
    if (!view.ok())
        out.error = fileFailure(readHeadline(), f);
    return out;
}

QString appendResult(const QString& dataDir, const ResultRecord& record)
{
    const QString headline = QStringLiteral("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.");
    QFile f(dataPath(dataDir, kResultsFile));
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fileFailure(headline, f);
    const qint64 length = f.size();
    const QByteArray bytes = record.toBytes();
    if (f.seek(length / ResultRecord::kSize * ResultRecord::kSize) && f.write(bytes) == bytes.size())
        return {};
    const QString error = writeFailure(headline, f);
    f.resize(length);   // no half record left behind
    return error;
}

QString rewriteResultsWithout(const QString& dataDir, const std::vector<ResultRecord>& records,
                              qsizetype removeIndex)
{
    const QString headline = QStringLiteral("Tiedostoa Tulos.dat ei voitu karsia; se jäi ennalleen.");
    const QString path = dataPath(dataDir, kResultsFile);
    const QFileInfo info(path);
    // Renaming would replace even a write-protected file: respect the protection.
    if (info.exists() && !info.isWritable())
        return headline + u'\n' + QStringLiteral("Tiedosto on kirjoitussuojattu.");
    QSaveFile out(path);
    // Unbuffered: a buffered QSaveFile can lose a short write at commit and
    // still rename the cut file into place.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileFailure(headline, out);
    const qsizetype n = qsizetype(records.size());
    const qsizetype kept = removeIndex >= 0 && removeIndex < n ? n - 1 : n;
    QByteArray bytes(kept * ResultRecord::kSize, Qt::Uninitialized);
    char* p = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == removeIndex)
            continue;
        records[i].toBytes(p);
        p += ResultRecord::kSize;
    }
    // An unfinished QSaveFile removes its temporary file and leaves the old one.
    if (out.write(bytes) != bytes.size() || !out.commit())
        return writeFailure(headline, out);
    return {};
}

}  // namespace records
