#pragma once
// The pages a player reads beside the game (the help pages, the manual
// pages and the README), as the tests that hold them to the code read them:
// one section of a page as the reader sees its text, the keys that text
// names and whether it names a given key.
//
// A key is named as Qt names it in its portable form ("Ctrl+Shift+C",
// "F10", "Esc", "Home"), with Enter for the Return key and Delete for Del;
// in Finnish also by the words Qt's Finnish menus use for Shift ("Vaihto":
// Ctrl+Vaihto+C), the space bar, Tab and Backspace, and the arrows by their
// plain Finnish words (not by the arrows' signs, which the pages use for
// menu paths); the digits 1 to 9 also as the range "1–9".

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace pages {

// A page of the repository by its path there.
inline QString read(const QString& path)
{
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// What the troff escapes of a manual page stand for.
inline QString manText(QString text)
{
    static const QRegularExpression fonts(QStringLiteral("\\\\f[BIRP]"));
    text.remove(fonts);
    const std::pair<const char*, const char*> escapes[] = {
        {"\\-", "-"},  {"\\(en", "–"}, {"\\(em", "—"}, {"\\(->", "→"}, {"\\(mu", "×"}, {"\\(lq", "“"},
        {"\\(rq", "”"}, {"\\ ", " "},  {"\\&", ""},     {"\\%", ""},     {"\\e", "\\"},
    };
    for (const auto& [escape, meaning] : escapes)
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(meaning));
    return text;
}

// A manual page's section, from `.SH name` to the next `.SH`, as the reader
// sees it: the requests and font changes gone, each `.B`'s words with a
// blank between them and each `.BR`'s (and the like) run together.
inline QString manSection(const QString& page, const QString& name)
{
    QStringList lines;
    bool inside = false;
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (const QString& line : page.split(u'\n')) {
        if (line.startsWith(QLatin1String(".SH"))) {
            QString title = line.mid(3).trimmed();
            title.remove(u'"');
            inside = title == name;
            continue;
        }
        if (!inside || line.startsWith(QLatin1String(".\\\"")) || line.startsWith(QLatin1String("'\\\"")))
            continue;
        if (!line.startsWith(u'.')) {
            lines << manText(line);
            continue;
        }
        const qsizetype blank = line.indexOf(u' ');
        const QString request = line.mid(1, blank < 0 ? -1 : blank - 1);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
        QStringList words;
        for (auto m = argument.globalMatch(rest); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            words << (w.hasCaptured(1) ? w.captured(1) : w.captured(2));
        }
        if (request == QLatin1String("B") || request == QLatin1String("I") || request == QLatin1String("SS"))
            lines << manText(words.join(u' '));
        else if (request.size() == 2 && QStringLiteral("BIR").contains(request[0]) &&
                 QStringLiteral("BIR").contains(request[1]))
            lines << manText(words.join(QString()));
        else
            lines << QString();  // .TP, .PP, .RS, .EX and the like break the line
    }
    return lines.join(u'\n');
}

// A help page's part from the heading that holds the anchor `name` to the
// next heading, its tags gone (each a blank) and its entities read.
inline QString htmlSection(const QString& page, const QString& name)
{
    const qsizetype anchor = page.indexOf(QStringLiteral("<a name=\"%1\">").arg(name));
    if (anchor < 0)
        return {};
    const qsizetype start = page.lastIndexOf(QLatin1String("<h"), anchor);
    const qsizetype end = page.indexOf(QLatin1String("<h2"), anchor);
    QString text = page.mid(start, end < 0 ? -1 : end - start);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.replace(tags, QStringLiteral(" "));
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&rarr;", "→"}, {"&hellip;", "…"}, {"&amp;", "&"},
    };
    for (const auto& [entity, meaning] : entities)
        text.replace(QString::fromUtf8(entity), QString::fromUtf8(meaning));
    return text;
}

// The README's section under the heading `## title`, to the next heading of
// that level, its code marks gone.
inline QString markdownSection(const QString& page, const QString& title)
{
    QStringList lines;
    bool inside = false;
    for (const QString& line : page.split(u'\n')) {
        if (line.startsWith(QLatin1String("## "))) {
            inside = line.mid(3).trimmed() == title;
            continue;
        }
        if (inside)
            lines << QString(line).remove(u'`');
    }
    return lines.join(u'\n');
}

// Whether `text` holds `name` standing alone: not inside a word, nor as the
// last part of a longer key ("Ctrl+Z" in "Ctrl+Shift+Z", "F1" in "F10",
// "Tab" in "Shift+Tab").
inline bool standsIn(const QString& text, const QString& name)
{
    const QRegularExpression alone(QStringLiteral("(?<![\\p{L}\\p{N}+])%1(?![\\p{L}\\p{N}])")
                                       .arg(QRegularExpression::escape(name)));
    return text.contains(alone);
}

// The words a page may use for a key besides Qt's own name.
inline const QList<std::pair<QString, Qt::Key>>& keyWords()
{
    static const QList<std::pair<QString, Qt::Key>> words{
        {QStringLiteral("Enter"), Qt::Key_Return},    {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Delete"), Qt::Key_Delete},   {QStringLiteral("Välilyönti"), Qt::Key_Space},
        {QStringLiteral("Sarkain"), Qt::Key_Tab},     {QStringLiteral("Askelpalautin"), Qt::Key_Backspace},
        {QStringLiteral("Vasen"), Qt::Key_Left},      {QStringLiteral("Oikea"), Qt::Key_Right},
        {QStringLiteral("Ylös"), Qt::Key_Up},         {QStringLiteral("Alas"), Qt::Key_Down},
        {QStringLiteral("Escape"), Qt::Key_Escape},   {QStringLiteral("Page Up"), Qt::Key_PageUp},
        {QStringLiteral("Page Down"), Qt::Key_PageDown},
    };
    return words;
}

// Every name a page may give `key`.
inline QStringList keyNames(QKeyCombination key)
{
    const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    QString own = QKeySequence(plain).toString(QKeySequence::PortableText);
    QStringList names;
    const QString prefix = own.left(own.size() - QKeySequence(plain.key()).toString(QKeySequence::PortableText).size());
    QStringList keys;
    for (const auto& [word, wordKey] : keyWords())
        if (wordKey == plain.key())
            keys << word;
    if (plain.key() != Qt::Key_Return && plain.key() != Qt::Key_Delete)
        keys << own.mid(prefix.size());  // Qt's "Return" and "Del" are no key's name on a keyboard here
    for (const QString& modifiers : {prefix, QString(prefix).replace(QStringLiteral("Shift+"), QStringLiteral("Vaihto+"))})
        for (const QString& name : keys)
            names << modifiers + name;
    names.removeDuplicates();
    if (plain.keyboardModifiers() == Qt::NoModifier && plain.key() >= Qt::Key_1 && plain.key() <= Qt::Key_9)
        names << QStringLiteral("1–9");
    return names;
}

inline bool names(const QString& text, QKeyCombination key)
{
    const QStringList all = keyNames(key);
    return std::any_of(all.begin(), all.end(), [&](const QString& name) { return standsIn(text, name); });
}

// Every key `text` names by a name with a modifier, by F and a number, or by
// a word that names a key (Esc, Home, Välilyönti, …), each as Qt's portable
// name of it; an unknown name as it stands.  Digits standing alone are not
// read as keys: a page names numbers too.
inline QStringList keysNamedIn(const QString& text)
{
    QStringList found;
    static const QRegularExpression combined(QStringLiteral(
        "(?<![\\p{L}\\p{N}])((?:(?:Ctrl|Shift|Vaihto|Alt|Meta)\\+)+)([\\p{L}][\\p{L}\\p{N}]*|\\p{N}+|[^\\s\\p{L}\\p{N}])"));
    for (auto m = combined.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch k = m.next();
        QString key = k.captured(2);
        for (const auto& [word, wordKey] : keyWords())
            if (key == word)
                key = QKeySequence(wordKey).toString(QKeySequence::PortableText);
        found << QString(k.captured(1)).replace(QStringLiteral("Vaihto+"), QStringLiteral("Shift+")) + key;
    }
    static const QRegularExpression functionKey(QStringLiteral("(?<![\\p{L}\\p{N}+])F\\d+(?![\\p{L}\\p{N}])"));
    for (auto m = functionKey.globalMatch(text); m.hasNext();)
        found << m.next().captured();
    QStringList words{QStringLiteral("Esc"),    QStringLiteral("Tab"),       QStringLiteral("Space"),
                      QStringLiteral("Home"),   QStringLiteral("End"),       QStringLiteral("Backspace"),
                      QStringLiteral("Del"),    QStringLiteral("Ins"),       QStringLiteral("Insert"),
                      QStringLiteral("PgUp"),   QStringLiteral("PgDown"),    QStringLiteral("Left"),
                      QStringLiteral("Right"),  QStringLiteral("Up"),        QStringLiteral("Down")};
    for (const QString& word : words)
        if (standsIn(text, word))
            found << QKeySequence::fromString(word, QKeySequence::PortableText).toString(QKeySequence::PortableText);
    for (const auto& [word, wordKey] : keyWords())
        if (standsIn(text, word))
            found << QKeySequence(wordKey).toString(QKeySequence::PortableText);
    found.removeDuplicates();
    return found;
}

// Qt's portable name of a key, as keysNamedIn gives it.
inline QString portable(QKeyCombination key)
{
    const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    return QKeySequence(plain).toString(QKeySequence::PortableText);
}

// The options a text names: a word after one dash or two, as the command
// line reads it (`--data-folder=DIR` names --data-folder).
inline QStringList optionsNamedIn(const QString& text)
{
    QStringList found;
    static const QRegularExpression option(QStringLiteral("(?<![\\p{L}\\p{N}\\-])--?[a-z?][a-z-]*"));
    for (auto m = option.globalMatch(text); m.hasNext();)
        found << m.next().captured();
    found.removeDuplicates();
    return found;
}

}  // namespace pages
