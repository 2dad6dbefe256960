// The window's content at a larger scale: the blocks where the model has
// them times the scale, drags with real mouse events that end as at the
// design's size, pictures drawn at the scale's resolution, and the panel
// that draws again what it holds.
#include <QtTest>

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

#include "shell/look/formscale.h"
#include "windowfixture.h"

using namespace shell;

namespace {

// Aligned 2 x 2 squares of more than one colour: none in a 1x picture doubled.
int mixedSquares(const QImage& image, QRect area)
{
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c;
        }
    return mixed;
}

// One drag: block `piece` taken at `grip` (its own design pixels) and moved
// by `by`, in design pixels.
struct Drag {
    int piece;
    QPoint grip;
    QPoint by;
};

// Straight and slanting drags, off whole cells and off the grid of the
// scale: a plain move, a block that stops short, a push, a turn.
const Drag kDrags[] = {
    {1, {24, 24}, {3, 37}},     // down into the gap
    {2, {10, 40}, {-44, 9}},    // left into the hole block 1 left
    {3, {30, 31}, {-71, -5}},   // left, pushing block 1
    {0, {25, 25}, {33, -57}},   // a small block up and round the corner
    {2, {7, 13}, {61, 58}},     // slanting
    {9, {50, 50}, {-26, 77}},
};

}  // namespace

class tst_scale : public QObject, WindowFixture {
    Q_OBJECT

    FormScale& scale() { return w().formScale(); }

    // The window resized so that the client area is the design's times `s`,
    // and `extra` pixels more.
    void showAt(double s, QSize extra = QSize(0, 0))
    {
        // The platform may round the window's size; the client area is what counts.
        const QSize client = scale().clientAt(s) + extra;
        for (int tries = 0; tries < 3 && w().centralWidget()->size() != client; ++tries) {
            w().resize(w().size() + client - w().centralWidget()->size());
            QCoreApplication::processEvents();
        }
        QCOMPARE(w().centralWidget()->size(), client);
        QCOMPARE(scale().scale(), s);
    }

    // A point of the board picture (its own design pixels) in the window's
    // pixels of the board picture.
    QPoint onBoard(QPointF design) { return (design * scale().scale()).toPoint(); }

    // The drag made with real mouse events, the points given on the board
    // picture as a player's pointer passes them: the press goes to the block
    // under it, and every later event to that block, which moves meanwhile.
    void dragOnBoard(const Drag& d)
    {
        const board::Board& b = w().game.board;
        const QPointF from = QPointF(b.left[d.piece] + kFrame, b.top[d.piece] + kFrame) + d.grip;
        QWidget* block = w().Pohja->childAt(onBoard(from));
        QCOMPARE(block, w().Pala[d.piece]);
        auto local = [&](QPointF design) { return onBoard(design) - block->pos(); };
        QTest::mousePress(block, Qt::LeftButton, {}, local(from));
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(block, local(from + QPointF(d.by) * step / 6));
        QTest::mouseRelease(block, Qt::LeftButton, {}, local(from + d.by));
    }

    struct Position {
        std::array<int, board::kPieces> left;
        std::array<int, board::kPieces> top;
        int moves;
        bool operator==(const Position&) const = default;
    };
    Position position()
    {
        Position p{};
        for (int i = 0; i < board::kPieces; ++i) {
            p.left[i] = w().game.board.left[i];
            p.top[i] = w().game.board.top[i];
        }
        p.moves = w().game.hist.moveCount;
        return p;
    }

    // The positions after each drag, at scale `s`, in a fresh window.
    std::vector<Position> playAt(double s)
    {
        setUp();
        openBoard(Wait::Active);
        showAt(s);
        std::vector<Position> seen;
        for (const Drag& d : kDrags) {
            dragOnBoard(d);
            seen.push_back(position());
        }
        tearDown();
        return seen;
    }

    static int rightColumnColours(const QImage& image)
    {
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            seen.insert(image.pixel(image.width() - 1, y));
        return int(seen.size());
    }

    QByteArray fileDigest(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

private slots:
    void cleanup() { tearDown(); }

    void helper_data()
    {
        QTest::addColumn<QRect>("design");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("window");
        QTest::newRow("1") << QRect(17, 3, 50, 19) << 1.0 << QRect(17, 3, 50, 19);
        QTest::newRow("2") << QRect(17, 3, 50, 19) << 2.0 << QRect(34, 6, 100, 38);
        // Edges go through the rounding: rectangles that meet still meet.
        QTest::newRow("1.5 odd") << QRect(17, 3, 50, 19) << 1.5 << QRect(26, 5, 75, 28);
        QTest::newRow("1.25") << QRect(66, 0, 50, 1) << 1.25 << QRect(83, 0, 62, 1);
    }

    void helper()
    {
        QFETCH(QRect, design);
        QFETCH(double, scale);
        QFETCH(QRect, window);
        QCOMPARE(scaledRect(design, scale), window);
    }

    void fittingScale_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scale");
        QTest::newRow("design") << QSize(401, 318) << 1.0;
        QTest::newRow("smaller") << QSize(200, 100) << 1.0;
        QTest::newRow("just short of 1.25") << QSize(501, 397) << 1.0;
        QTest::newRow("1.25, its width rounded down") << QSize(501, 398) << 1.25;
        QTest::newRow("wide, height decides") << QSize(1920, 640) << 2.0;
        QTest::newRow("1920 x 1080 less a menu") << QSize(1920, 1030) << 3.0;
    }

    void fittingScale()
    {
        QFETCH(QSize, area);
        QFETCH(double, scale);
        QCOMPARE(shell::fittingScale(area), scale);
    }

    void scales_data()
    {
        QTest::addColumn<double>("s");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    // Every block's widget stands where the model has it times the scale,
    // the content centred in a client area a little larger than it needs;
    // a font's pixel size follows.
    void blocksWhereTheModelSays_data() { scales_data(); }
    void blocksWhereTheModelSays()
    {
        QFETCH(double, s);
        setUp();
        openBoard(Wait::Exposed);
        standOn(kOneMoveFromTheGoal, 3, 10.0f);
        showAt(s, QSize(30, 20));
        QCOMPARE(scale().origin(), QPoint(15, 10));
        QWidget* client = w().centralWidget();
        const board::Board& b = w().game.board;
        for (int i = 0; i < board::kPieces; ++i) {
            const QRectF expected(QPointF(16 + b.left[i] + kFrame, b.top[i] + kFrame) * s,
                                  QSizeF(board::widthUnits(i), board::heightUnits(i)) * s);
            QCOMPARE(QRect(w().Pala[i]->mapTo(client, QPoint()), w().Pala[i]->size()),
                     expected.toRect().translated(15, 10));
        }
        QCOMPARE(w().cmdUusi->geometry(), QRect(QPoint(15, 10) + QPoint(272, 72) * s, QSize(105, 25) * s));
        QCOMPARE(w().cboNimi->font().pixelSize(), qRound(13 * s));
        QCOMPARE(w().lblSkpl->font().pixelSize(), qRound(13 * s));
    }

    // The same drags with real mouse events end in the same positions at
    // every scale, move for move.
    void dragsEndAsAtTheDesignsSize_data()
    {
        QTest::addColumn<double>("s");
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void dragsEndAsAtTheDesignsSize()
    {
        QFETCH(double, s);
        const std::vector<Position> design = playAt(1.0);
        QVERIFY(design.back().moves >= 4);  // the drags do move blocks
        const std::vector<Position> scaled = playAt(s);
        for (std::size_t k = 0; k < design.size(); ++k)
            QVERIFY2(scaled[k] == design[k], qPrintable(QStringLiteral("drag %1").arg(k)));
    }

    // A change of scale in the middle of a drag drops it: the blocks stand
    // on their cells, no move counted.
    void rescaleDropsADrag()
    {
        setUp();
        openBoard(Wait::Active);
        const QPoint from = w().Pala[1]->rect().center();
        QTest::mousePress(w().Pala[1], Qt::LeftButton, {}, from);
        QTest::mouseMove(w().Pala[1], from + QPoint(0, 30));
        QVERIFY(w().game.board.top[1] != 150);
        showAt(2.0);
        QCOMPARE(w().game.board.top[1], 150);
        QCOMPARE(w().Pala[1]->pos(), QPoint(50 + kFrame, 150 + kFrame) * 2);
        QTest::mouseRelease(w().Pala[1], Qt::LeftButton, {}, from * 2);
        QCOMPARE(w().game.hist.moveCount, 0);
    }

    // At scale 2 the pictures have twice the pixels each way and paint at
    // twice their design size; the numbers' curves fall between doubled
    // pixels.  Back at 1 they are the design's pixels again.
    void picturesAtTheScalesResolution()
    {
        setUp();
        openBoard(Wait::Exposed);
        const QImage face1 = w().Pala[9]->face().toImage();
        showAt(2.0);
        for (int i = 0; i < board::kPieces; ++i) {
            const QSize design(board::widthUnits(i), board::heightUnits(i));
            const QPixmap& face = w().Pala[i]->face();
            QCOMPARE(face.size(), design * 2);
            QCOMPARE(face.deviceIndependentSize(), QSizeF(design * 2));
            QCOMPARE(w().Pala[i]->size(), design * 2);
        }
        const QImage face = w().Pala[9]->face().toImage();
        QVERIFY(mixedSquares(face, QRect(8, 8, face.width() - 16, face.height() - 16)) > 20);
        QCOMPARE(w().Pohja->picture().size(), kBoardPictureSize * 2);
        QCOMPARE(w().imgC[4]->pixmap().size(), QSize(64, 64));
        QCOMPARE(w().imgC[4]->geometry(), QRect(96, 80, 64, 64));

        showAt(1.0);
        QCOMPARE(w().Pala[9]->face().toImage(), face1);
        QCOMPARE(w().Pala[9]->size(), QSize(100, 100));
    }

    // The won game's result and then the own results on the panel: a change
    // of scale draws the same text again, finer, and nothing is run again,
    // so Tulos.dat stays as it was.  Back at 1 the sheet is what it was.
    void panelDrawsItsTextAgain()
    {
        setUp();
        openBoard(Wait::Exposed);
        login(QStringLiteral("Anna"), QStringLiteral("abc"));
        standOn(kOneMoveFromTheGoal, 56, 83.4f);
        drag(9, QPoint(0, 60));
        QTRY_VERIFY_WITH_TIMEOUT(!w().Tulos->isHidden(), 10000);
        QCOMPARE(w().panelMode, 2);

        for (int list = 0; list < 2; ++list) {
            const QString text = w().Tulos->text();
            const QImage sheet = w().Tulos->canvas();
            const QByteArray results = fileDigest(dataFile(QStringLiteral("Tulos.dat")));
            QVERIFY(!results.isEmpty());
            QVERIFY(!text.isEmpty());

            showAt(2.0);
            QCOMPARE(w().Tulos->size(), QSize(770, 610));
            QCOMPARE(w().Tulos->canvas().size(), sheet.size() * 2);
            QCOMPARE(w().Tulos->text(), text);
            // The gradient of the result is drawn in finer steps.
            if (list == 0)
                QVERIFY(rightColumnColours(w().Tulos->canvas()) > rightColumnColours(sheet));

            showAt(1.0);
            QCOMPARE(w().Tulos->text(), text);
            QCOMPARE(w().Tulos->canvas(), sheet);
            QCOMPARE(fileDigest(dataFile(QStringLiteral("Tulos.dat"))), results);
            QCOMPARE(w().panelMode, list == 0 ? 2 : 3);
            w().cmdOK->click();  // the own results
        }
    }

    // Ctrl++ and Ctrl+- step a quarter of the design, Ctrl+0 goes back to
    // it, never below; from the name box too, whose text stays as typed.
    // A step drops a drag under way, as every command does.
    void zoomKeys()
    {
        setUp();
        openBoard(Wait::Active);
        auto key = [this](Qt::Key k, QWidget* to = nullptr) {
            QTest::keyClick(to ? to : static_cast<QWidget*>(&w()), k, Qt::ControlModifier);
            QCoreApplication::processEvents();
            return scale().scale();
        };
        QCOMPARE(key(Qt::Key_Plus), 1.25);
        QCOMPARE(w().centralWidget()->size(), scale().clientAt(1.25));
        QCOMPARE(key(Qt::Key_Plus), 1.5);
        QCOMPARE(key(Qt::Key_Minus), 1.25);
        QCOMPARE(key(Qt::Key_0), 1.0);
        QCOMPARE(w().centralWidget()->size(), kDesignClient);
        QCOMPARE(key(Qt::Key_Minus), 1.0);
        QCOMPARE(w().centralWidget()->size(), kDesignClient);

        w().cboNimi->show();
        w().cboNimi->setFocus();
        QTest::keyClicks(w().cboNimi, QStringLiteral("Anna+"));
        QCOMPARE(key(Qt::Key_Plus, w().cboNimi), 1.25);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("Anna+"));
        w().cboNimi->hide();

        const QPoint from = w().Pala[1]->rect().center();
        QTest::mousePress(w().Pala[1], Qt::LeftButton, {}, from);
        QTest::mouseMove(w().Pala[1], from + QPoint(0, 30));
        QCOMPARE(key(Qt::Key_Plus), 1.5);
        QCOMPARE(w().game.board.top[1], 150);
        QVERIFY(!holds(Fact::MouseDrag));
    }

    // A name being typed at the prompt stays as typed when the window is
    // zoomed, whether or not a player is on record to be offered there,
    // and Enter logs in the name typed.
    void zoomKeepsATypedName_data()
    {
        QTest::addColumn<bool>("earlierPlayer");
        QTest::newRow("no player on record") << false;
        QTest::newRow("an earlier player on record") << true;
    }

    void zoomKeepsATypedName()
    {
        QFETCH(bool, earlierPlayer);
        setUp();
        if (earlierPlayer)
            writeSaved(QStringLiteral("Anna"), "abc", 6, 20.0f);
        closeSplash(Wait::Active);
        QTest::keyClick(w().cmdOK, Qt::Key_Return);  // the intro away: the name prompt
        QCOMPARE(w().cboNimi->currentText(), earlierPlayer ? QStringLiteral("Anna") : QString());
        QTest::keyClicks(w().cboNimi, QStringLiteral("Mikko"));
        QTest::keyClick(w().cboNimi, Qt::Key_Plus, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(scale().scale(), 1.25);
        QCOMPARE(w().cboNimi->currentText(), QStringLiteral("Mikko"));
        QCOMPARE(w().cboNimi->lineEdit()->selectedText(), QString());
        QTest::keyClick(w().cboNimi, Qt::Key_Return);
        QCOMPARE(w().playerName, QStringLiteral("Mikko"));
    }

    // A window closed maximised is kept as maximised, with its normal size,
    // and opens maximised at the next start; made normal it takes that size.
    void maximisedIsRemembered()
    {
        sp_ = std::make_unique<ScriptedPlatform>();
        sp_->windowSizes.offered = QSize(900, 700);
        newWindow();
        closeSplash(Wait::Exposed);
        w().showMaximized();
        QTRY_VERIFY(w().isMaximized());
        QVERIFY(w().close());
        QCOMPARE(sp_->windowSizes.keptMaximized, std::optional<bool>(true));
        QCOMPARE(sp_->windowSizes.kept, std::optional<QSize>(QSize(900, 700)));

        sp_->windowSizes.offered = sp_->windowSizes.kept;
        sp_->windowSizes.offeredMaximized = true;
        newWindow();
        closeSplash(Wait::Exposed);
        QTRY_VERIFY(w().isMaximized());
        QCOMPARE(scale().scale(), shell::fittingScale(w().centralWidget()->size()));
        w().showNormal();
        QTRY_COMPARE(w().size(), QSize(900, 700));
        QVERIFY(w().close());
        QCOMPARE(sp_->windowSizes.keptMaximized, std::optional<bool>(false));
    }

    // The size kept from the last run comes back, made to fit the screen;
    // closing keeps the window's size for the next.
    void rememberedSize_data()
    {
        QTest::addColumn<QSize>("offered");
        QTest::addColumn<QSize>("opened");
        QTest::addColumn<double>("shown");  // the scale once it is up
        QTest::newRow("fits") << QSize(900, 700) << QSize(900, 700) << 2.0;
        QTest::newRow("too large") << QSize(3000, 900) << QSize(1920, 900) << 2.75;
    }

    void rememberedSize()
    {
        QFETCH(QSize, offered);
        QFETCH(QSize, opened);
        QFETCH(double, shown);
        sp_ = std::make_unique<ScriptedPlatform>();
        sp_->windowSizes.offered = offered;
        newWindow();
        QCOMPARE(w().size(), opened);
        closeSplash(Wait::Exposed);
        QCOMPARE(scale().scale(), shown);
        w().resize(700, 500);
        QVERIFY(w().close());
        QCOMPARE(sp_->windowSizes.kept, std::optional<QSize>(QSize(700, 500)));
    }
};

int main(int argc, char** argv)
{
    // Scale 2 needs more room than the off-screen platform's 800 x 600: a
    // screen of 1920 x 1080, as an ordinary one.
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = folder.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    }
    QApplication app(argc, argv);
    tst_scale test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_scale.moc"
