// The generator, scramble and passcode: the disguise of stored fields.
#include <QtTest>

#include "records/codec.h"
#include "records/generator.h"
#include "records/scramble.h"

using namespace records;

namespace {

QByteArray startCode()
{
    return QByteArray("\x9C\xD5\x38\x08\xB3\x03", 6);   // 156, 213, 56, 8, 179, 3
}

QByteArray someText(qsizetype n)
{
    QByteArray t(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        t[i] = char((i * 37 + 11) % 256);
    return t;
}

}  // namespace

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    // Data files written by the game can only be read back by the very same
    // key stream and passcode: these values must never change.
    void storedFormsStayTheSame()
    {
        const int keys[] = {90, 217, 199, 77, 5, 77, 189, 68, 230, 80, 116, 163};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(scrambleKey(i), keys[i]);
        QCOMPARE(passcode(u"Anna", 83.4f, "salasa"), QByteArray("\xFD\xC1\x98\x4B\x9A\xBB"));
    }

    void generatorDependsOnlyOnTheSeed()
    {
        Generator a, b;
        for (float seed : {-1.0f, -1723.375f, 0.0f, -0.0f, -1e-30f}) {
            a.reseed(seed);
            a.next();        // drawn values do not carry over a reseed
            a.reseed(seed);
            b.reseed(seed);
            for (int i = 0; i < 1000; ++i) {
                const float v = a.next();
                QCOMPARE(v, b.next());
                QVERIFY(v >= 0.0f && v < 1.0f);
            }
        }
        a.reseed(-1.0f);
        b.reseed(-1.0000001f);
        QVERIFY(a.next() != b.next());
    }

    void keyRounding_data()
    {
        QTest::addColumn<float>("v");
        QTest::addColumn<int>("key");
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("quarter") << 0.25f << 64;
        // 127.5: the one exact tie a 24-bit value can give goes to the even key.
        QTest::newRow("half") << 0.5f << 128;
        QTest::newRow("largest") << 0.99999994f << 255;
    }
    void keyRounding()
    {
        QFETCH(float, v);
        QFETCH(int, key);
        QCOMPARE(keyOf(v), key);
    }

    void scrambleTwiceRestores_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("zeros and blanks") << QByteArray("\0\0  \0 ", 6);
        QTest::newRow("every byte") << someText(256);
        QTest::newRow("a whole history") << someText(6 * 1001);
        QTest::newRow("longer than the key table") << someText(9000);
    }
    void scrambleTwiceRestores()
    {
        QFETCH(QByteArray, text);
        QByteArray buf = text;
        scramble(buf);
        QCOMPARE(buf.size(), text.size());
        if (text.size() > 4)
            QVERIFY(buf != text);
        scramble(buf);
        QCOMPARE(buf, text);
    }

    void scrambleHasThePrefixProperty()
    {
        const QByteArray text = someText(9000);
        const QByteArray whole = scrambled(text);
        for (qsizetype n : {0, 1, 6, 24, 1200, 8191, 8192, 8193, 9000})
            QCOMPARE(scrambled(text.first(n)), whole.first(n));
    }

    // Saved moves are read back with the blanks at both ends removed; the
    // start position always comes first and must not become a blank.
    void startPositionDoesNotBeginWithABlank()
    {
        QVERIFY(scrambled(startCode()).at(0) != ' ');
        QVERIFY(scrambleKey(0) != (156 ^ 32));
    }

    void passcodeIsReversed()
    {
        const float t = 83.4f;
        Generator g;
        g.reseed(passcodeSeed(u"Anna", t));
        const int k1 = keyOf(g.next()), k2 = keyOf(g.next()), k3 = keyOf(g.next());
        const char expected[] = {char('c' ^ k3), char('b' ^ k2), char('a' ^ k1)};
        QCOMPARE(passcode(u"Anna", t, "abc"), QByteArray(expected, 3));
    }

    void passcodeSeedAndForms()
    {
        const QByteArray pw = "kissa1";
        // Same time and first letter: the rest of the name does not matter.
        QCOMPARE(passcode(u"Anna", 100.5f, pw), passcode(u"Aapo", 100.5f, pw));
        QVERIFY(passcode(u"Anna", 100.5f, pw) != passcode(u"Bertta", 100.5f, pw));
        QVERIFY(passcode(u"Anna", 100.5f, pw) != passcode(u"Anna", 100.6f, pw));
        QCOMPARE(passcode(u"Anna", 100.5f, pw).size(), 6);
        QVERIFY(passcodeSeed(u"Anna", 0.0f) < 0 && passcodeSeed(u"Anna", 3600.0f) < 0);

        QCOMPARE(passcode(u"Anna", 12.0f, ""), QByteArray());
        // No name: the letter counts as 0, the seed is the time's part alone.
        QCOMPARE(passcodeSeed(u"", 12.0f), float(kPasscodeTimeWeight * 12.0));
        QCOMPARE(passcode(u"", 12.0f, pw), passcode(u"", 12.0f, pw));
        QCOMPARE(passcode(u"", 0.0f, pw), passcode(u"", 0.0f, pw));
        QCOMPARE(passcode(u"", 0.0f, pw).size(), 6);
    }

    void moduleActsOnItsBuffer()
    {
        Module m;
        m.saveTime = 42.5f;
        m.password = "salasa";
        m.passcode(u"Anna");
        QCOMPARE(m.scrambleBuf, passcode(u"Anna", 42.5f, "salasa"));
        m.scrambleBuf = startCode();
        m.scramble();
        QCOMPARE(m.scrambleBuf, scrambled(startCode()));
        QCOMPARE(m.saveTime, 42.5f);
    }
};

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
