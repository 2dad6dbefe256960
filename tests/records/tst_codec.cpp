// Windows-1252 text in the record files.
#include <QtTest>

#include "records/codec.h"

using namespace records;

// TestCodec checks the Windows-1252 helpers in both directions: whole byte tables, single
// characters, fixed-width fields and blank trimming.
class TestCodec : public QObject {
    Q_OBJECT
private slots:
    // All 256 byte values must decode and encode back to the same bytes, including unassigned ones
    // such as 0x81, so reading a record and writing it again never changes it.
    void everyByteReadsBackUnchanged()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString text = fromCp1252(all);
        // One character per byte: a size of 256 shows that no byte was dropped or turned into two
        // characters.
        QCOMPARE(text.size(), 256);
        QCOMPARE(toCp1252(text), all);
        // canStore must accept every character that fromCp1252 can give. Otherwise a name read
        // from a file could not be written back.
        for (const QChar c : text)
            QVERIFY(canStore(c));
    }

    void characters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte");   // -1: cannot be stored
        QTest::newRow("ascii") << "A" << 0x41;
        QTest::newRow("a umlaut") << "ä" << 0xE4;
        QTest::newRow("o umlaut capital") << "Ö" << 0xD6;
        QTest::newRow("euro") << "€" << 0x80;
        QTest::newRow("z caron") << "ž" << 0x9E;
        QTest::newRow("no-break space") << "\u00A0" << 0xA0;
        QTest::newRow("unassigned byte 0x81") << "\u0081" << 0x81;
        QTest::newRow("a ogonek") << "ą" << -1;
        QTest::newRow("cjk") << "中" << -1;
        // A lone high surrogate is half of a character, so it has no byte of its own.
        QTest::newRow("emoji half") << QString(QChar(0xD83D)) << -1;
    }
    void characters()
    {
        QFETCH(QString, text);
        QFETCH(int, byte);
        QCOMPARE(canStore(text[0]), byte >= 0);
        // A character that cannot be stored is written as '?'. For example, "ą" expects 63, the
        // code of '?', not the -1 in its row.
        QCOMPARE(int(std::uint8_t(toByte(text[0]))), byte >= 0 ? byte : int('?'));
    }

    void fields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        // toField pads with spaces to exactly the width: "Anna" and 12 blanks make 16 bytes.
        QTest::newRow("filled with blanks") << "Anna" << QByteArray("Anna            ");
        QTest::newRow("empty") << "" << QByteArray(16, ' ');
        QTest::newRow("sixteen") << "Aleksanteri Kivi" << QByteArray("Aleksanteri Kivi");
        // Longer text is cut at the width rather than refused. "Aleksanteri Kivinen" has 19
        // characters and loses its last three.
        QTest::newRow("cut") << "Aleksanteri Kivinen" << QByteArray("Aleksanteri Kivi");
        // Padding goes only at the end, and a leading blank stays. Ö and ö take one byte each, so
        // six characters leave ten blanks.
        QTest::newRow("leading blank kept") << " Ööpik" << QByteArray(" \xD6\xF6pik          ");
    }
    void fields()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(toField(text, 16), field);
    }

    void trimmingRemovesOnlyBlanks()
    {
        // trimBlanks removes only spaces at both ends and returns a view. A field of nothing but
        // blanks gives an empty view.
        QCOMPARE(trimBlanks("  Anna  "), QByteArrayView("Anna"));
        QCOMPARE(trimBlanks("    "), QByteArrayView(""));
        // A tab or a no-break space is part of a name, not padding.
        QCOMPARE(trimBlanks("\tAnna\xA0 "), QByteArrayView("\tAnna\xA0"));
        // fieldText trims first and then decodes, so the byte 0xE4 in the field becomes ä.
        QCOMPARE(fieldText("  M\xE4rta  "), QString("Märta"));
    }
};

QTEST_GUILESS_MAIN(TestCodec)
#include "tst_codec.moc"
