#pragma once
// What the two record files share: their names, opening and creating them,
// reading their whole records, and saying why an operation failed, in the
// game's language.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace records {

inline const QString kSavedGamesFile = QStringLiteral("Vipa1.dat");
inline const QString kResultsFile = QStringLiteral("Tulos.dat");

QString dataPath(const QString& dataDir, const QString& fileName);

// A write past the process's file-size limit (ulimit -f) then fails as a
// full disk does, with the player told why, instead of the system ending
// the program.  Called once at start.
void ignoreFileSizeSignal();

// The player's message for a failed file operation: the headline, then why.
// The why is worked out from the file and its folder, with the system's
// reason last, in the game's language, where it says more.
QString fileFailure(const QString& headline, const QFileDevice& file);
// The same after a write that did not write everything.
QString writeFailure(const QString& headline, const QFileDevice& file);

// Whether an open failed because there is no such file (or no such folder),
// rather than for a reason that may keep an existing file from being read.
bool notFound(const QFileDevice& file);

// A class may share the data folder, and every player can put anything in
// it.  So a data file is opened without following a link in its own place
// (the folder's path may be one), and is then checked to be a regular file
// before anything is read or written: a link, a folder, a pipe or a device
// where the file should be is refused with a message naming it and left as
// it is, and nothing outside the folder is read or written through it.  A
// file the game makes there is made for the folder's group (sharedfolder.h).
enum class Create { No, IfMissing };

struct DataFileOpen {
    QString error;          // the player's message; empty when the file is open
    bool missing = false;   // Create::No, and there is no such file (error says so too)
    bool refused = false;   // something else than a regular file stands in its place

    bool ok() const { return error.isEmpty(); }
};

// Opens `file` on the data file at `path`: ReadOnly, or ReadWrite (with
// Unbuffered if wanted); Create::IfMissing makes it, empty, when it is not
// there.  The headline begins the message of a failure.
DataFileOpen openDataFile(QFile& file, const QString& path, QIODevice::OpenMode mode, Create create,
                          const QString& headline);

// Why what stands at `path` is no regular file (a link, a folder, a pipe),
// naming it, for the player; empty for a regular file or nothing at all.
QString whyRefused(const QString& path);

// Creates the file, empty, when it does not exist.  Returns the message of
// a failure, or an empty text.
QString createIfMissing(const QString& path, const QString& headline);

// Whether a file can be made and removed in the folder: the message of a
// failure under the headline, or an empty text.  A folder that holds its
// files already may have been made read-only since.
QString tryFolder(const QString& dir, const QString& headline);

// Opens a record file for reading, creating it empty when it does not exist
// (what every reader of the two files does).  Returns the message of a
// failure, or an empty text.
QString openForReading(QFile& file, const QString& path, const QString& createHeadline,
                       const QString& readHeadline);

// Writes one record after the last whole record of a file open for writing,
// over a partial record at its end.  A failed write cuts the file back to its
// old length, so no half record is left; the message comes back, or an empty
// text.
QString appendRecord(QFile& file, int recordSize, const QByteArray& record, const QString& headline);

// Replaces the whole file atomically: the new content is written in full to
// a file of its own in the same folder and then renamed into the old one's
// place, so a failure leaves the old one as it was.  The new file keeps the
// old one's mode and group.  A write-protected file is not replaced, nor
// anything but a regular file (a link in its place is refused, never
// followed).  `refused`, when given, is set when the file was refused as it
// stands rather than for a failure that may pass.
QString replaceFile(const QString& path, const QByteArray& content, const QString& headline,
                    bool* refused = nullptr);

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
