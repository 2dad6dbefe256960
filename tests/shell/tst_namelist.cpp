// The name list of the name box as the window fills it from the data files:
// Finnish alphabetical order in a process running under the C locale, and
// no junk names.
#include <QtTest>

#include <clocale>

#include "records/fixtures.h"
#include "windowfixture.h"

using namespace shell;
using fixtures::dayAt;

class tst_namelist : public QObject, WindowFixture {
    Q_OBJECT

    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < w().cboNimi->count(); ++i)
            names << w().cboNimi->itemText(i);
        return names;
    }

private slots:
    void initTestCase()
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
        // The locale's own order is by character code: capitals first.
        QVERIFY(QString::localeAwareCompare(QStringLiteral("Zed"), QStringLiteral("anna")) < 0);
    }

    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Case only breaks ties, Å, Ä and Ö follow Z, and a name holding a
    // control character is not offered.
    void finnishOrderWithoutJunk()
    {
        QByteArray saved;
        for (const char* name : {"Zed", "\xd6rjan", "Anna", "Bertta", "Esc\x1b", "\xe4rr\xe4"})
            saved += fixtures::savedRecord(records::fromCp1252(name), dayAt(0));
        fixtures::writeFile(dataFile("Vipa1.dat"), saved);
        fixtures::writeResults(dataDir(), {fixtures::result(QStringLiteral("\u00c5ke"), 40, 60.0f),
                                           fixtures::result(QStringLiteral("anna"), 40, 60.0f),
                                           fixtures::result(QStringLiteral("zorro"), 40, 60.0f)});
        closeSplash(Wait::Exposed);
        QCOMPARE(listed(), (QStringList{"anna", "Anna", "Bertta", "Zed", "zorro", QStringLiteral("\u00c5ke"),
                                        QStringLiteral("\u00e4rr\u00e4"), QStringLiteral("\u00d6rjan")}));
    }
};

QTEST_MAIN(tst_namelist)
#include "tst_namelist.moc"
