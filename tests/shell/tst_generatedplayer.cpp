// The window under the generated player (generatedplayer.h): random real
// inputs in every state, what must hold in any state checked after every
// step.  A fixed set of seeds, the walks that once failed (shrunk to their
// shortest form), and the soak that `make soak SEED=... STEPS=...` runs.
#include <QtTest>

#include <QElapsedTimer>

#include "generatedplayer.h"

namespace {

// Under the sanitizers every step costs many times more: the same seeds,
// shorter walks.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStepsPerSeed = 250;
#else
constexpr int kStepsPerSeed = 2500;
#endif

// The walk's failure, its seed, and the shortest sequence of steps found
// that still fails so: one step a line, then as a row of `recorded`.
QString report(quint32 seed, const walk::Player::Walk& w, const std::vector<walk::Step>& shortest)
{
    QString text = QStringLiteral("seed %1: %2 after step %3: %4\nshortest failing sequence (%5 steps):\n")
                       .arg(seed)
                       .arg(w.failure.rule)
                       .arg(w.failure.step)
                       .arg(w.failure.message)
                       .arg(shortest.size());
    for (const walk::Step& s : shortest)
        text += QStringLiteral("  ") + walk::toString(s) + u'\n';
    text += QStringLiteral("as a row: QTest::newRow(\"...\") << QStringLiteral(\"%1\");\n").arg(walk::joined(shortest));
    return text;
}

}  // namespace

class tst_generatedplayer : public QObject {
    Q_OBJECT

    // A walk from `seed`; a failure is shrunk and told.  `walkingMs` adds
    // the time the walk took, its shrinking left out.
    bool walkFrom(quint32 seed, int steps, walk::Player::Figures* figures = nullptr, qint64* walkingMs = nullptr)
    {
        walk::Player player;
        QElapsedTimer walking;
        walking.start();
        const walk::Player::Walk w = player.generate(seed, steps);
        if (walkingMs)
            *walkingMs += walking.elapsed();
        if (figures)
            *figures = w.figures;
        if (!w.failure)
            return true;
        const std::vector<walk::Step> shortest = player.shrink(w.steps, w.failure);
        qWarning().noquote() << report(seed, w, shortest);
        return false;
    }

private slots:
    void initTestCase()
    {
        shell::installFontSubstitutions();
        // The off-screen platform tells of every raise() it cannot do.
        static const QtMessageHandler passOn = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith(QStringLiteral("This plugin does not support")))
                    passOn(type, context, message);
            });
    }

    // The steps' written form reads back as the same steps.
    void stepsReadBack()
    {
        const QString text = QStringLiteral(
            "press 3 2; move -20 35; release 1; drag 0 50 0 0 -50; way; key Ctrl+Shift+Z; type \"ab c\" #77; "
            "cmd \"Tallenna siirrot\" 1; click List1:1; time 2500; size 640 480; size max; focus chooser; pick 3");
        const std::vector<walk::Step> steps = walk::parseSteps(text);
        QCOMPARE(int(steps.size()), 14);
        QCOMPARE(walk::joined(steps), text);
    }

    // A fixed set of seeds, every step checked.
    void fixedSeeds_data()
    {
        QTest::addColumn<uint>("seed");
        for (uint seed = 1; seed <= 16; ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    void fixedSeeds()
    {
        QFETCH(uint, seed);
        QVERIFY(walkFrom(seed, kStepsPerSeed));
    }

    // Walks that once failed, shrunk to their shortest form: each is the
    // fault it found, mended.
    void recorded_data()
    {
        QTest::addColumn<QString>("steps");
        // TOLVA_WALK_STEPS: steps of one's own, replayed (with TOLVA_WALK_TRACE=1, told step by step).
        QTest::newRow("given") << qEnvironmentVariable("TOLVA_WALK_STEPS");
        // A zoom while a name is typed: the name stays as typed, neither
        // replaced by the latest player's nor left selected for the next key.
        QTest::newRow("a zoom over a typed name") << QStringLiteral(
            "cmd \"Vaihda pelaajaa\" 0 #64115; type \"ab \" #30240; size max #61216");
        QTest::newRow("a zoom over a name typed after another's") << QStringLiteral(
            "click OK; type \"Anna\"; key Return; type \"abc\"; key Return; way; way; way; way; way; way; "
            "time 3000; cmd \"Tallenna siirrot\" 1; cmd \"Vaihda pelaajaa\" 1; type \"Mikko\"; cmd \"Ctrl++\" 0; "
            "key Return");
        // The editor opened on a position of a puzzle under way showed its
        // least drags and its way out; the win was then recorded.
        QTest::newRow("the editor over a game under way") << QStringLiteral(
            "cmd \"Tehtävät…\" 0 #49794; pick 3 #50106; way #87909; way #73468; way #59598; way #42336; "
            "cmd \"Oma tehtävä…\" 1 #80908; way #52815; way #28279");
        // Omat tulokset stops the demonstration, as the Top Ten does: its
        // next step would take the list away.
        QTest::newRow("own results during the demonstration") << QStringLiteral(
            "cmd \"Siirtoanimaatio\" 0 #94992; cmd \"Omat tulokset\" 0 #78149; time 7165 #57039");
        // At the name prompt, the demonstration pending, a hint or a block
        // taken by keys would play unseen under the list.
        QTest::newRow("a hint under the own results") << QStringLiteral(
            "click OK #29757; cmd \"Omat tulokset\" 0 #50663; cmd \"Vihje\" 0 #35820");
        QTest::newRow("a block taken under the own results") << QStringLiteral(
            "click OK #65020; cmd \"Omat tulokset\" 0 #24004; key 7 #68408; key Space #15000");
        // TAUKO keeps the keys under its panel: Enter presses it again, and
        // the game's time must not take in the pause.
        QTest::newRow("TAUKO again under its pause") << QStringLiteral(
            "key Return #31374; way #90600; time 635 #88426; cmd \"TAUKO\" 0 #11451; time 2403 #6250; key Enter #7224");
        // Ctrl+S during the pause saves the time the pause froze.
        QTest::newRow("a save during the pause") << QStringLiteral(
            "cmd \"Vaihda pelaajaa\" 1 #37187; type \"Bertta\" #95074; key Return #11071; way #4970; way #33092; "
            "drag 2 0 -50 #97; way #59601; click txtNimi #50821; type \"abc\" #15355; key Return #14189; "
            "press 4 2 #697; drag 1 -100 0 #85220; release 2 #79496; way #83555; time 108 #31901; "
            "cmd \"TAUKO\" 0 #73749; time 87 #61351; time 133 #72296; cmd \"Tallenna siirrot\" 0 #34701");
        // A pause in a game's first instant, or in the first seconds of a
        // game continued soon after its save, when the game's time is zero or
        // below: the pause froze nothing, and its minutes counted.
        QTest::newRow("TAUKO at the first grab") << QStringLiteral(
            "click OK; way; cmd \"TAUKO\" 0; time 2000; click OK; time 1000");
        QTest::newRow("TAUKO as a quick save continues") << QStringLiteral(
            "cmd \"Tehtävät…\" 0 #81921; pick 1 #34754; way #97192; way #30003; way #6706; way #3607; "
            "way #19836; way #60547; cmd \"Vaihda pelaajaa\" 0 #79471; cmd \"Avaa\" 0 #93057; key Return #68445; "
            "cmd \"TAUKO\" 0 #18681; time 1106 #56644");
        // The game put aside paused for the demonstration comes back paused
        // under the Top Ten's list: its time stays frozen.
        QTest::newRow("a pause under the demonstration and a list") << QStringLiteral(
            "click OK #39400; way #92742; cmd \"TAUKO\" 0 #75866; cmd \"Siirtoanimaatio\" 0 #13967; "
            "cmd \"Top Ten\" 0 #8949; time 43 #80128");
        // A saved game continued from the list opened over the pause: the
        // pause's panel stayed over the board while the new game's clock ran.
        QTest::newRow("a saved game continued under the pause") << QStringLiteral(
            "click OK #93966; drag 2 0 100 #97307; way #74569; drag 2 0 -50 30 0 #37596; way #74352; way #79398; "
            "way #55590; cmd \"TAUKO\" 0 #73615; cmd \"Avaa\" 0 #12723; key Return #67338; time 47 #78169");
        // Not the window's fault but the walk's own: when the code box closes
        // no window is active, and the next key goes to the name box that had
        // the keys; it is the player's typing there.
        QTest::newRow("a key after the code box closes") << QStringLiteral(
            "click OK #13304; cmd \"Tehtävät…\" 0 #32338; click cboNimi #22771; type \"Mikko\" #41506; pick 5 #96809; "
            "way #95528; way #44098; way #35407; way #23936; way #16291; way #69507; way #33093; way #46099; "
            "cmd \"Pelaa koodista…\" 0 #27058; key Esc #82603; key 4 #82506");
        // Not the window's fault either: a drag's press landed on the menu that
        // F10 had opened, on Vaihda pelaajaa, which offers the name anew.
        QTest::newRow("a press on an open menu's item") << QStringLiteral(
            "cmd \"Tehtävät…\" 1 #98746; pick 2 #4743; type \"Anna\" #22633; cmd \"F10\" 0 #65834; "
            "drag 0 0 50 60 0 #13464; cmd \"Peru siirto\" 0 #74950");
        // TAUKO while the last hinted drag glides: the settle wins, and the
        // pause must not take the result's place.
        QTest::newRow("TAUKO over the result") << QStringLiteral(
            "cmd \"Tehtävät…\" 0 #28077; pick 3 #79142; way #26395; way #86892; way #48104; way #96070; "
            "way #74785; cmd \"Vihje\" 0 #75508; cmd \"TAUKO\" 0 #11582; cmd \"Tallenna siirrot\" 1 #17840");
    }

    void recorded()
    {
        QFETCH(QString, steps);
        walk::Player player;
        const walk::Player::Walk w = player.replay(walk::parseSteps(steps));
        QVERIFY2(!w.failure, qPrintable(w.failure.rule + QStringLiteral(": ") + w.failure.message));
    }

    // As long as asked: TOLVA_SOAK_STEPS steps in walks of 400 from
    // TOLVA_SOAK_SEED (the clock's when unset).  `make soak` runs it.
    void soak()
    {
        const int total = qEnvironmentVariableIntValue("TOLVA_SOAK_STEPS");
        if (total <= 0)
            QSKIP("make soak SEED=... STEPS=... runs the long walk");
        bool given = false;
        const uint first = qEnvironmentVariable("TOLVA_SOAK_SEED").toUInt(&given);
        const quint32 start = given ? first : quint32(QDateTime::currentMSecsSinceEpoch() % 1000000);
        quint32 seed = start;
        constexpr int kWalk = 400;
        qint64 walkingMs = 0;
        walk::Player::Figures sum;
        int done = 0;
        bool ok = true;
        for (; done < total && ok; ++seed) {
            walk::Player::Figures f;
            const int steps = std::min(kWalk, total - done);
            ok = walkFrom(seed, steps, &f, &walkingMs);
            done += f.steps;
            sum.wins += f.wins;
            sum.results += f.results;
            sum.saves += f.saves;
            sum.continued += f.continued;
            sum.logins += f.logins;
            sum.restarts += f.restarts;
            sum.boxes += f.boxes;
        }
        const double minutes = walkingMs / 60000.0;
        qInfo().noquote() << QStringLiteral("soak from seed %1: %2 steps in %3 min, %4 steps a minute; %5 wins, %6 "
                                            "records, %7 saves, %8 continued, %9 logins, %10 restarts, %11 boxes")
                                 .arg(start)
                                 .arg(done)
                                 .arg(minutes, 0, 'f', 2)
                                 .arg(minutes > 0 ? int(done / minutes) : 0)
                                 .arg(sum.wins)
                                 .arg(sum.results)
                                 .arg(sum.saves)
                                 .arg(sum.continued)
                                 .arg(sum.logins)
                                 .arg(sum.restarts)
                                 .arg(sum.boxes);
        QVERIFY(ok);
    }
};

QTEST_MAIN(tst_generatedplayer)
#include "tst_generatedplayer.moc"
