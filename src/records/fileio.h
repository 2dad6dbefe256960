#pragma once
// What the two record files share: their names, opening and creating them,
// reading their whole records, and saying in Finnish why an operation failed.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace records {

inline const QString kSavedGamesFile = QStringLiteral("Vipa1.dat");
inline const QString kResultsFile = QStringLiteral("Tulos.dat");

QString dataPath(const QString& dataDir, const QString& fileName);

// The player's message for a failed file operation: the headline, then why.
// The why is worked out from the file and its folder, with the system's own
// words last for anything that is not plain.
QString fileFailure(const QString& headline, const QFileDevice& file);
// The same after a write that did not write everything.
QString writeFailure(const QString& headline, const QFileDevice& file);

// Creates the file, empty, when it does not exist.  Returns the message of
// a failure, or an empty text.
QString createIfMissing(const QString& path, const QString& headline);

// The whole records of a file opened for reading, without a partial record
// at its end.  The file is mapped when it can be, so a large file costs no
// copy; the bytes stay valid while the view and the file live.
class RecordView {
public:
    RecordView(QFile& file, int recordSize);
    ~RecordView();
    RecordView(const RecordView&) = delete;
    RecordView& operator=(const RecordView&) = delete;

    bool ok() const { return ok_; }
    qint64 count() const { return count_; }
    const char* record(qint64 index) const { return data_ + index * size_; }

private:
    QFile& file_;
    int size_;
    qint64 count_ = 0;
    const char* data_ = nullptr;
    uchar* mapped_ = nullptr;
    QByteArray copy_;
    bool ok_ = true;
};

}  // namespace records
