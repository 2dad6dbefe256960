/*
 * Reads, checks and rewrites the file of marks of helped saved games. readHelpMarks opens the file
 * without creating it, reads at most kMaxHelpMarksBytes and hands the bytes to parseHelpMarks,
 * which accepts only an object of exactly "helped" and "version" whose every entry passes isMark;
 * any failure gives no marks and a problem for the player. helpedSave looks one record's mark up
 * in that result. updateHelpMarks keeps only the marks of games still saved, adds or drops the
 * written game's mark, and replaces the file whole only when the set has changed.
 */
#include "records/helpmarks.h"

#include <cmath>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "records/codec.h"
#include "records/fileio.h"
#include "records/words.h"

namespace records {

namespace {

// Far more than a folder's saved games can need (a mark takes some 50 bytes).
constexpr qint64 kMaxHelpMarksBytes = qint64(8) << 20;

QString marksReadHeadline()
{
    return Words::tr("Vihjeiden merkintöjä ei voitu lukea tiedostosta Avut.json.");
}

QString keptAsItIs()
{
    return Words::tr("Tiedosto jätettiin ennalleen, eikä siitä lueta merkintöjä.");
}

QString notWrittenByTheGame()
{
    return Words::tr("Tiedosto ei ole pelin kirjoittama.");
}

// Accepts only an object of exactly two members, a string "name" and a number "saved"; mark is
// assigned only when every test passes.
bool isMark(const QJsonValue& v, HelpMark& mark)
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    if (o.size() != 2 || !o.value(u"name").isString() || !o.value(u"saved").isDouble())
        return false;
    const QString name = o.value(u"name").toString();
    const double saved = o.value(u"saved").toDouble();
    // A name as a record keeps it: at most 16 characters the file can hold,
    // no blank (the record's filling) at either end.  Every other character
    // the login takes may stand there, a tab or a no-break space too.
    if (name.size() > SavedGame::kNameSize || fromCp1252(toCp1252(name)) != name || name.startsWith(u' ')
        || name.endsWith(u' ') || !std::isfinite(saved))
        return false;
    mark = {name, saved};
    return true;
}

}  // namespace

HelpMark helpMarkOf(const SavedGame& record)
{
    // The date is taken as stored, with no rounding, so a mark matches its record only by the
    // exact double; a name padded with blanks, "Anna" and twelve blanks, gives "Anna".
    return {fromCp1252(trimBlanks(record.nameBytes())), record.date};
}

QByteArray helpMarksJson(const std::set<HelpMark>& marks)
{
    // A std::set iterates sorted by name, then date, so the same marks always give the same bytes.
    QJsonArray helped;
    for (const HelpMark& m : marks)
        helped.append(QJsonObject{{"name", m.first}, {"saved", m.second}});
    return QJsonDocument(QJsonObject{{"helped", helped}, {"version", kHelpMarksVersion}})
        .toJson(QJsonDocument::Compact);
}

HelpMarks parseHelpMarks(QByteArrayView json)
{
    HelpMarks out;
    // Only bytes of a file that exists come here; readHelpMarks overwrites its result with this
    // one, so the flag must be set here.
    out.fileExists = true;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &error);
    const QJsonObject top = doc.object();
    // Any extra member, or a version other than kHelpMarksVersion, makes the file one the game did
    // not write.
    if (error.error != QJsonParseError::NoError || !doc.isObject() || top.size() != 2
        || !top.value(u"helped").isArray() || top.value(u"version") != QJsonValue(kHelpMarksVersion)) {
        out.problem = notWrittenByTheGame();
        return out;
    }
    for (const QJsonValue& v : top.value(u"helped").toArray()) {
        HelpMark mark;
        if (!isMark(v, mark)) {
            // One bad entry throws away the marks already read, so a file is never half read;
            // duplicate entries fold into one mark.
            out.marks.clear();
            out.problem = notWrittenByTheGame();
            return out;
        }
        out.marks.insert(mark);
    }
    return out;
}

HelpMarks readHelpMarks(const QString& dataDir)
{
    HelpMarks out;
    QFile f;
    if (const DataFileOpen open = openDataFile(f, dataPath(dataDir, kHelpMarksFile), QIODevice::ReadOnly,
                                               Create::No, marksReadHeadline());
        !open.ok()) {
        // A missing file is no problem: no marks and fileExists false. Any other failed open
        // counts as a file that exists but cannot be read.
        if (!open.missing) {
            out.fileExists = true;
            out.problem = open.error + u'\n' + keptAsItIs();
        }
        return out;
    }
    out.fileExists = true;
    // One byte beyond the limit is asked for, so a file of exactly 8388608 bytes passes and a
    // larger one is caught without reading all of it.
    const QByteArray bytes = f.read(kMaxHelpMarksBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        out.problem = fileFailure(marksReadHeadline(), f) + u'\n' + keptAsItIs();
        return out;
    }
    if (bytes.size() > kMaxHelpMarksBytes) {
        out.problem = marksReadHeadline() + u'\n' + Words::tr("Tiedosto on liian suuri.") + u'\n' + keptAsItIs();
        return out;
    }
    out = parseHelpMarks(bytes);
    if (!out.problem.isEmpty())
        out.problem = marksReadHeadline() + u'\n' + out.problem + u'\n' + keptAsItIs();
    return out;
}

HelpedSave helpedSave(const QString& dataDir, const SavedGame& record)
{
    const HelpMarks read = readHelpMarks(dataDir);
    // A file read as no marks gives helped false, with its problem passed on as the notice.
    return {read.marks.count(helpMarkOf(record)) > 0, read.problem};
}

QString updateHelpMarks(const QString& dataDir, const std::set<HelpMark>& saved, const SavedGame& written,
                        bool helped, QString& notice)
{
    const QString tallHeadline = Words::tr("Siirtoja ei voitu tallentaa tiedostoon Vipa1.dat.");
    const HelpMarks read = readHelpMarks(dataDir);
    if (!read.problem.isEmpty()) {
        // An unreadable file cannot take a new mark, so a helped save is stopped; an unhelped one
        // goes on and only passes the problem on.
        if (helped)
            return tallHeadline + u'\n'
                 + Words::tr("Pelissä käytettiin apua, eikä sen merkintää voitu kirjoittaa tiedostoon Avut.json.")
                 + u'\n' + read.problem;
        notice = read.problem;
        return {};
    }
    const HelpMark mark = helpMarkOf(written);
    std::set<HelpMark> kept;
    // Example: marks {A at 1, B at 2}, saved games {A at 1, C at 3}, a helped C at 3 written: B
    // goes, C comes, giving {A at 1, C at 3}.
    for (const HelpMark& m : read.marks)
        if (saved.count(m) > 0 && m != mark)
            kept.insert(m);
    if (helped)
        kept.insert(mark);
    // No write when nothing changed, nor when there is no file and nothing to keep, so unhelped
    // saves never make an empty file.
    if (kept == read.marks || (kept.empty() && !read.fileExists))
        return {};
    const QString error =
        replaceFile(dataPath(dataDir, kHelpMarksFile), helpMarksJson(kept),
                    Words::tr("Vihjeiden merkintöjä ei voitu kirjoittaa tiedostoon Avut.json."));
    // Without its mark a helped game would come back as one played without
    // help, and an old mark of the same name and time would make an unhelped
    // one helped: neither is saved.  Marks of games gone are only tidying.
    if (!error.isEmpty() && (helped || read.marks.count(mark) > 0))
        return tallHeadline + u'\n' + error;
    // A failed write that only drops marks of games gone lets the save go on; its error is not
    // returned.
    return {};
}

}  // namespace records
