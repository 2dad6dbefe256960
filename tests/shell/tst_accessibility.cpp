// What assistive technology learns through Qt's accessibility interfaces:
// the blocks' names and descriptions (where each stands, whether it is
// held), the counters' values in their names, the names of the controls,
// the password box as a password field, the message panel's text, and that
// a move by keys describes the moved blocks anew.
#include <QtTest>

#include <QAccessible>
#include <QLineEdit>

#include "shell/panels/helpwindow.h"
#include "shell/puzzles/layouteditorwindow.h"
#include "shell/puzzles/ownpuzzles.h"
#include "windowfixture.h"

using namespace shell;

// What assistive technology was told: the object, the change and the part
// of the object it concerns (-1 for the object itself).
struct Told {
    QObject* object;
    QAccessible::Event event;
    int child;
    bool operator==(const Told&) const = default;
};

class tst_accessibility : public QObject, WindowFixture {
    Q_OBJECT

    static QAccessibleInterface* of(QObject* object)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face;
    }
    static QString name(QObject* object) { return of(object)->text(QAccessible::Name); }
    static QString description(QObject* object) { return of(object)->text(QAccessible::Description); }

    void press(Qt::Key key) { QTest::keyClick(w().windowHandle(), key); }

private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every block is a button named by its number, described by its kind
    // and its cells, counted from 1.
    void blocksAtTheStart_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("small square") << 0 << "Pala 1" << "pieni neliö, sarake 1, rivi 5";
        QTest::newRow("upright") << 4 << "Pala 5" << "pystypala, sarake 1, rivit 3–4";
        QTest::newRow("lying block") << 8 << "Pala 9" << "vaakapala, sarakkeet 2–3, rivi 3";
        QTest::newRow("big block") << 9 << "Pala 10" << "iso neliö, sarakkeet 2–3, rivit 1–2";
    }

    void blocksAtTheStart()
    {
        QFETCH(int, piece);
        QFETCH(QString, name);
        QFETCH(QString, description);
        openBoard();
        QAccessibleInterface* block = of(w().Pala[piece]);
        QVERIFY(block);
        QCOMPARE(block->role(), QAccessible::Button);
        QCOMPARE(block->text(QAccessible::Name), name);
        QCOMPARE(block->text(QAccessible::Description), description);
        QVERIFY(block->state().focusable);
        QVERIFY(!block->state().pressed);
    }

    // A block taken, moved and put down by keys: each step describes the
    // blocks that changed, and only those, and tells it on; the held block
    // says that it is held and shows itself pressed.  The move counter's
    // name then carries the new count.
    void keyboardMoveIsTold()
    {
        openBoard(Wait::Active);
        w().Pala[8]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w().Pala[8]);
        QList<QPair<QObject*, QAccessible::Event>> told;
        w().names().listen([&](QObject* o, QAccessible::Event e) { told.append({o, e}); });

        press(Qt::Key_Space);  // block 9, the lying one, pushes 2 and 3 ahead
        QCOMPARE(told, (QList<QPair<QObject*, QAccessible::Event>>{{w().Pala[8], QAccessible::DescriptionChanged},
                                                                  {w().Pala[8], QAccessible::StateChanged}}));
        QCOMPARE(description(w().Pala[8]), QStringLiteral("vaakapala, sarakkeet 2–3, rivi 3, otteessa"));
        QVERIFY(of(w().Pala[8])->state().pressed);

        told.clear();
        press(Qt::Key_Down);
        QCOMPARE(told.size(), 3);
        for (const int moved : {8, 2, 1})
            QVERIFY(told.contains({w().Pala[moved], QAccessible::DescriptionChanged}));
        QCOMPARE(description(w().Pala[8]), QStringLiteral("vaakapala, sarakkeet 2–3, rivi 4, otteessa"));
        QCOMPARE(description(w().Pala[1]), QStringLiteral("pieni neliö, sarake 2, rivi 5"));
        QCOMPARE(name(w().lblSkpl), QStringLiteral("Siirrot: 0"));

        told.clear();
        press(Qt::Key_Return);
        QCOMPARE(told, (QList<QPair<QObject*, QAccessible::Event>>{{w().Pala[8], QAccessible::DescriptionChanged},
                                                                  {w().Pala[8], QAccessible::StateChanged}}));
        QCOMPARE(description(w().Pala[8]), QStringLiteral("vaakapala, sarakkeet 2–3, rivi 4"));
        QVERIFY(!of(w().Pala[8])->state().pressed);
        QCOMPARE(name(w().lblSkpl), QStringLiteral("Siirrot: 1"));

        // Stepping back describes them on their old cells.
        told.clear();
        press(Qt::Key_Left);
        QCOMPARE(told.size(), 3);
        QCOMPARE(description(w().Pala[8]), QStringLiteral("vaakapala, sarakkeet 2–3, rivi 3"));
        QCOMPARE(name(w().lblSkpl), QStringLiteral("Siirrot: 0"));
    }

    // The editor's board tells each block as the game's board does, a block
    // in the tray as lying there and the tray the blocks in it.  The block
    // chosen by keys has the focus, its new place is told as it is placed,
    // and a place refused is told by the note under the board, which comes
    // up as a notification each time.
    void editorForAScreenReader()
    {
        openBoard(Wait::Active);
        w().ownPuzzles().editorAction()->trigger();
        LayoutEditorWindow* editor = w().ownPuzzles().editor();
        QVERIFY(editor && editor->isVisible());
        EditorBoard* b = editor->board();
        QTRY_COMPARE(QApplication::focusWidget(), b);
        QList<Told> told;
        QAccessibleInterface* face = of(b);
        QCOMPARE(face->childCount(), board::kPieces + 1);
        QAccessibleInterface* big = face->child(9);
        QAccessibleInterface* tray = face->child(EditorBoard::kTrayPart);
        QCOMPARE(big->role(), QAccessible::Button);
        QCOMPARE(big->text(QAccessible::Name), QStringLiteral("Pala 10"));
        QCOMPARE(big->text(QAccessible::Description), QStringLiteral("iso neliö, sarakkeet 2–3, rivit 1–2"));
        QCOMPARE(face->child(0)->text(QAccessible::Description), QStringLiteral("pieni neliö, sarake 1, rivi 5"));
        QCOMPARE(face->child(8)->text(QAccessible::Description), QStringLiteral("vaakapala, sarakkeet 2–3, rivi 3"));
        QCOMPARE(tray->text(QAccessible::Name), QStringLiteral("Sivussa"));
        QCOMPARE(tray->text(QAccessible::Description), QStringLiteral("tyhjä"));
        QCOMPARE(face->indexOfChild(big), 9);
        QCOMPARE(big->parent(), face);
        QVERIFY(b->rect().contains(b->mapFromGlobal(big->rect().center())));

        b->listen([&](QObject* o, int part, QAccessible::Event e) { told.append({o, e, part}); });
        auto heard = [&](QObject* o, QAccessible::Event e, int child) { return told.contains(Told{o, e, child}); };

        QTest::keyClick(b, Qt::Key_0);   // block 10 chosen: it has the focus
        QVERIFY(heard(b, QAccessible::Focus, 9));
        QCOMPARE(face->focusChild(), big);
        QVERIFY(big->state().focused);

        told.clear();
        QTest::keyClick(b, Qt::Key_Delete);   // into the tray
        QCOMPARE(told, (QList<Told>{{b, QAccessible::DescriptionChanged, 9},
                                      {b, QAccessible::DescriptionChanged, EditorBoard::kTrayPart}}));
        QCOMPARE(big->text(QAccessible::Description), QStringLiteral("iso neliö, sivussa"));
        QCOMPARE(tray->text(QAccessible::Description), QStringLiteral("Pala 10"));

        told.clear();
        QTest::keyClick(b, Qt::Key_Down);   // back on the board, on the first place it fits
        QVERIFY(heard(b, QAccessible::DescriptionChanged, 9));
        QCOMPARE(big->text(QAccessible::Description), QStringLiteral("iso neliö, sarakkeet 2–3, rivit 1–2"));
        QCOMPARE(tray->text(QAccessible::Description), QStringLiteral("tyhjä"));

        // Refused twice: the note comes up, a notification, each time.
        QTest::keyClick(b, Qt::Key_1);
        for (int k = 0; k < 2; ++k) {
            told.clear();
            QTest::keyClick(b, Qt::Key_Up);   // block 5 stands above
            QCOMPARE(editor->note(), QStringLiteral("Pala ei mahdu siihen."));
            const auto shown = std::find_if(told.begin(), told.end(),
                                            [](const Told& t) { return t.event == QAccessible::ObjectShow; });
            QVERIFY(shown != told.end());
            QCOMPARE(of(shown->object)->role(), QAccessible::Notification);
            QCOMPARE(name(shown->object), QStringLiteral("Pala ei mahdu siihen."));
            QVERIFY(!heard(b, QAccessible::DescriptionChanged, 0));
        }
    }

    // The help is read as a window holding its page; Esc in the page puts
    // it away.
    void helpIsAWindowWithItsPage()
    {
        HelpWindow help;
        help.show();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tolvakokeilu – ohje"));
        QCOMPARE(window->childCount(), 1);
        QAccessibleInterface* page = window->child(0);
        QVERIFY(page->role() != QAccessible::StaticText);
        QVERIFY(page->textInterface());
        QVERIFY(page->textInterface()->text(0, page->textInterface()->characterCount())
                    .contains(QStringLiteral("Palojen siirtäminen")));
        QTest::keyClick(help.browser(), Qt::Key_Escape);
        QVERIFY(help.isHidden());
    }

    // The counters' names carry what they show; the seconds follow the clock.
    void countersCarryTheirValues()
    {
        openBoard();
        QCOMPARE(name(w().lblSkpl), QStringLiteral("Siirrot: 0"));
        QCOMPARE(name(w().lblAsek), QStringLiteral("Aika: 0 s"));
        QCOMPARE(of(w().lblSkpl)->role(), QAccessible::StaticText);
        // Each counter is read once: its caption is in its name.
        QVERIFY(of(w().lblSiirrot)->state().invisible);
        QVERIFY(of(w().lblAika)->state().invisible);
        QVERIFY(!of(w().lblSkpl)->state().invisible);
        drag(1, QPoint(0, 60));
        clock().advance(12.5f);
        w().Timer1_Timer();
        QCOMPARE(name(w().lblSkpl), QStringLiteral("Siirrot: 1"));
        QCOMPARE(name(w().lblAsek), QStringLiteral("Aika: 12 s"));
    }

    // The controls a player reads or operates are named.
    void controlsAreNamed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("UUSI") << "cmdUusi" << "UUSI";
        QTest::newRow("TAUKO") << "cmdTauko" << "TAUKO";
        QTest::newRow("OK") << "cmdOK" << "OK";
        QTest::newRow("name box") << "cboNimi" << "Nimi";
        QTest::newRow("password box") << "txtNimi" << "Salasana";
        QTest::newRow("instruction label") << "lblOhje" << " Syötä nimesi ";
        QTest::newRow("board") << "Pohja" << "Pelilauta";
        QTest::newRow("saved games") << "List1" << "Tallennetut pelit";
    }

    void controlsAreNamed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        const std::map<QString, QObject*> controls = {
            {"cmdUusi", w().cmdUusi}, {"cmdTauko", w().cmdTauko}, {"cmdOK", w().cmdOK},
            {"cboNimi", w().cboNimi}, {"txtNimi", w().txtNimi},   {"lblOhje", w().lblOhje},
            {"Pohja", w().Pohja},     {"List1", w().List1}};
        QCOMPARE(tst_accessibility::name(controls.at(control)), name);
    }

    // The password box is a password field: it says so, and gives away
    // none of the password.
    void passwordBoxIsAPasswordField()
    {
        dismissIntro();
        QTest::keyClicks(w().cboNimi, QStringLiteral("Anna"));
        QTest::keyClick(w().cboNimi, Qt::Key_Return);
        QTest::keyClicks(w().txtNimi, QStringLiteral("abc"));
        QAccessibleInterface* box = of(w().txtNimi);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QVERIFY(box->state().passwordEdit);
        QVERIFY(!box->text(QAccessible::Value).contains(QStringLiteral("abc")));
        QVERIFY(!box->text(QAccessible::Name).contains(QStringLiteral("abc")));
    }

    // The message panel says what it shows: the intro (a word broken at a
    // line's end whole again), the pause, the win's result once (not its
    // shadow), a list; OK on the panel has it as its description.
    void panelSaysItsText_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<QString>("contains");
        QTest::newRow("intro") << "intro" << "TOLVAKOKEILU\nPeli on" << "ensimmäisen palikan valinnasta.";
        QTest::newRow("pause") << "pause" << "TAUKO" << "TAUKO";
        QTest::newRow("win") << "win" << "Mahtavaa!!\nHyvä !\nSuoritit pelin 7 siirrolla\nAjassa" << "Sait pisteitä";
        QTest::newRow("Top Ten") << "topten" << "Top-Ten-lista\nNimi pisteet siir aika" << "Top-Ten-lista";
    }

    void panelSaysItsText()
    {
        QFETCH(QString, shown);
        QFETCH(QString, begins);
        QFETCH(QString, contains);
        closeSplash();
        if (shown == "pause") {
            w().cmdTauko_Click();
        } else if (shown == "win") {
            w().Tulos->hide();
            standOn(kOneMoveFromTheGoal, 6, 30.0f);
            drag(9, QPoint(0, 60));
        } else if (shown == "topten") {
            w().mnuTT->trigger();
        }
        const QString said = w().Tulos->text();
        QVERIFY2(said.startsWith(begins), qPrintable(said));
        QVERIFY2(said.contains(contains), qPrintable(said));
        QCOMPARE(said.count(QStringLiteral("Mahtavaa")), shown == "win" ? 1 : 0);
        QCOMPARE(name(w().Tulos), said);
        QCOMPARE(of(w().Tulos)->role(), QAccessible::StaticText);
        QCOMPARE(description(w().cmdOK), said);
    }
};

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
