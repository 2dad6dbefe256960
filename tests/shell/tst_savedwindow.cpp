// Saved games through the window: saving from the menu, the closing
// question, the "Avaa" list with mouse and keys, and continuing a game.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "board/game.h"
#include "records/codec.h"
#include "records/fixtures.h"
#include "records/savedgame.h"
#include "records/scramble.h"
#include "windowfixture.h"

using namespace shell;

class tst_savedwindow : public QObject, WindowFixture {
    Q_OBJECT

    qint64 savedSize() { return QFileInfo(dataFile("Vipa1.dat")).size(); }

    void clickEntry(int row)
    {
        QListWidget* list = w().List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The tests run in order; a row leaves out its item and some later ones.
    void saveRefused_data()
    {
        QTest::addColumn<bool>("clock");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no clock") << false << 3 << "" << "" << "Ei tallennettavaa!";
        QTest::newRow("5 moves") << true << 5 << "" << "" << "Liian vähän siirtoja!";
        QTest::newRow("no name") << true << 6 << "" << "" << "Nimi puuttuu!";
        QTest::newRow("no password") << true << 6 << "Anna" << "" << "Salasana puuttuu!";
    }

    void saveRefused()
    {
        QFETCH(bool, clock);
        QFETCH(int, moves);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        if (password.isEmpty() && !name.isEmpty())
            enterName(name);  // the password prompt left waiting
        else if (!name.isEmpty())
            login(name, password);
        w().game.startTime = clock ? 100.0f : 0.0f;
        w().game.hist.moveCount = std::int16_t(moves);
        w().mnuSave->trigger();
        QCOMPARE(sp_->dialogs.texts(), QStringList{message});
        QCOMPARE(w().game.savedFlag, 0);
        QCOMPARE(savedSize(), 0);
    }

    // Ctrl+S: one record, the time cut down to tenths, the window then
    // closes without a question until the next move.  A game longer than a
    // save holds is saved in part, and the player is told so.
    void saveFromTheMenu_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("six moves") << 6 << QStringList();
        QTest::newRow("200 moves") << 200
                                   << QStringList{"Tallennukseen mahtuu 199 siirtoa, joten pelistä tallennettiin "
                                                  "vain sen 199 ensimmäistä siirtoa."};
    }

    void saveFromTheMenu()
    {
        QFETCH(int, moves);
        QFETCH(QStringList, told);
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(moves);
        clock().advance(83.47f);
        QTest::keyClick(&w(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sp_->dialogs.texts(), told);
        sp_->dialogs.shown.clear();
        QCOMPARE(w().game.savedFlag, 1);
        QCOMPARE(savedSize(), 1234);
        const records::SavedGameRead read = records::readSavedGame(dataDir(), 1);
        QCOMPARE(read.record.savedTime, 83.4f);
        QCOMPARE(read.record.storedMoveCount(), std::min(moves, 199));
        QCOMPARE(records::trimBlanks(read.record.nameBytes()), QByteArrayView("Anna"));

        QVERIFY(w().Form_Unload());
        QVERIFY(sp_->dialogs.shown.isEmpty());
        play(1);
        QCOMPARE(w().game.savedFlag, 0);
    }

    void closingQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fileInTheWay");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<qint64>("written");
        QTest::newRow("yes") << int(Answer::Yes) << false << true << qint64(1234);
        QTest::newRow("no") << int(Answer::No) << false << true << qint64(0);
        QTest::newRow("cancel") << int(Answer::Cancel) << false << false << qint64(0);
        QTest::newRow("yes, save fails") << int(Answer::Yes) << true << false << qint64(0);
    }

    void closingQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, fileInTheWay);
        QFETCH(bool, closed);
        QFETCH(qint64, written);
        openBoard(Wait::Active);
        play(6);  // no name, no password: closing saves all the same
        clock().advance(30.0f);
        w().game.pauseTime = 40.37f;  // a pause holds the time to save
        w().game.paused = true;
        if (fileInTheWay) {
            QFile::remove(dataFile("Vipa1.dat"));
            QVERIFY(QDir(dataDir()).mkdir("Vipa1.dat"));
        }
        sp_->dialogs.answers = {Answer(answer)};
        w().close();
        QCOMPARE(sp_->dialogs.shown.value(0).text, QStringLiteral("Tallennatko siirrot?"));
        QVERIFY(sp_->dialogs.shown.value(0).question);
        QCOMPARE(!w().isVisible(), closed);
        if (fileInTheWay) {
            QCOMPARE(sp_->dialogs.shown.size(), 2);
            QVERIFY(sp_->dialogs.shown[1].text.contains("Vipa1.dat"));
            QCOMPARE(w().game.hist.moveCount, 6);
            return;
        }
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QCOMPARE(savedSize(), written);
        if (written) {
            const records::SavedGameRead read = records::readSavedGame(dataDir(), 1);
            QCOMPARE(read.record.savedTime, 40.3f);
            QCOMPARE(records::trimBlanks(read.record.nameBytes()), QByteArrayView(""));
        }
    }

    void closingWithoutQuestion_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("won");
        QTest::newRow("five moves") << 5 << false;
        // The big block gliding out: the game is over and recorded, and
        // pauseTime holds its points, not a time to save.
        QTest::newRow("won, gliding out") << 6 << true;
    }

    void closingWithoutQuestion()
    {
        QFETCH(int, moves);
        QFETCH(bool, won);
        openBoard(Wait::Active);
        if (won) {
            standOn(kOneMoveFromTheGoal, moves - 1, 83.4f);
            drag(9, QPoint(0, 60));
            QVERIFY(holds(Fact::ExitGlide));
        } else {
            play(moves);
        }
        w().close();
        QVERIFY(!w().isVisible());
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QCOMPARE(savedSize(), qint64(0));
    }

    // Save, close, start again, "Avaa", click: the game comes back.
    void roundTrip()
    {
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(5);
        drag(2, QPoint(0, 60));  // block 2 down beside block 1
        std::array<int, board::kPieces> left{}, top{};
        for (int i = 0; i < board::kPieces; ++i) {
            left[i] = w().game.board.left[i];
            top[i] = w().game.board.top[i];
        }
        clock().advance(95.06f);
        w().mnuSave->trigger();
        QVERIFY(w().close());

        newWindow();
        openBoard(Wait::Active);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        clock().advance(500.0f);
        w().mnuAvaa->trigger();
        QVERIFY(!w().List1->isHidden());
        QCOMPARE(w().List1->count(), 1);
        QCOMPARE(QApplication::focusWidget(), w().List1);
        QVERIFY(w().List1->item(0)->text().endsWith(QStringLiteral("   6   95 s")));
        QCOMPARE(w().List1->currentRow(), 0);  // selected, where the keys start; nothing chosen yet
        QVERIFY(!w().List1->isHidden());

        clickEntry(0);
        QVERIFY(w().List1->isHidden());
        QVERIFY(sp_->dialogs.shown.isEmpty());
        for (int i = 0; i < board::kPieces; ++i) {
            QCOMPARE(w().game.board.left[i], left[i]);
            QCOMPARE(w().game.board.top[i], top[i]);
            QCOMPARE(w().Pala[i]->pos(), QPoint(left[i] + 16, top[i] + 16));
        }
        QCOMPARE(w().game.board.grid[4][2], 2);
        QCOMPARE(w().game.hist.moveCount, 6);
        QCOMPARE(w().game.hist.historyPos, 6);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("6"));
        QCOMPARE(w().lblAsek->text(), QStringLiteral("95"));
        QCOMPARE(w().game.baseTime, 97.0f);
        QCOMPARE(w().game.startTime, clock().seconds - 95.0f + 2.0f);
        QVERIFY(w().Timer1->isActive());
        QVERIFY(!w().cmdTauko->isHidden());
        QVERIFY(!w().cmdUusi->isHidden());
        QCOMPARE(QApplication::focusWidget(), w().Pala[0]);
        QCOMPARE(w().game.savedFlag, 0);
    }

    // A wrong password or a damaged record continues nothing: the game on
    // the board and its clock stay.
    void continuationRefused_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("wrong password") << false;
        QTest::newRow("damaged record") << true;
    }

    void continuationRefused()
    {
        QFETCH(bool, damaged);
        openBoard(Wait::Active);
        writeSaved(QStringLiteral("Anna"), damaged ? "abc" : "abd", 8, 50.0f);
        if (damaged) {
            QByteArray bytes = fixtures::readFile(dataFile("Vipa1.dat"));
            bytes.replace(34, 1200, QByteArray(1200, ' '));
            fixtures::writeFile(dataFile("Vipa1.dat"), bytes);
        }
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(2);
        const float startTime = w().game.startTime;
        w().mnuAvaa->trigger();
        clickEntry(0);

        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QCOMPARE(sp_->dialogs.shown[0].warning, !damaged);
        if (damaged) {
            QVERIFY(sp_->dialogs.shown[0].text.contains(QStringLiteral("vioittunut")));
            QVERIFY(w().txtNimi->isHidden());
        } else {
            QCOMPARE(sp_->dialogs.shown[0].text, QStringLiteral("Salasana ei kelpaa"));
            QVERIFY(!w().txtNimi->isHidden());
            QCOMPARE(w().lblOhje->text(), QStringLiteral("Salasana"));
            QCOMPARE(QApplication::focusWidget(), w().txtNimi);
        }
        QCOMPARE(w().game.hist.moveCount, 2);
        QCOMPARE(w().game.startTime, startTime);
        QCOMPARE(w().game.baseTime, 0.0f);
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("2"));
    }

    // The list opens on its first entry.  The arrows, Home and End move the
    // selection and choose nothing; Enter chooses the entry selected, a
    // click the entry clicked (the current one too); Esc only hides.
    void listChoices()
    {
        openBoard(Wait::Active);
        writeSaved(QStringLiteral("Anna"), "zzz", 8, 50.0f);
        writeSaved(QStringLiteral("Bertta"), "zzz", 8, 50.0f);
        writeSaved(QStringLiteral("Anna"), "zzz", 9, 60.0f);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));  // every choice is refused: one message per choice
        auto refusals = [&] { return sp_->dialogs.texts().count(QStringLiteral("Salasana ei kelpaa")); };

        w().mnuAvaa->trigger();
        QCOMPARE(w().List1->count(), 2);
        QCOMPARE(w().List1->item(1)->data(Qt::UserRole).toLongLong(), 3);
        QCOMPARE(w().List1->currentRow(), 0);
        QTest::keyClick(w().List1, Qt::Key_Down);
        QCOMPARE(w().List1->currentRow(), 1);
        QTest::keyClick(w().List1, Qt::Key_Home);
        QCOMPARE(w().List1->currentRow(), 0);
        QTest::keyClick(w().List1, Qt::Key_End);
        QCOMPARE(w().List1->currentRow(), 1);
        QCOMPARE(refusals(), 0);
        QVERIFY(!w().List1->isHidden());
        QTest::keyClick(w().List1, Qt::Key_Return);
        QCOMPARE(refusals(), 1);
        QVERIFY(w().List1->isHidden());

        w().mnuAvaa->trigger();
        w().List1->setCurrentRow(1);  // current already: a click still chooses
        QCOMPARE(refusals(), 1);
        clickEntry(1);
        QCOMPARE(refusals(), 2);

        w().mnuAvaa->trigger();
        QTest::keyClick(w().List1, Qt::Key_Escape);
        QVERIFY(w().List1->isHidden());
        QCOMPARE(refusals(), 2);
        QCOMPARE(w().game.hist.moveCount, 0);
    }

    // The list left open while the game on the board is played on: a grab
    // of a block or a stepping key takes it away, as Esc does; a change of
    // player takes it away too, since the games listed are the previous
    // player's.
    void listGoesWhenPlayGoesOn_data()
    {
        QTest::addColumn<QString>("by");
        for (const char* by : {"grab", "stepping key", "change of player"})
            QTest::newRow(by) << QString::fromUtf8(by);
    }

    void listGoesWhenPlayGoesOn()
    {
        QFETCH(QString, by);
        openBoard(Wait::Active);
        writeSaved(QStringLiteral("Anna"), "abc", 8, 50.0f);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        play(2);
        w().mnuAvaa->trigger();
        QVERIFY(!w().List1->isHidden());

        if (by == "grab") {
            drag(3, QPoint(-60, 0));
            QCOMPARE(w().game.hist.moveCount, 3);
        } else if (by == "stepping key") {
            QTest::keyClick(w().Pala[1], Qt::Key_Left);
            QCOMPARE(w().game.hist.historyPos, 1);
        } else {
            QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier);
            QVERIFY(!w().cboNimi->isHidden());
        }
        QVERIFY(w().List1->isHidden());
        QVERIFY(sp_->dialogs.shown.isEmpty());
    }

    // "Avaa" puts a drag under way back first, as every command does: its
    // release then moves nothing, and the list has no new moves to ask
    // about.  Moves asked about when the list opened are not asked about
    // again.
    void choosingAsksAboutNewMoves_data()
    {
        QTest::addColumn<int>("gamesSaved");
        QTest::addColumn<bool>("dragUnderWay");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("recordsWritten");
        const int no = int(Answer::No);
        QTest::newRow("a drag under way goes back") << 1 << true << no << 0 << 0;
        QTest::newRow("none since, asked at Avaa") << 1 << false << no << 1 << 0;
    }

    void choosingAsksAboutNewMoves()
    {
        QFETCH(int, gamesSaved);
        QFETCH(bool, dragUnderWay);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(int, recordsWritten);
        openBoard(Wait::Active);
        for (int k = 0; k < gamesSaved; ++k)
            writeSaved(QStringLiteral("Anna"), "abc", 20 + k, 50.0f);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        sp_->dialogs.answers = {Answer(answer)};
        BlockWidget* block = w().Pala[2];
        const QPoint grip = block->rect().center();
        const int moves = dragUnderWay ? 5 : 6;
        play(moves);
        if (dragUnderWay) {
            QTest::mousePress(block, Qt::LeftButton, {}, grip);
            QTest::mouseMove(block, grip + QPoint(0, 30));  // block 2 towards the cell below it
        }
        w().mnuAvaa->trigger();
        QVERIFY(!w().List1->isHidden());
        QCOMPARE(sp_->dialogs.shown.size(), questions);
        if (dragUnderWay) {
            QCOMPARE(w().game.board.top[2], 150);  // back on its cell
            QTest::mouseRelease(block, Qt::LeftButton, {}, grip + QPoint(0, 30));
            QVERIFY(!w().List1->isHidden());
        }
        QCOMPARE(w().game.hist.moveCount, moves);
        const qint64 sizeBefore = savedSize();

        clickEntry(0);
        QCOMPARE(sp_->dialogs.shown.size(), questions);
        QVERIFY(w().List1->isHidden());
        QCOMPARE(savedSize(), sizeBefore + 1234 * recordsWritten);
        // The oldest game listed first, 20 moves.
        QCOMPARE(w().game.hist.moveCount, 20);
        QCOMPARE(w().game.board.top[2], 150);
    }

    // Another copy saved since the list was filled: the entry chosen is no
    // longer the game it named.  That is told, nothing is continued, and
    // the list shows the file as it is now, to choose from again.
    void listChangedMeanwhile()
    {
        openBoard(Wait::Active);
        writeSaved(QStringLiteral("Anna"), "abc", 8, 50.0f);
        clock().advance(1.0f);
        writeSaved(QStringLiteral("Anna"), "abc", 9, 60.0f);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        w().mnuAvaa->trigger();
        QCOMPARE(w().List1->count(), 2);
        const QString first = w().List1->item(0)->text();
        const QByteArray bytes = fixtures::readFile(dataFile("Vipa1.dat"));
        fixtures::writeFile(dataFile("Vipa1.dat"), bytes.mid(1234) + bytes.left(1234));

        clickEntry(0);
        QCOMPARE(sp_->dialogs.texts(),
                 QStringList{"Tallennettujen pelien luettelo on muuttunut, koska toinen pelin kopio on "
                             "tallentanut sillä välin. Valitse peli uudelleen."});
        QCOMPARE(w().game.hist.moveCount, 0);
        QVERIFY(!w().List1->isHidden());
        QCOMPARE(w().List1->count(), 2);
        QCOMPARE(w().List1->item(1)->text(), first);
        clickEntry(1);
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QCOMPARE(w().game.hist.moveCount, 8);
    }

    void avaaMessages_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << "" << "Tiedosto on tyhjä!";
        QTest::newRow("another player's games") << "anna" << "Ei tallennuksia!";
    }

    void avaaMessages()
    {
        QFETCH(QString, owner);
        QFETCH(QString, message);
        if (!owner.isEmpty())
            writeSaved(owner, "abc", 6, 20.0f);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        w().List1->show();
        w().mnuAvaa->trigger();
        QCOMPARE(sp_->dialogs.texts(), QStringList{message});
        QVERIFY(w().List1->isHidden());
        QCOMPARE(w().List1->count(), 0);
    }
};

QTEST_MAIN(tst_savedwindow)
#include "tst_savedwindow.moc"
