#include "records/fileio.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include <csignal>

#include "records/words.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace records {

namespace {

// The system's reason for a failed operation, in the game's language.  Qt
// hands it over only as the system's own words (English in most processes),
// so those words are matched against the system's words for each reason the
// game knows.  Empty for a reason not in the table.
QString systemReason(const QFileDevice& file)
{
    struct Reason {
        int code;
        const char* text;
    };
    static constexpr Reason kReasons[] = {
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
    const QString said = file.errorString();
    if (said.isEmpty())
        return {};
    for (const Reason& r : kReasons) {
        if (said == qt_error_string(r.code))
            return Words::tr(r.text);
    }
    return {};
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
    const QFileInfo info(file.fileName());
    const QFileInfo folder(info.absolutePath());
    QString why;
    switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        if (!folder.exists())
            why = Words::tr("Kansiota %1 ei ole.").arg(QDir::toNativeSeparators(folder.filePath()));
        else if (!folder.isDir())
            why = Words::tr("%1 ei ole kansio.").arg(QDir::toNativeSeparators(folder.filePath()));
        else if (info.isDir())
            why = Words::tr("Tiedoston paikalla on kansio.");
        else if (info.exists() && !info.isWritable())
            why = Words::tr("Tiedosto on kirjoitussuojattu.");
        else if (!info.exists() && !folder.isWritable())
            why = Words::tr("Kansioon ei voi kirjoittaa.");
        else
            why = Words::tr("Tiedostoa ei voitu avata.");
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:  // what a write to a full disk reports
    case QFileDevice::ResizeError:
        why = Words::tr("Levy voi olla täynnä, tai kirjoitus jäi kesken.");
        break;
    case QFileDevice::ReadError:
        why = Words::tr("Tiedostoa ei voitu lukea.");
        break;
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
        why = Words::tr("Uutta tiedostoa ei voitu panna vanhan tilalle; vanha jäi ennalleen.");
        break;
    default:
        why = Words::tr("Tiedoston käsittely epäonnistui.");
        break;
    }
    QString text = headline + u'\n' + why;
    const QString reason = file.error() != QFileDevice::NoError ? systemReason(file) : QString();
    if (!reason.isEmpty() && reason != why)
        text += QStringLiteral("\n(%1)").arg(reason);
    return text;
}

QString writeFailure(const QString& headline, const QFileDevice& file)
{
    // A short write may come back without an error of its own.
    if (file.error() == QFileDevice::NoError)
        return headline + u'\n' + Words::tr("Levy voi olla täynnä, tai kirjoitus jäi kesken.");
    return fileFailure(headline, file);
}

bool notFound(const QFileDevice& file)
{
    // Qt reports only the system's words; the same matching as systemReason.
    return file.error() == QFileDevice::OpenError && file.errorString() == qt_error_string(ENOENT);
}

QString createIfMissing(const QString& path, const QString& headline)
{
    if (QFileInfo::exists(path))
        return {};
    QFile f(path);
    // Append never cuts a file that has just come into being.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return fileFailure(headline, f);
    return {};
}

QString openForReading(QFile& file, const QString& path, const QString& createHeadline,
                       const QString& readHeadline)
{
    const QString error = createIfMissing(path, createHeadline);
    if (!error.isEmpty())
        return error;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileFailure(readHeadline, file);
    return {};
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

namespace {

void keepGroup(QFileDevice& file, uint group)
{
#ifdef Q_OS_UNIX
    // A refusal leaves the player's own group (see replaceFile).
    [[maybe_unused]] const int refused = ::fchown(file.handle(), uid_t(-1), gid_t(group));
#else
    Q_UNUSED(file);
    Q_UNUSED(group);
#endif
}

}  // namespace

QString replaceFile(const QString& path, const QByteArray& content, const QString& headline)
{
    const QFileInfo info(path);
    // Renaming would replace even a write-protected file: respect the protection.
    if (info.exists() && !info.isWritable())
        return headline + u'\n' + Words::tr("Tiedosto on kirjoitussuojattu.");
    QSaveFile out(path);
    // Unbuffered: a buffered QSaveFile can lose a short write at commit and
    // still rename the cut file into place.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileFailure(headline, out);
    // The new file takes the old one's place, and its mode and group with it
    // (QSaveFile carries the mode over), so a data folder shared by a group
    // of players stays theirs.  The owner becomes whoever replaced it.  When
    // the system refuses the group (the player is not in it, and could write
    // the old file only through the permissions for everybody else), the new
    // file keeps the player's own group; its mode still lets everybody else
    // in as before, and the data is not held back for it.
    if (info.exists())
        keepGroup(out, info.groupId());
    // An unfinished QSaveFile removes its temporary file and leaves the old one.
    if (out.write(content) != content.size() || !out.commit())
        return writeFailure(headline, out);
    return {};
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
