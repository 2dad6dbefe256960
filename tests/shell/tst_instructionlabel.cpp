// The instruction label lblOhje through the window: what it says after a
// saved game is continued, after a save, at a change of player and when a
// box keeps a character out; and Delete, an editing key that types nothing.
#include <QtTest>

#include <QClipboard>
#include <QLineEdit>

#include "windowfixture.h"

using namespace shell;

class tst_instructionlabel : public QObject, WindowFixture {
    Q_OBJECT

    QString label() { return w().lblOhje->isHidden() ? QString() : w().lblOhje->text(); }

    // The window up and active, the intro dismissed: the name prompt.
    void openNamePrompt()
    {
        openBoard(Wait::Active);
        w().cboNimi->show();
        w().cboNimi->setEditText(QString());
        w().cboNimi->setFocus();
    }

    // A key that types a character, sent as the keyboard sends it.
    static void typeText(QWidget* box, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    }

    // Delete as the keyboard reports it: with the DEL character as its text.
    static void pressDelete(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
        QApplication::sendEvent(target, &release);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Saved, then continued in a new start of the game: "Voit aloittaa"
    // stands until the first grab, as in a new game, though the continued
    // game's clock runs already.  A save tells itself there too.
    void notesThatWaitForPlay()
    {
        openBoard();
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        QCOMPARE(label(), QStringLiteral("Voit aloittaa"));
        play(6);
        QCOMPARE(label(), QString());
        w().mnuSave->trigger();
        QVERIFY(sp_->dialogs.shown.isEmpty());
        QCOMPARE(label(), QStringLiteral("Peli tallennettu"));
        play(1);
        QCOMPARE(label(), QString());

        newWindow();
        openBoard();
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        w().mnuAvaa->trigger();
        QCOMPARE(w().List1->count(), 1);
        w().List1->setCurrentRow(0);
        w().List1_Click();
        QCOMPARE(w().game.hist.moveCount, 6);
        QVERIFY(w().Timer1->isActive());
        QCOMPARE(label(), QStringLiteral("Voit aloittaa"));
        play(1);
        QCOMPARE(label(), QString());
        QCOMPARE(w().game.hist.moveCount, 7);
    }

    // Change player asks for a name, whatever the label said before.
    void changePlayerAsksForTheName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("password prompt") << "Salasana";
        QTest::newRow("during a game") << "";
        QTest::newRow("refused character") << "Merkki ei käy";
    }

    void changePlayerAsksForTheName()
    {
        QFETCH(QString, before);
        openNamePrompt();
        if (before == "Salasana") {
            QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
            QTest::keyClick(w().cboNimi, Qt::Key_Return);
        } else if (before.isEmpty()) {
            play(2);
        } else {
            typeText(w().cboNimi, QStringLiteral("Ω"));
        }
        QCOMPARE(label(), before);
        w().mnuVP->trigger();
        QCOMPARE(label(), QStringLiteral(" Syötä nimesi "));
    }

    // A character the files cannot hold, typed or pasted into either box,
    // is kept out, and the label says why.
    void refusedCharacterIsTold_data()
    {
        QTest::addColumn<bool>("passwordBox");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("typed in the name box") << false << false;
        QTest::newRow("pasted in the name box") << false << true;
        QTest::newRow("typed in the password box") << true << false;
        QTest::newRow("pasted in the password box") << true << true;
    }

    void refusedCharacterIsTold()
    {
        QFETCH(bool, passwordBox);
        QFETCH(bool, pasted);
        openNamePrompt();
        QLineEdit* edit = w().cboNimi->lineEdit();
        QWidget* box = w().cboNimi;
        if (passwordBox) {
            QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
            QTest::keyClick(w().cboNimi, Qt::Key_Return);
            edit = w().txtNimi;
            box = w().txtNimi;
        }
        typeText(box, QStringLiteral("é"));
        QCOMPARE(label(), QString::fromUtf8(passwordBox ? "Salasana" : " Syötä nimesi "));
        if (pasted) {
            QGuiApplication::clipboard()->setText(QStringLiteral("aΩb"));
            edit->paste();
        } else {
            typeText(box, QStringLiteral("Ω"));
        }
        QCOMPARE(edit->text(), QString::fromUtf8(pasted ? "éab" : "é"));
        QCOMPARE(label(), QStringLiteral("Merkki ei käy"));
    }

    // Delete deletes in both boxes, even in a full password box, and
    // neither stops the demonstration's pending start nor closes the splash.
    void deleteIsAnEditingKey()
    {
        pressDelete(w().splash.get());
        QVERIFY(w().splash->isVisible());
        QVERIFY(!w().isVisible());

        openNamePrompt();
        w().Timer3->start();
        QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
        w().Timer3->start();  // the letters stopped it
        QTest::keyClick(w().cboNimi, Qt::Key_Home);
        pressDelete(w().cboNimi);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("nna"));
        QVERIFY(w().Timer3->isActive());

        QTest::keyClick(w().cboNimi, Qt::Key_Return);
        QTest::keyClicks(w().txtNimi, QStringLiteral("abcdef"));
        w().Timer3->start();
        QTest::keyClick(w().txtNimi, Qt::Key_Home);
        pressDelete(w().txtNimi);
        QCOMPARE(w().txtNimi->text(), QStringLiteral("bcdef"));
        QCOMPARE(label(), QStringLiteral("Salasana"));
        QVERIFY(w().Timer3->isActive());
    }
};

QTEST_MAIN(tst_instructionlabel)
#include "tst_instructionlabel.moc"
