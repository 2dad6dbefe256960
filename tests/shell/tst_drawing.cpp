// The pictures drawn at load: the emboss colours, the block faces with their
// bevels, and the board frame with its gate.
#include <QtTest>

#include "shell/look/drawing.h"
#include "shell/look/fonts.h"

using namespace shell;

// Checks the pictures drawn at load by reading single pixels and comparing exact colours.
// initTestCase paints every block face and the board frame once and keeps them in faces_ and
// frame_, so all data-driven tests read the same images. embossColours checks embossColor against
// a table of passes for three kinds of block background. The bevel and number tests sample each
// face at points picked from its width and height, and the frame tests give points in board units,
// which frameAt shifts into the larger board picture.
class tst_drawing : public QObject {
    Q_OBJECT

    std::array<QImage, board::kPieces> faces_;
    // The whole board picture, including the frame margin; frameAt adds kFrame to both
    // coordinates, so negative board coordinates land on the frame itself.
    QImage frame_;

    // A pixel of the board picture, in board units.
    QColor frameAt(int x, int y) const { return frame_.pixelColor(x + kFrame, y + kFrame); }

private slots:
    void initTestCase()
    {
        // Runs before any face is painted, so the numbers drawn on the faces already use the
        // substitutions.
        installFontSubstitutions();
        // One painter draws every block in turn, and each image is stored under its block index.
        FacePainter painter;
        for (int i = 0; i < board::kPieces; ++i)
            faces_[i] = painter.drawFace(i);
        frame_ = drawBoardFrame();
    }

    void embossColours_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("block");
        QTest::addColumn<QColor>("expected");
        // Each row gives the expected colour of one pass for three backgrounds; pass 0 is white
        // for all three, and pass 7 is the shadow that faceNumberIsEmbossed counts.
        const struct {
            int pass;
            QColor small, upright, big;
        } table[] = {
            {0, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
            {1, {255, 250, 246}, {255, 249, 242}, {255, 245, 236}},
            {2, {255, 246, 236}, {255, 242, 230}, {255, 236, 217}},
            {3, {255, 241, 226}, {255, 236, 217}, {255, 226, 198}},
            {4, {255, 208, 160}, {255, 192, 128}, {255, 159, 64}},
            {5, {234, 191, 147}, {234, 176, 117}, {234, 146, 59}},
            {6, {212, 173, 133}, {212, 160, 107}, {212, 132, 53}},
            {7, {191, 156, 120}, {191, 144, 96}, {191, 119, 48}},
        };
        // Three rows per pass, with blocks 0, 4 and 9 standing for the small, upright and big
        // backgrounds.
        for (const auto& row : table) {
            QTest::addRow("pass %d small", row.pass) << row.pass << 0 << row.small;
            QTest::addRow("pass %d upright", row.pass) << row.pass << 4 << row.upright;
            QTest::addRow("pass %d big", row.pass) << row.pass << 9 << row.big;
        }
    }

    // Exact halves round to even: 245.5 -> 246 and 226.5 -> 226 for the
    // small squares' blue, 132.5 -> 132 for the big block's green.
    void embossColours()
    {
        QFETCH(int, pass);
        QFETCH(int, block);
        QFETCH(QColor, expected);
        QCOMPARE(embossColor(pass, blockBackground(block)), expected);
    }

    void faceBevels_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        // The first pair holds for blocks 0 to 3, the upright pair from block 4 on, and block 9
        // has its own pair.
        const QColor firstL(255, 240, 208), firstD(160, 128, 112);
        const QColor uprightL(248, 232, 192), uprightD(144, 112, 64);
        QTest::newRow("small 0") << 0 << firstL << firstD;
        QTest::newRow("small 3") << 3 << firstL << firstD;
        QTest::newRow("upright 4") << 4 << uprightL << uprightD;
        // Blocks 5-8 keep the pair that block 4 set.
        QTest::newRow("upright 7") << 7 << uprightL << uprightD;
        QTest::newRow("lying 8") << 8 << uprightL << uprightD;
        QTest::newRow("big 9") << 9 << QColor(240, 208, 176) << QColor(128, 112, 48);
    }

    void faceBevels()
    {
        QFETCH(int, block);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        const QImage& face = faces_[block];
        // Width and height in pixels come from the block's board units; the face must have exactly
        // this size, or every sample below reads the wrong place.
        const int w = board::widthUnits(block), h = board::heightUnits(block);
        QCOMPARE(face.size(), QSize(w, h));

        // Ring 1: two light tints left and top, black right and bottom; the
        // bottom side, drawn last, takes the bottom-left corner.
        QCOMPARE(face.pixelColor(0, h / 2), QColor(240, 224, 192));
        QCOMPARE(face.pixelColor(w / 2, 0), QColor(240, 232, 192));
        QCOMPARE(face.pixelColor(w - 1, h / 2), QColor(Qt::black));
        QCOMPARE(face.pixelColor(w / 2, h - 1), QColor(Qt::black));
        QCOMPARE(face.pixelColor(0, h - 1), QColor(Qt::black));
        QCOMPARE(face.pixelColor(0, 0), QColor(240, 232, 192));
        // Rings 2 and 3.
        for (int ring = 1; ring <= 2; ++ring) {
            // Ring index r lies r pixels in from each edge, so r = 1 and 2 are the second and
            // third rings; for r = 2 the right-side sample is at x = w - 3.
            QCOMPARE(face.pixelColor(ring, h / 2 + 7), light);
            QCOMPARE(face.pixelColor(w / 2 + 7, ring), light);
            QCOMPARE(face.pixelColor(w - 1 - ring, h / 2 + 7), dark);
            QCOMPARE(face.pixelColor(w / 2 + 7, h - 1 - ring), dark);
        }
        // Inside the bevel, beside the number, the background.
        QCOMPARE(face.pixelColor(3, 3), blockBackground(block));
    }

    // The embossed number shows its white highlight and its darkest shadow,
    // and the final pass leaves glyphs in the background colour in between.
    void faceNumberIsEmbossed_data()
    {
        QTest::addColumn<int>("block");
        QTest::newRow("1") << 0;
        QTest::newRow("5") << 4;
        QTest::newRow("10") << 9;
    }

    void faceNumberIsEmbossed()
    {
        QFETCH(int, block);
        const QImage& face = faces_[block];
        const QColor background = blockBackground(block);
        // The darkest row of the emboss table, the colour the last shadow pass leaves.
        const QColor shadow = embossColor(7, background);
        int white = 0, dark = 0;
        // The scan starts and stops three pixels in from every edge, so the bevel rings are not
        // counted.
        for (int y = 3; y < face.height() - 3; ++y)
            for (int x = 3; x < face.width() - 3; ++x) {
                const QColor c = face.pixelColor(x, y);
                white += c == QColor(Qt::white);
                dark += c == shadow;
            }
        QVERIFY2(white > 0, qPrintable(QString::number(white)));
        QVERIFY2(dark > 10, qPrintable(QString::number(dark)));
    }

    void framePixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        // The strip grey marks the frame's sides, and the lighter grey marks the playing area, the
        // gate opening and the space below the frame.
        const QColor strip(128, 128, 128), grey(192, 192, 192);
        const QColor light(224, 224, 224), dark(64, 64, 64);
        QTest::newRow("top strip") << QPoint(100, -8) << strip;
        QTest::newRow("left strip") << QPoint(-8, 100) << strip;
        QTest::newRow("right strip") << QPoint(208, 100) << strip;
        QTest::newRow("bottom strip") << QPoint(20, 258) << strip;
        QTest::newRow("bottom strip right of gate") << QPoint(180, 258) << strip;
        QTest::newRow("outer bevel left") << QPoint(-16, 100) << light;
        QTest::newRow("outer bevel top") << QPoint(100, -14) << light;
        QTest::newRow("outer bevel right") << QPoint(215, 100) << dark;
        QTest::newRow("outer bevel bottom") << QPoint(20, 266) << dark;
        // The top inner bevel has its own colour rather than the dark grey of the left side; both
        // the first and the third row show it.
        QTest::newRow("inner bevel top") << QPoint(100, -1) << QColor(32, 8, 2);
        QTest::newRow("inner bevel top, third") << QPoint(100, -3) << QColor(32, 8, 2);
        QTest::newRow("inner bevel left") << QPoint(-2, 100) << dark;
        QTest::newRow("inner bevel right") << QPoint(201, 100) << light;
        QTest::newRow("inner bevel bottom") << QPoint(20, 251) << light;
        QTest::newRow("gate opening left") << QPoint(49, 250) << grey;
        QTest::newRow("gate opening middle") << QPoint(100, 258) << grey;
        QTest::newRow("gate opening outer edge") << QPoint(100, 266) << grey;
        QTest::newRow("gate opening right") << QPoint(149, 262) << grey;
        // The gate opening runs from x = 49 to x = 149, between a black post at 48 and a white
        // post at 150.
        QTest::newRow("black post") << QPoint(48, 258) << QColor(Qt::black);
        QTest::newRow("white post") << QPoint(150, 258) << QColor(Qt::white);
        QTest::newRow("playing area") << QPoint(100, 100) << grey;
        QTest::newRow("below the frame") << QPoint(100, 290) << grey;
    }

    void framePixels()
    {
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        // Checked first, because frameAt only offsets coordinates; the board point (-16, 100)
        // reads picture pixel (kFrame - 16, kFrame + 100).
        QCOMPARE(frame_.size(), kBoardPictureSize);
        QCOMPARE(frameAt(at.x(), at.y()), expected);
    }

    void arrowPointer()
    {
        const QImage arrow = drawArrowPointer();
        // The pointer image carries alpha: its bottom-right corner stays fully transparent, while
        // the outline and the fill are opaque.
        QCOMPARE(arrow.size(), QSize(32, 32));
        QCOMPARE(arrow.pixelColor(30, 30).alpha(), 0);
        QCOMPARE(arrow.pixelColor(2, 1), QColor(Qt::black));
        QCOMPARE(arrow.pixelColor(5, 12), QColor(Qt::white));
    }

    void pointsToPixels_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // Each pixel size is 4/3 of the point size rounded to the nearest integer: 20 pt gives
        // 26.67, so 27 px, and 32.25 pt gives exactly 43 px.
        QTest::newRow("8.25") << 8.25 << 11;
        QTest::newRow("9.75") << 9.75 << 13;
        QTest::newRow("12") << 12.0 << 16;
        QTest::newRow("20") << 20.0 << 27;
        QTest::newRow("32") << 32.0 << 43;
        QTest::newRow("32.25") << 32.25 << 43;
        QTest::newRow("36") << 36.0 << 48;
    }

    void pointsToPixels()
    {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(shell::pointsToPixels(points), pixels);
        // designFont has to set the same whole pixel size that pointsToPixels returns for these
        // point sizes.
        QCOMPARE(designFont(QStringLiteral("Arial"), points).pixelSize(), pixels);
    }
};

QTEST_MAIN(tst_drawing)
#include "tst_drawing.moc"
