// The win through the window (record, result panel, exit glide), a results
// file that takes no record, and the two result lists on the panel.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <cmath>

#include "records/filelock.h"
#include "records/fixtures.h"
#include "records/oledate.h"
#include "records/resultrecord.h"
#include "records/resultsfile.h"
#include "windowfixture.h"

using namespace shell;

namespace {

const QColor kHeading(192, 64, 0);

}  // namespace

class tst_resultswindow : public QObject, WindowFixture {
    Q_OBJECT

    QString resultsPath() { return dataFile(QStringLiteral("Tulos.dat")); }
    qint64 resultsSize() { return QFileInfo(resultsPath()).size(); }

    QColor pixel(int x, int y) { return w().Tulos->canvas().pixelColor(x, y); }

    // How many pixels of the panel have this colour.
    int pixelsOf(const QColor& colour, QRect area = {})
    {
        const QImage& canvas = w().Tulos->canvas();
        if (area.isNull())
            area = canvas.rect();
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += canvas.pixelColor(x, y) == colour;
        return n;
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // 57 moves in 83.4 s: the record, the panel, the stopped game and the
    // glide; at the glide's end the result is shown, OK shows the own results
    // and a second OK hides the panel.
    void winThroughTheWindow()
    {
        fixtures::writeResults(dataDir(), {fixtures::result("Bertta", 80, 120.0f)});
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        drag(9, QPoint(0, 60));

        QCOMPARE(w().game.hist.moveCount, 57);
        w().wins().finish();   // written off the window's thread
        QCOMPARE(resultsSize(), 100);
        const records::ResultsRead read = records::readResults(dataDir());
        const records::Verification v = records::verify(read.records.back());
        QVERIFY(v.valid());
        QCOMPARE(v.score, 5065);
        QCOMPARE(v.moves, 57);
        QCOMPARE(v.seconds, 83.4f);
        QCOMPARE(read.records.back().trimmedName(), QByteArrayView("Anna"));
        QCOMPARE(read.records.back().date, records::toOleDate(clock().now()));

        QVERIFY(!w().Timer1->isActive());
        QCOMPARE(w().game.startTime, 0.0f);
        QCOMPARE(w().module.saveTime, 83.4f);
        QCOMPARE(w().game.pauseTime, 5065.0f);
        QVERIFY(!w().game.board.boardEnabled);
        QVERIFY(!w().Pohja->isEnabled());
        QVERIFY(w().cmdTauko->isHidden());
        QVERIFY(animator().Timer4->isActive());
        QCOMPARE(animator().animPieces, QStringLiteral("9"));
        QCOMPARE(w().demoStep, 18);
        QVERIFY(w().Tulos->isHidden());

        // The gradient, rounded half to even: y = 100 gives 122.5 -> 122
        // and 192.5 -> 192.
        const int right = w().Tulos->innerWidth() - 1;
        QCOMPARE(pixel(right, 0), QColor(60, 80, 255));
        QCOMPARE(pixel(right, 100), QColor(122, 113, 192));
        QCOMPARE(pixel(right, 300), QColor(248, 180, 68));  // 247.5 -> 248, 67.5 -> 68
        // Headline, shadow and summary.
        QVERIFY(pixelsOf(QColor(255, 192, 0)) > 100);
        QVERIFY(pixelsOf(Qt::black) > 100);
        QVERIFY(pixelsOf(QColor(128, 0, 0), QRect(0, 150, right, 150)) > 100);

        QTRY_VERIFY_WITH_TIMEOUT(!w().Tulos->isHidden(), 10000);
        QCOMPARE(w().panelMode, 2);
        QCOMPARE(pixel(right, 0), QColor(60, 80, 255));
        w().cmdOK->click();
        QCOMPARE(w().panelMode, 3);
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(pixel(right, 0), QColor(Qt::white));
        QVERIFY(pixelsOf(kHeading) > 50);
        w().cmdOK->click();
        QVERIFY(w().Tulos->isHidden());
    }

    // The record keeps at most 6553.5 s, and the points come from that
    // time: the panel of a game of 7000 s is that of a game of 6553.5 s.
    void longGameShowsTheTimeOfItsPoints()
    {
        QImage panels[2];
        const float seconds[2] = {7000.0f, 6553.5f};
        for (int k = 0; k < 2; ++k) {
            newWindow();
            openBoard(Wait::Exposed);
            login(QStringLiteral("Anna"), QStringLiteral("abc"));
            standOn(kOneMoveFromTheGoal, 56, seconds[k]);
            drag(9, QPoint(0, 60));
            QVERIFY(holds(Fact::ExitGlide));
            panels[k] = w().Tulos->canvas();
        }
        QCOMPARE(panels[0], panels[1]);
        w().wins().finish();
        const records::ResultsRead read = records::readResults(dataDir());
        QCOMPARE(read.records.size(), std::size_t(2));
        QCOMPARE(records::verify(read.records[0]).seconds, 6553.5f);
    }

    // Long names are cut to their room: every Top Ten row stays on one line
    // above OK, the own results' heading and the win's greeting end inside
    // the panel.
    void longNamesFit()
    {
        const QString wide = QStringLiteral("WWWWWWWWWWWWWWWW");
        std::vector<records::ResultRecord> results;
        const char* names[] = {"Anna", "Wolfgang Amadeus", "Bertta", "Cecilia", "WWWWWWWWWWWWWWWW",
                               "Dora", "Eemeli", "Frans", "Greta", "Heikki"};
        for (int k = 0; k < 10; ++k)
            results.push_back(fixtures::result(QString::fromLatin1(names[k]), 40 + k, 60.0f));
        fixtures::writeResults(dataDir(), results);
        openBoard(Wait::Exposed);

        w().mnuTT->trigger();
        MessagePanel& panel = *w().Tulos;
        panel.setFontSize(16);
        double bottom = panel.lineHeight();       // the title
        panel.setFontSize(12);
        bottom += 11 * panel.lineHeight();        // the heads and ten rows
        QCOMPARE(panel.currentY, bottom);
        QVERIFY(bottom <= w().cmdOK->y() - MessagePanel::kBorder);

        const int right = panel.innerWidth() - 1;
        auto rightEdge = [&] {
            QList<QColor> colours;
            for (int y = 0; y < panel.innerHeight(); ++y)
                colours << panel.canvas().pixelColor(right, y);
            return colours;
        };
        login(wide, QStringLiteral("abc"));
        w().mnuOT->trigger();
        QCOMPARE(rightEdge(), QList<QColor>(panel.innerHeight(), QColor(Qt::white)));

        w().cmdOK_Click();
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        drag(9, QPoint(0, 60));
        QVERIFY(holds(Fact::ExitGlide));
        // Only the gradient at the right edge: no letter reaches it.
        QList<QColor> gradient;
        for (int y = 0; y < panel.innerHeight(); ++y)
            gradient << QColor(int(std::nearbyint(60 + y / 1.6)), int(std::nearbyint(80 + y / 3.0)),
                               int(std::nearbyint(255 - y / 1.6)));
        QCOMPARE(rightEdge(), gradient);
    }

    // While the big block glides out, the commands that would start or load
    // another game, or draw over the result, do nothing: the reset after the
    // win would undo them.
    void commandsWaitDuringTheExitGlide_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* c : {"UUSI", "Vaihda pelaajaa", "Avaa", "Top Ten", "Omat tulokset", "Siirtoanimaatio"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }

    void commandsWaitDuringTheExitGlide()
    {
        QFETCH(QString, command);
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        drag(9, QPoint(0, 60));
        QVERIFY(holds(Fact::ExitGlide));

        if (command == "UUSI")
            w().cmdUusi->click();
        else if (command == "Vaihda pelaajaa")
            w().mnuVP->trigger();
        else if (command == "Avaa")
            w().mnuAvaa->trigger();
        else if (command == "Top Ten")
            w().mnuTT->trigger();
        else if (command == "Omat tulokset")
            w().mnuOT->trigger();
        else
            w().mnuSA->trigger();

        QVERIFY(holds(Fact::ExitGlide));
        QVERIFY(!w().game.board.boardEnabled);
        QCOMPARE(w().game.hist.moveCount, 57);
        QVERIFY(w().Tulos->isHidden());
        QVERIFY(w().cboNimi->isHidden());
        QVERIFY(sp_->dialogs.shown.isEmpty());
        while (animator().Timer4->isActive())
            animator().Timer4_Timer();
        QCOMPARE(w().panelMode, 2);
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(pixel(w().Tulos->innerWidth() - 1, 0), QColor(60, 80, 255));
    }

    // A results file that takes no record: the win stands (glide, result,
    // reset), and once the result is up the player is told that and why it
    // was not recorded.
    void unwritableResultsLetTheWinStand()
    {
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        QVERIFY(QFile::remove(resultsPath()));
        QVERIFY(QDir(dataDir()).mkdir(QStringLiteral("Tulos.dat")));  // a folder in the file's place
        drag(9, QPoint(0, 60));

        QCOMPARE(w().game.hist.moveCount, 57);
        QVERIFY(!w().game.board.boardEnabled);
        QVERIFY(!w().Timer1->isActive());
        QCOMPARE(w().game.pauseTime, 5065.0f);
        QVERIFY(holds(Fact::ExitGlide));
        QVERIFY(sp_->dialogs.shown.isEmpty());  // nothing stops the glide

        while (animator().Timer4->isActive())
            animator().Timer4_Timer();
        QCOMPARE(w().panelMode, 2);
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(pixel(w().Tulos->innerWidth() - 1, 0), QColor(60, 80, 255));
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        const QString told = sp_->dialogs.shown[0].text;
        QVERIFY(told.startsWith(QStringLiteral("Tulosta ei voitu tallentaa tiedostoon Tulos.dat.\n")));
        QVERIFY(told.size() > told.indexOf(u'\n') + 1);  // and why
    }

    // Another copy holds the results file: the win stands, and nothing is
    // told when the result comes up.  Once the lock is let go the win is
    // written and the player told so, once; a win still kept when the
    // window closes has its last try, and the player is told it is lost.
    void winWaitsForItsFile_data()
    {
        QTest::addColumn<bool>("letGo");
        QTest::newRow("let go") << true;
        QTest::newRow("held over the closing") << false;
    }

    void winWaitsForItsFile()
    {
        QFETCH(bool, letGo);
        openBoard(Wait::Exposed);
        w().wins().writer().setTiming({std::chrono::milliseconds(100), std::chrono::minutes(2)});
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        auto other = std::make_unique<QLockFile>(records::lockPathOf(resultsPath()));
        QVERIFY(other->tryLock(0));
        drag(9, QPoint(0, 60));
        while (animator().Timer4->isActive())
            animator().Timer4_Timer();
        QCOMPARE(w().panelMode, 2);
        w().wins().finish();   // tried once, and kept
        QCOMPARE(resultsSize(), 0);
        QVERIFY(sp_->dialogs.shown.isEmpty());

        const QString win = QStringLiteral("tiedostoon Tulos.dat (Anna: siirtoja 57, aika 83.4 s, klo %1)")
                                .arg(records::displayLocale().toString(clock().now().time(), QLocale::ShortFormat));
        if (letGo) {
            other.reset();
            QTRY_COMPARE_WITH_TIMEOUT(sp_->dialogs.shown.size(), 1, 10000);
            QCOMPARE(sp_->dialogs.texts().front(), "Voitto tallennettiin myöhässä " + win + ".");
            QCOMPARE(resultsSize(), 50);
            QVERIFY(w().Form_Unload());
            QCOMPARE(sp_->dialogs.shown.size(), 1);
            return;
        }
        QVERIFY(w().Form_Unload());
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QVERIFY2(sp_->dialogs.texts().front().startsWith("Voittoa ei saatu tallennettua " + win.section(u' ', 0, 1)
                                                         + ", ja se jää tallentamatta ("),
                 qPrintable(sp_->dialogs.texts().front()));
        QCOMPARE(resultsSize(), 0);
    }

    // Four players: three rows on the rank bands, in order, the fourth
    // without; the title centred; the demonstration's pending start stopped.
    void topTen()
    {
        fixtures::writeResults(dataDir(), {fixtures::result("Dora", 90, 200.0f), fixtures::result("Anna", 20, 30.0f),
                                           fixtures::result("Cecilia", 60, 100.0f),
                                           fixtures::result("Bertta", 40, 50.0f)});
        openBoard(Wait::Exposed);
        w().Timer3->start();
        w().mnuTT->trigger();
        QVERIFY(!w().Timer3->isActive());
        QVERIFY(w().Frame1->isHidden());
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 3);

        // Down the left edge (the rank's leading blank): yellow, then
        // silver, then bronze, then white.
        const int right = w().Tulos->innerWidth() - 1;
        const int edge = 1;
        const QList<QColor> bands{QColor(255, 255, 0), QColor(224, 224, 240), QColor(255, 192, 128)};
        QList<QColor> seen;
        for (int y = 0; y < w().Tulos->innerHeight(); ++y) {
            const QColor c = pixel(edge, y);
            if (seen.isEmpty() || seen.last() != c)
                seen << c;
        }
        QCOMPARE(seen, QList<QColor>({Qt::white, bands[0], bands[1], bands[2], Qt::white}));
        for (const QColor& band : bands)
            QVERIFY(pixelsOf(band, QRect(edge, 0, 1, w().Tulos->innerHeight())) >= 17);

        // The title's ink lies as far from the left edge as from the right.
        int first = -1, last = -1;
        for (int x = 0; x <= right; ++x)
            if (pixelsOf(kHeading, QRect(x, 0, 1, 20)) > 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        QVERIFY(first > 0);
        QVERIFY(qAbs(first - (right - last)) <= 3);
        // The fourth row is black.
        QVERIFY(pixelsOf(Qt::black) > 50);
        // Every column fits: at the right edge only the bands and the paper.
        for (int y = 0; y < w().Tulos->innerHeight(); ++y) {
            const QColor c = pixel(right, y);
            QVERIFY2(c == QColor(Qt::white) || bands.contains(c), qPrintable(QString::number(y)));
        }
    }

    // Eleven results: the best ten shown, the lowest pruned from the file;
    // a failed pruning is told and leaves the file as it was.
    void ownResults_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("pruned") << false;
        QTest::newRow("pruning fails") << true;
    }

    void ownResults()
    {
        QFETCH(bool, diskFull);
        std::vector<records::ResultRecord> results;
        for (int k = 0; k < 11; ++k)
            results.push_back(fixtures::result("Anna", 30 + k, 60.0f + k));
        results.push_back(fixtures::result("Bertta", 40, 40.0f));
        results[3].score = 7000;  // edited: its row tells why it fails
        fixtures::writeResults(dataDir(), results);
        const QByteArray before = fixtures::readFile(resultsPath());
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        {
            std::optional<fixtures::DiskFullAt> full;
            if (diskFull)
                full.emplace(100);
            w().mnuOT->trigger();
        }
        QVERIFY(!w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 3);
        QVERIFY(pixelsOf(kHeading) > 50);
        QVERIFY(pixelsOf(Qt::black) > 50);
        // The rows fit inside the panel, dates included.
        QCOMPARE(pixelsOf(Qt::white, QRect(w().Tulos->innerWidth() - 3, 0, 3, w().Tulos->innerHeight())),
                 3 * w().Tulos->innerHeight());
        if (diskFull) {
            QCOMPARE(sp_->dialogs.shown.size(), 1);
            QVERIFY(sp_->dialogs.shown[0].text.contains(QStringLiteral("Tulos.dat")));
            QCOMPARE(fixtures::readFile(resultsPath()), before);
        } else {
            QVERIFY(sp_->dialogs.shown.isEmpty());
            QCOMPARE(resultsSize(), before.size() - 50);
            // The lowest result is the one gone; the others keep their order.
            std::vector<records::ResultRecord> kept = results;
            kept.erase(kept.begin() + 10);
            QCOMPARE(fixtures::readFile(resultsPath()), fixtures::bytesOf(kept));
        }
    }
};

QTEST_MAIN(tst_resultswindow)
#include "tst_resultswindow.moc"
