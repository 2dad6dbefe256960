// Counts in the game's own texts: "1 siirto" and "2 siirtoa", "1 move" and
// "2 moves".  Every text that counts is read from the Finnish catalogue
// (lupdate puts there each text the code gives a count), and each is tried
// at 1 and 2 in both languages, through the catalogues built into the
// program.  And no other text of ours puts a number straight before a
// counted noun: such a text would read "1 siirtoa" once its number is 1.
#include <QtTest>

#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "shell/language.h"

using namespace shell;

namespace {

const QString kFinnishCatalogue = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../i18n/tolvakokeilu_fi.ts");
const QString kEnglishCatalogue = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../i18n/tolvakokeilu_en.ts");

struct Message {
    QString context;
    QString source;
    bool numerus = false;
};

QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages << Message{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The nouns the game counts, one and many, in each language.
struct Noun {
    QString one;
    QString many;
};
const QList<Noun> kFinnishNouns{{QStringLiteral("siirto"), QStringLiteral("siirtoa")}};
const QList<Noun> kEnglishNouns{{QStringLiteral("move"), QStringLiteral("moves")}};

// The noun after the count `n` in `text`, or nothing.
QString nounAfter(const QString& text, int n)
{
    const QRegularExpression after(QStringLiteral("(?<![\\d%–-])%1\\s+(?:more\\s+)?(\\w+)").arg(n));
    const QRegularExpressionMatch m = after.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

class tst_plurals : public QObject {
    Q_OBJECT

    QTranslator finnish_;
    QTranslator english_;

private slots:
    void initTestCase()
    {
        QVERIFY(finnish_.load(QStringLiteral(":/i18n/tolvakokeilu_fi.qm")));
        QVERIFY(english_.load(QStringLiteral(":/i18n/tolvakokeilu_en.qm")));
    }

    void countsTakeTheirForms_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("inEnglish");
        QTest::addColumn<int>("n");
        const QList<Message> counted = messagesOf(kFinnishCatalogue);
        QVERIFY(!counted.isEmpty());
        for (const Message& m : counted) {
            QVERIFY2(m.numerus, qPrintable(m.source));
            for (bool inEnglish : {false, true})
                for (int n : {1, 2})
                    QTest::addRow("%s %s %d", qPrintable(m.source.simplified()), inEnglish ? "en" : "fi", n)
                        << m.context << m.source << inEnglish << n;
        }
    }

    // At 1 the noun after the count is the one form, at 2 the other, and
    // no %n is left: the text is in its catalogue with both forms.
    void countsTakeTheirForms()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(bool, inEnglish);
        QFETCH(int, n);
        QTranslator& catalogue = inEnglish ? english_ : finnish_;
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        const QString text = QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, n);
        QCoreApplication::removeTranslator(&catalogue);

        QVERIFY2(!text.contains(QLatin1String("%n")), qPrintable(text));
        const QString noun = nounAfter(text, n);
        bool known = false;
        for (const Noun& each : inEnglish ? kEnglishNouns : kFinnishNouns) {
            if (noun == each.one || noun == each.many) {
                known = true;
                QCOMPARE(noun, n == 1 ? each.one : each.many);
            }
        }
        QVERIFY2(known, qPrintable(QStringLiteral("no counted noun after %1 in \"%2\"").arg(n).arg(text)));
    }

    // Every text of the English catalogue that puts a number (%1, %2, ...)
    // straight before a counted noun, in either language, is one that takes
    // its count as %n instead.  A range ("%2–%3 siirtoa") is many whatever
    // its numbers.
    void noCountOutsideItsForms()
    {
        const QRegularExpression countedNoun(QStringLiteral("(?<![–-])%\\d+\\s+(?:siirtoa|siirto|moves?)\\b"));
        QStringList loose;
        for (const Message& m : messagesOf(kEnglishCatalogue))
            if (!m.numerus && countedNoun.match(m.source).hasMatch())
                loose << m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(loose.isEmpty(), qPrintable(loose.join(u'\n')));
    }
};

QTEST_MAIN(tst_plurals)
#include "tst_plurals.moc"
