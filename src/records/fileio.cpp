#include "records/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include <csignal>

#include "records/sharedfolder.h"
#include "records/words.h"

namespace records {

namespace {

struct Reason {
    int code;
    const char* text;
};
constexpr Reason kReasons[] = {
    {EACCES, QT_TRANSLATE_NOOP("records", "Ei käyttöoikeutta.")},
    {EPERM, QT_TRANSLATE_NOOP("records", "Toiminto ei ole sallittu.")},
    {EROFS, QT_TRANSLATE_NOOP("records", "Levy on vain luettavissa.")},
    {ENOSPC, QT_TRANSLATE_NOOP("records", "Levy on täynnä.")},
    {EDQUOT, QT_TRANSLATE_NOOP("records", "Levytilan kiintiö on täynnä.")},
    {EFBIG, QT_TRANSLATE_NOOP("records", "Tiedosto kasvaisi liian suureksi.")},
    {ENOENT, QT_TRANSLATE_NOOP("records", "Tiedostoa tai kansiota ei ole.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("records", "Polussa on tiedosto kansion paikalla.")},
    {EISDIR, QT_TRANSLATE_NOOP("records", "Tiedoston paikalla on kansio.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("records", "Tiedoston nimi on liian pitkä.")},
    {ELOOP, QT_TRANSLATE_NOOP("records", "Liian monta symbolista linkkiä.")},
    {EMFILE, QT_TRANSLATE_NOOP("records", "Liian monta tiedostoa auki.")},
    {ENFILE, QT_TRANSLATE_NOOP("records", "Liian monta tiedostoa auki.")},
    {EBUSY, QT_TRANSLATE_NOOP("records", "Tiedosto on varattu.")},
    {ETXTBSY, QT_TRANSLATE_NOOP("records", "Tiedosto on varattu.")},
    {EIO, QT_TRANSLATE_NOOP("records", "Levyn luku- tai kirjoitusvirhe.")},
};

// The system's reason for a failed operation, in the game's language; empty
// for a reason not in the table.
QString reasonOf(int code)
{
    for (const Reason& r : kReasons) {
        if (r.code == code)
            return Words::tr(r.text);
    }
    return {};
}

// The system's reason Qt kept for a file.  Qt hands it over only as the
// system's own words (English in most processes), so those words are
// matched against the system's words for each reason the game knows.
int codeOf(const QFileDevice& file)
{
    if (file.error() == QFileDevice::NoError)
        return 0;
    const QString said = file.errorString();
    if (said.isEmpty())
        return 0;
    for (const Reason& r : kReasons) {
        if (said == qt_error_string(r.code))
            return r.code;
    }
    return 0;
}

// Why a file could not be opened or made, worked out from the file and its
// folder.
QString whyNotOpened(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return Words::tr("Kansiota %1 ei ole.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return Words::tr("%1 ei ole kansio.").arg(QDir::toNativeSeparators(folder.filePath()));
    if (info.isDir())
        return Words::tr("Tiedoston paikalla on kansio.");
    if (info.exists() && !info.isWritable())
        return Words::tr("Tiedosto on kirjoitussuojattu.");
    if (!info.exists() && !folder.isWritable())
        return Words::tr("Kansioon ei voi kirjoittaa.");
    return Words::tr("Tiedostoa ei voitu avata.");
}

QString writeWhy()
{
    return Words::tr("Levy voi olla täynnä, tai kirjoitus jäi kesken.");
}

QString replaceWhy()
{
    return Words::tr("Uutta tiedostoa ei voitu panna vanhan tilalle; vanha jäi ennalleen.");
}

// The headline, why, and the system's reason where it says more.
QString withReason(const QString& headline, const QString& why, int code)
{
    QString text = headline + u'\n' + why;
    const QString reason = reasonOf(code);
    if (!reason.isEmpty() && reason != why)
        text += QStringLiteral("\n(%1)").arg(reason);
    return text;
}

// A file that stands in a data file's place and is not one, named: the
// game leaves it as it is.
QString notARegularFile(const QString& path, const struct stat& st)
{
    const QString name = QFileInfo(path).fileName();
    if (S_ISLNK(st.st_mode))
        return Words::tr("%1 on linkki toiseen paikkaan. Peli ei lue eikä kirjoita linkin kautta, "
                         "joten se jätettiin ennalleen.")
            .arg(name);
    if (S_ISDIR(st.st_mode))
        return Words::tr("Tiedoston paikalla on kansio.");
    return Words::tr("%1 ei ole tavallinen tiedosto, joten peli jätti sen ennalleen.").arg(name);
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

}  // namespace

QString dataPath(const QString& dataDir, const QString& fileName)
{
    return QDir(dataDir).filePath(fileName);
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

QString fileFailure(const QString& headline, const QFileDevice& file)
{
    QString why;
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        why = whyNotOpened(file.fileName());
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:  // what a write to a full disk reports
    case QFileDevice::ResizeError:
        why = writeWhy();
        break;
    case QFileDevice::ReadError:
        why = Words::tr("Tiedostoa ei voitu lukea.");
        break;
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
        why = replaceWhy();
        break;
    default:
        why = Words::tr("Tiedoston käsittely epäonnistui.");
        break;
    }
    return withReason(headline, why, codeOf(file));
}

QString writeFailure(const QString& headline, const QFileDevice& file)
{
    // A short write may come back without an error of its own.
    if (file.error() == QFileDevice::NoError)
        return headline + u'\n' + writeWhy();
    return fileFailure(headline, file);
}

bool notFound(const QFileDevice& file)
{
    // Qt reports only the system's words; the same matching as systemReason.
    return file.error() == QFileDevice::OpenError && file.errorString() == qt_error_string(ENOENT);
}

DataFileOpen openDataFile(QFile& file, const QString& path, QIODevice::OpenMode mode, Create create,
                          const QString& headline)
{
    DataFileOpen out;
    const QByteArray name = native(path);
    // Not blocking: a pipe put in the file's place would otherwise hold the
    // game at its opening.  The check below refuses it.
    const int access = ((mode & QIODevice::WriteOnly) ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = -1;
    bool made = false;
    int code = 0;
    // Made anew only when it is not there: an existing file is opened as it
    // is, and one removed between the two tries is made again.
    for (int tries = 0; tries < 3 && fd < 0; ++tries) {
        if (create == Create::IfMissing) {
            fd = ::open(name.constData(), access | O_CREAT | O_EXCL, 0666);
            made = fd >= 0;
            if (fd >= 0 || errno != EEXIST) {
                code = errno;
                break;
            }
        }
        fd = ::open(name.constData(), access);
        code = errno;
        if (fd >= 0 || code != ENOENT || create == Create::No)
            break;
    }
    struct stat st {};
    if (fd < 0) {
        // A link in the file's place (O_NOFOLLOW says ELOOP), or a folder.
        if (code != ENOENT && ::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            out.refused = true;
            out.error = headline + u'\n' + notARegularFile(path, st);
            return out;
        }
        out.missing = code == ENOENT && create == Create::No;
        out.error = withReason(headline, whyNotOpened(path), code);
        return out;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.refused = true;
        out.error = headline + u'\n' + notARegularFile(path, st);
        return out;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (made)
        shareWithFolderGroup(fd, QFileInfo(path).absolutePath());
    file.setFileName(path);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        out.error = fileFailure(headline, file);
    }
    return out;
}

QString whyRefused(const QString& path)
{
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return notARegularFile(path, st);
}

QString createIfMissing(const QString& path, const QString& headline)
{
    QFile f;
    return openDataFile(f, path, QIODevice::ReadOnly, Create::IfMissing, headline).error;
}

QString tryFolder(const QString& dir, const QString& headline)
{
    // A name no data file has, made only if it is not there, never through a link.
    QString path;
    int fd = -1;
    for (int tries = 0; tries < 8 && fd < 0; ++tries) {
        const quint32 tag = QRandomGenerator::global()->generate();
        path = dataPath(dir, QStringLiteral(".tolvakokeilu-kokeilu-%1").arg(tag, 8, 16, QLatin1Char('0')));
        fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        return withReason(headline, whyNotOpened(path), code);
    }
    ::close(fd);
    if (::unlink(native(path).constData()) != 0) {
        const int code = errno;
        return withReason(headline, Words::tr("Kansiosta ei voi poistaa tiedostoja."), code);
    }
    return {};
}

QString openForReading(QFile& file, const QString& path, const QString& createHeadline,
                       const QString& readHeadline)
{
    const QString error = createIfMissing(path, createHeadline);
    if (!error.isEmpty())
        return error;
    return openDataFile(file, path, QIODevice::ReadOnly, Create::No, readHeadline).error;
}

QString appendRecord(QFile& file, int recordSize, const QByteArray& record, const QString& headline)
{
    const qint64 length = file.size();
    if (file.seek(length / recordSize * recordSize) && file.write(record) == record.size())
        return {};
    const QString error = writeFailure(headline, file);
    file.resize(length);
    return error;
}

QString replaceFile(const QString& path, const QByteArray& content, const QString& headline, bool* refused)
{
    const QByteArray name = native(path);
    const QString folder = QFileInfo(path).absolutePath();
    auto refuse = [&](const QString& why) -> QString {
        if (refused)
            *refused = true;
        return headline + u'\n' + why;
    };
    // The old file: only a regular file is replaced, and only one the player
    // may write (renaming would replace even a write-protected file).  It is
    // opened for writing to learn that, never written.
    struct stat old {};
    bool exists = false;
    if (const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); fd >= 0) {
        exists = ::fstat(fd, &old) == 0;
        ::close(fd);
        if (exists && !S_ISREG(old.st_mode))
            return refuse(notARegularFile(path, old));
    } else if (const int code = errno; code != ENOENT) {
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return refuse(notARegularFile(path, st));
        if (code == EACCES || code == EPERM)
            return headline + u'\n' + Words::tr("Tiedosto on kirjoitussuojattu.");
        return withReason(headline, whyNotOpened(path), code);
    }

    // The new content goes to a file of its own beside the old one, made
    // only where no file is (so never through a link), and is renamed over
    // the old one, which the rename replaces as a name: a link put in the
    // old one's place meanwhile is replaced, never followed.
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; tries < 8 && fd < 0; ++tries) {
        temporary = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int code = errno;
        return withReason(headline, whyNotOpened(path), code);
    }
    // The new file takes the old one's place, and its mode and group with
    // it, so a data folder shared by a group of players stays theirs.  The
    // owner becomes whoever replaced it.  When the system refuses the group
    // (the player is not in it, and could write the old file only through
    // the permissions for everybody else), the new file keeps the player's
    // own group; its mode still lets everybody else in as before, and the
    // data is not held back for it.
    if (exists) {
        [[maybe_unused]] const int modeRefused = ::fchmod(fd, old.st_mode & 07777);
        [[maybe_unused]] const int groupRefused = ::fchown(fd, uid_t(-1), old.st_gid);
    }
    shareWithFolderGroup(fd, folder);

    QFile out;
    out.setFileName(QFile::decodeName(temporary));
    out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    QString error;
    if (out.write(content) != content.size())
        error = writeFailure(headline, out);
    else if (::fsync(fd) != 0)
        error = withReason(headline, writeWhy(), errno);
    out.close();
    if (error.isEmpty() && ::rename(temporary.constData(), name.constData()) != 0) {
        const int code = errno;
        error = withReason(headline, replaceWhy(), code);
    }
    if (!error.isEmpty())
        ::unlink(temporary.constData());
    return error;
}

RecordView::RecordView(QFile& file, int recordSize) : file_(file), size_(recordSize)
{
    const qint64 length = file.size();
    count_ = length / recordSize;
    if (count_ == 0)
        return;
    const qint64 bytes = count_ * recordSize;
    mapped_ = file.map(0, bytes);
    if (mapped_) {
        data_ = reinterpret_cast<const char*>(mapped_);
        return;
    }
    // Not every file can be mapped; reading it whole does the same.
    file.seek(0);
    copy_ = file.read(bytes);
    if (copy_.size() != bytes) {
        ok_ = false;
        count_ = copy_.size() / recordSize;
    }
    data_ = copy_.constData();
}

RecordView::~RecordView()
{
    if (mapped_)
        file_.unmap(mapped_);
}

}  // namespace records
