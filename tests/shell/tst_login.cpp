// Logging in through the window with real keys: the name box, the password
// box, changing player with Ctrl+V, and the name list the box offers.
#include <QtTest>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "records/codec.h"
#include "records/fixtures.h"
#include "records/oledate.h"
#include "records/resultrecord.h"
#include "records/savedgame.h"
#include "windowfixture.h"

using namespace shell;

class tst_login : public QObject, WindowFixture {
    Q_OBJECT

    // The window up and active, the intro dismissed: the name prompt.
    void openNamePrompt()
    {
        openBoard(Wait::Active);
        w().cboNimi->show();
        w().cboNimi->setEditText(QString());
        w().cboNimi->setFocus();
    }

    // A key that produces a character, sent as the keyboard would.
    static void typeText(QWidget* box, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    }

    void acceptName(const QString& name)
    {
        for (QChar c : name)
            typeText(w().cboNimi, QString(c));
        QTest::keyClick(w().cboNimi, Qt::Key_Return);
    }

    void writeBytes(const char* name, const QByteArray& bytes) { fixtures::writeFile(dataFile(name), bytes); }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void nameAccepted_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("20 characters cut to 16") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOP";
        QTest::newRow("empty name") << "" << "";
        // Blanks at either end are no part of the name, also where the cut
        // to 16 leaves one.
        QTest::newRow("blanks at both ends") << "  Anna " << "Anna";
        QTest::newRow("only blanks") << "   " << "";
        QTest::newRow("blank at the cut") << " ABCDEFGHIJKLMNO PQR" << "ABCDEFGHIJKLMNO";
        QTest::newRow("letters of the code page") << QStringLiteral("Åke Öberg €") << QStringLiteral("Åke Öberg €");
    }

    void nameAccepted()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        openNamePrompt();
        acceptName(typed);
        QCOMPARE(w().playerName, name);
        QCOMPARE(w().cboNimi->currentText(), name);
        QVERIFY(w().cboNimi->isHidden());
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Salasana"));
        QVERIFY(!w().lblOhje->isHidden());
        QVERIFY(!w().txtNimi->isHidden());
        QCOMPARE(w().txtNimi->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w().txtNimi);
    }

    // Enter on a name that is also in the list takes it once: the box's own
    // Enter would choose the list entry a second time.
    void enterOnAListedNameAsksOnce()
    {
        w().cboNimi->addName(QStringLiteral("Anna"));
        openNamePrompt();
        QSignalSpy chosen(w().cboNimi, &QComboBox::activated);
        acceptName(QStringLiteral("Anna"));
        QCOMPARE(w().playerName, QStringLiteral("Anna"));
        QCOMPARE(chosen.count(), 0);
    }

    void nameChosenFromTheList()
    {
        for (const char* name : {"Cecilia", "Anna", "Bertta"})
            w().cboNimi->addName(QString::fromLatin1(name));
        QCOMPARE(w().cboNimi->itemText(0), QStringLiteral("Anna"));
        QCOMPARE(w().cboNimi->itemText(2), QStringLiteral("Cecilia"));
        openNamePrompt();
        w().Timer3->start();  // the demonstration waiting to start
        w().cboNimi->setCurrentIndex(1);
        emit w().cboNimi->activated(1);
        QCOMPARE(w().playerName, QStringLiteral("Bertta"));
        QVERIFY(w().cboNimi->isHidden());
        QVERIFY(!w().txtNimi->isHidden());
        QVERIFY(!w().Timer3->isActive());
    }

    // Up to six characters; the seventh and even Backspace are refused with
    // a note, too few get a message box, and Enter takes the password.
    void passwordRules()
    {
        openNamePrompt();
        acceptName(QStringLiteral("Anna"));
        for (int i = 0; i < board::kPieces; i += 3)
            w().game.board.pieceEnabled[i] = false;

        QTest::keyClicks(w().txtNimi, QStringLiteral("ab"));
        QTest::keyClick(w().txtNimi, Qt::Key_Return);
        QCOMPARE(sp_->dialogs.texts(), QStringList{QStringLiteral("Vähintään 3 merkkiä !!")});
        QCOMPARE(w().txtNimi->text(), QStringLiteral("ab"));
        QVERIFY(!w().txtNimi->isHidden());
        QVERIFY(w().module.password.isEmpty());

        QTest::keyClicks(w().txtNimi, QStringLiteral("cdef"));
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Salasana"));
        QTest::keyClicks(w().txtNimi, QStringLiteral("g"));
        QCOMPARE(w().txtNimi->text(), QStringLiteral("abcdef"));
        QCOMPARE(w().lblOhje->text(), QStringLiteral("max 6 merkkiä"));
        QTest::keyClick(w().txtNimi, Qt::Key_Backspace);
        QCOMPARE(w().txtNimi->text(), QStringLiteral("abcdef"));

        QTest::keyClick(w().txtNimi, Qt::Key_Return);
        QCOMPARE(w().module.password, QByteArray("abcdef"));
        QVERIFY(w().txtNimi->isHidden());
        QCOMPARE(w().txtNimi->text(), QString());
        QCOMPARE(w().lblOhje->text(), QStringLiteral("Voit aloittaa"));
        QVERIFY(!w().lblOhje->isHidden());
        for (int i = 0; i < board::kPieces; ++i) {
            QVERIFY(w().game.board.pieceEnabled[i]);
            QVERIFY(w().Pala[i]->isEnabled());
        }
        QCOMPARE(sp_->dialogs.shown.size(), 1);
    }

    // Characters the data files cannot hold are refused as they are typed.
    void unstorableCharactersRefused_data()
    {
        QTest::addColumn<bool>("passwordBox");
        QTest::newRow("name box") << false;
        QTest::newRow("password box") << true;
    }

    void unstorableCharactersRefused()
    {
        QFETCH(bool, passwordBox);
        openNamePrompt();
        QWidget* box = w().cboNimi;
        auto text = [&] { return w().cboNimi->currentText(); };
        if (passwordBox) {
            acceptName(QStringLiteral("Anna"));
            box = w().txtNimi;
        }
        auto boxText = [&] { return passwordBox ? w().txtNimi->text() : text(); };
        typeText(box, QStringLiteral("é"));
        typeText(box, QStringLiteral("ā"));       // Latin Extended-A: not in the code page
        typeText(box, QString::fromUcs4(U"😀"));  // beyond the BMP
        typeText(box, QStringLiteral("Ω"));
        typeText(box, QStringLiteral("€"));
        QCOMPARE(boxText(), QStringLiteral("é€"));
    }

    // Pasted text keeps what can be stored; a pasted password is cut to six.
    void pastedTextFiltered()
    {
        openNamePrompt();
        QGuiApplication::clipboard()->setText(QStringLiteral("Zoë ā Ω"));
        w().cboNimi->lineEdit()->paste();
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("Zoë  "));
        QTest::keyClick(w().cboNimi, Qt::Key_Return);
        QCOMPARE(w().playerName, QStringLiteral("Zoë"));

        QGuiApplication::clipboard()->setText(QStringLiteral("sa\u0101lasana123"));
        QTest::keyClick(w().txtNimi, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(w().txtNimi->text(), QStringLiteral("salasa"));
        QTest::keyClick(w().txtNimi, Qt::Key_Return);
        QCOMPARE(w().module.password, QByteArray("salasa"));
    }

    // A key in either box, Enter or not, stops a pending demonstration.
    void keysStopThePendingDemonstration_data()
    {
        QTest::addColumn<bool>("passwordBox");
        QTest::addColumn<int>("key");
        QTest::newRow("name box, letter") << false << int(Qt::Key_A);
        QTest::newRow("name box, Enter") << false << int(Qt::Key_Return);
        QTest::newRow("password box, letter") << true << int(Qt::Key_A);
        QTest::newRow("password box, Backspace") << true << int(Qt::Key_Backspace);
    }

    void keysStopThePendingDemonstration()
    {
        QFETCH(bool, passwordBox);
        QFETCH(int, key);
        openNamePrompt();
        if (passwordBox)
            acceptName(QStringLiteral("Anna"));
        w().Timer3->start();
        QTest::keyClick(passwordBox ? static_cast<QWidget*>(w().txtNimi) : w().cboNimi, Qt::Key(key));
        QVERIFY(!w().Timer3->isActive());
        QVERIFY(w().Frame1->isHidden());
    }

    // Ctrl+V from inside the password box: back to the name prompt, with a
    // fresh board and clock for the next player.
    void changePlayerFromThePasswordBox()
    {
        w().cboNimi->addName(QStringLiteral("Anna"));
        openNamePrompt();
        acceptName(QStringLiteral("Anna"));
        QTest::keyClicks(w().txtNimi, QStringLiteral("xyz"));
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        w().game.startTime = 1234.5f;
        w().game.baseTime = 20.0f;
        w().game.pauseTime = 3.0f;
        w().game.paused = true;
        w().Timer1->start();
        w().lblAsek->setText(QStringLiteral("17"));
        w().game.board.top[1] = 200;  // as if a move had been made
        w().game.hist.moveCount = 4;
        w().game.hist.historyPos = 4;
        w().Tulos->show();
        w().panelMode = 3;

        QTest::keyClick(w().txtNimi, Qt::Key_V, Qt::ControlModifier);

        QVERIFY(!w().cboNimi->isHidden());
        QCOMPARE(QApplication::focusWidget(), w().cboNimi);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("Anna"));
        QCOMPARE(w().cboNimi->lineEdit()->selectedText(), QStringLiteral("Anna"));
        QVERIFY(w().txtNimi->isHidden());
        QCOMPARE(w().txtNimi->text(), QStringLiteral("xyz"));  // nothing pasted
        QVERIFY(w().Tulos->isHidden());
        QCOMPARE(w().panelMode, 0);
        QCOMPARE(w().game.hist.moveCount, 0);
        QCOMPARE(w().game.hist.historyPos, 0);
        QCOMPARE(w().game.board.top[1], 150);
        QCOMPARE(w().game.startTime, 0.0f);
        QCOMPARE(w().game.baseTime, 0.0f);
        QCOMPARE(w().game.pauseTime, 0.0f);
        QVERIFY(!w().game.paused);
        QVERIFY(!w().Timer1->isActive());
        QCOMPARE(w().lblAsek->text(), QStringLiteral("0"));
        QCOMPARE(w().lblSkpl->text(), QStringLiteral("0"));
        QCOMPARE(w().playerName, QStringLiteral("Anna"));  // until a new name is taken

        // From the name box too: the shortcut, not the box's paste.
        QTest::keyClick(w().cboNimi, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("Anna"));
        QCOMPARE(QApplication::focusWidget(), w().cboNimi);
    }

    // Both files missing: both are created, the list and the box stay empty.
    void nameListFromNoFiles()
    {
        w().cboNimi->setEditText(QStringLiteral("typed"));
        w().nimet();
        QVERIFY(QFile::exists(dataFile("Vipa1.dat")));
        QVERIFY(QFile::exists(dataFile("Tulos.dat")));
        QCOMPARE(QFileInfo(dataFile("Tulos.dat")).size(), 0);
        QCOMPARE(w().cboNimi->count(), 0);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("typed"));

        // A name without a date joins the list but is not preselected.
        writeBytes("Vipa1.dat", fixtures::savedRecord("Zed", 0.0));
        w().nimet();
        QCOMPARE(w().cboNimi->count(), 1);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("typed"));
    }

    // Every name once, sorted, across both files and many resizes; the
    // latest player preselected and selected.
    void nameListAfterResizes()
    {
        writeBytes("Vipa1.dat", fixtures::savedRecord("Anna", fixtures::dayAt(0))
                                    + fixtures::savedRecord("  Bertta  ", fixtures::dayAt(2))
                                    + fixtures::savedRecord("Ann", fixtures::dayAt(-3)));
        fixtures::writeResults(dataDir(), {fixtures::result("Anna", 60, 90.0f, fixtures::dayAt(1)),
                                                     fixtures::result("anna", 60, 90.0f, fixtures::dayAt(-1)),
                                                     fixtures::result("Bertta", 60, 90.0f, fixtures::dayAt(2))});
        closeSplash(Wait::Exposed);
        for (int i = 0; i < 3; ++i) {
            w().resize(w().width() + 10, w().height() + 5);
            QCoreApplication::processEvents();
        }
        QStringList listed;
        for (int i = 0; i < w().cboNimi->count(); ++i)
            listed << w().cboNimi->itemText(i);
        QCOMPARE(listed.size(), 4);
        for (const char* name : {"Ann", "Anna", "anna", "Bertta"})
            QVERIFY2(listed.contains(QString::fromLatin1(name)), name);
        for (int i = 1; i < listed.size(); ++i)
            QVERIFY(NameBox::compareNames(listed[i - 1], listed[i]) <= 0);
        // Saved games are read first: on the equal date Bertta's saved game wins.
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("Bertta"));
        QCOMPARE(w().cboNimi->lineEdit()->selectedText(), QStringLiteral("Bertta"));

        // A game won without a name, later than all: the box empties, the
        // list takes no empty entry.
        fixtures::writeResults(dataDir(), {fixtures::result("", 60, 90.0f, fixtures::dayAt(5))});
        w().showMinimized();
        w().showNormal();
        QCoreApplication::processEvents();
        w().nimet();
        QCOMPARE(w().cboNimi->currentText(), QString());
        QCOMPARE(w().cboNimi->count(), 4);  // names are never removed
        QVERIFY(sp_->dialogs.shown.isEmpty());
    }

    // A data folder that cannot be used is told once, not at every resize.
    void nameListTellsFileTroubleOnce()
    {
        QFile::remove(dataFile("Vipa1.dat"));
        QVERIFY(QDir(dataDir()).mkdir("Vipa1.dat"));  // a folder where the file should be
        w().nimet();
        w().nimet();
        QCoreApplication::processEvents();
        QCOMPARE(sp_->dialogs.shown.size(), 1);
        QVERIFY(sp_->dialogs.shown[0].text.contains("Vipa1.dat"));
    }
};

QTEST_MAIN(tst_login)
#include "tst_login.moc"
