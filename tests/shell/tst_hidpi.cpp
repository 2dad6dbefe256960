// Pictures on screens of device pixel ratio 2 and 1.5: drawn at the screen's
// resolution, in the design's geometry, never a 1x picture enlarged.  The
// window part runs on a screen scaled by 2 (set before the application starts).
#include <QtTest>

#include <QSet>

#include "shell/puzzles/gamepath.h"
#include "shell/puzzles/gamepathchart.h"
#include "shell/puzzles/gamepathwindow.h"
#include "windowfixture.h"

using namespace shell;

namespace {

QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            set.insert(image.pixel(x, y));
    return set;
}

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

std::array<QImage, board::kPieces> facesAt(qreal ratio)
{
    FacePainter painter;
    std::array<QImage, board::kPieces> faces;
    for (int i = 0; i < board::kPieces; ++i)
        faces[i] = painter.drawFace(i, ratio);
    return faces;
}

}  // namespace

class tst_hidpi : public QObject, public WindowFixture {
    Q_OBJECT

    std::array<QImage, board::kPieces> faces1_;

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        faces1_ = facesAt(1.0);
    }

    void facesAtTheScreensRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
    }

    // The same face, finer: the same colours (the emboss passes and the
    // bevel, no blend of two), in the design's size.
    void facesAtTheScreensRatio()
    {
        QFETCH(qreal, ratio);
        const auto faces = facesAt(ratio);
        for (int i = 0; i < board::kPieces; ++i) {
            const QImage& face = faces[i];
            const QSize design(board::widthUnits(i), board::heightUnits(i));
            QCOMPARE(face.devicePixelRatio(), ratio);
            QCOMPARE(face.deviceIndependentSize(), QSizeF(design));
            QCOMPARE(face.size(), design * ratio);
            const QSet<QRgb> extra = colours(face) - colours(faces1_[i]);
            QVERIFY2(extra.isEmpty(), qPrintable(QStringLiteral("block %1: %2 colours the 1x face lacks")
                                                     .arg(i)
                                                     .arg(extra.size())));
            // The bevel keeps its place: ring 1's black right side is the
            // last column, ring 3's dark the third from it.
            QCOMPARE(face.pixelColor(face.width() - 1, face.height() / 2), QColor(Qt::black));
        }
    }

    // The number's edges fall between doubled pixels: its curves are drawn
    // at the finer resolution.
    void digitsFinerThanDoubledPixels()
    {
        const auto faces = facesAt(2.0);
        for (int i : {0, 4, 9}) {
            const QImage& face = faces[i];
            const QRect inside(8, 8, face.width() - 16, face.height() - 16);  // the number, not the bevel
            QVERIFY2(mixedSquares(face, inside) > 20, qPrintable(QString::number(i)));
            // The 1x face doubled has none: the measure tells the two apart.
            const QImage doubled = faces1_[i].scaled(faces1_[i].size() * 2);
            QCOMPARE(mixedSquares(doubled, inside), 0);
        }
    }

    // The frame has only straight edges on whole design pixels: at ratio 2
    // it is the 1x frame pixel for pixel, each pixel four times.
    void frameAtRatio2()
    {
        const QImage frame1 = drawBoardFrame(1.0);
        const QImage frame2 = drawBoardFrame(2.0);
        QCOMPARE(frame2.devicePixelRatio(), 2.0);
        QCOMPARE(frame2.size(), kBoardPictureSize * 2);
        QImage pixels = frame2.convertToFormat(QImage::Format_RGB32);
        pixels.setDevicePixelRatio(1.0);
        QCOMPARE(pixels, frame1.scaled(frame1.size() * 2).convertToFormat(QImage::Format_RGB32));
    }

    void pointerAtRatio2()
    {
        const QImage arrow = drawArrowPointer(2.0);
        QCOMPARE(arrow.size(), QSize(64, 64));
        QCOMPARE(arrow.devicePixelRatio(), 2.0);
        QCOMPARE(colours(arrow), colours(drawArrowPointer(1.0)));
        QVERIFY(mixedSquares(arrow, arrow.rect()) > 0);  // its slanted sides
    }

    void iconSizes_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void iconSizes()
    {
        QFETCH(int, size);
        const QImage icon = programIcon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.devicePixelRatio(), 1.0);
        // The board fills the height; transparent beside it.
        QVERIFY(icon.pixelColor(size / 2, size / 2).alpha() == 255);
        QCOMPARE(icon.pixelColor(0, size / 2).alpha(), 0);
    }

    // The whole window on a screen scaled by 2: every picture has the
    // screen's pixels, every control the design's geometry.
    void windowOnA2xScreen()
    {
        setUp();
        QCOMPARE(w().devicePixelRatioF(), 2.0);
        for (int i = 0; i < board::kPieces; ++i) {
            QCOMPARE(w().Pala[i]->face().devicePixelRatio(), 2.0);
            QCOMPARE(w().Pala[i]->face().size(), QSize(board::widthUnits(i), board::heightUnits(i)) * 2);
            QCOMPARE(w().Pala[i]->size(), QSize(board::widthUnits(i), board::heightUnits(i)));
        }
        QCOMPARE(w().Pohja->picture().devicePixelRatio(), 2.0);
        QCOMPARE(w().Pohja->size(), kBoardPictureSize);
        QCOMPARE(w().Tulos->canvas().devicePixelRatio(), 2.0);
        QCOMPARE(w().Tulos->canvas().size(), QSize(w().Tulos->innerWidth(), w().Tulos->innerHeight()) * 2);
        QCOMPARE(w().Tulos->size(), QSize(385, 305));
        QCOMPARE(w().imgC[0]->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(w().icon.devicePixelRatio(), 2.0);
        QCOMPARE(w().icon.size(), QSize(64, 64));

        // The intro on the panel: text set at the finer resolution.
        closeSplash(Wait::Exposed);
        const QImage& canvas = w().Tulos->canvas();
        QVERIFY(mixedSquares(canvas, QRect(0, 0, canvas.width(), 200)) > 100);
        tearDown();
    }

    // Pelin kulku's chart is drawn at the screen's resolution too.
    void gamePathOnA2xScreen()
    {
        setUp();
        openBoard();
        w().mnuShow->actions().last()->trigger();  // Pelin kulku: a game not begun opens freely
        GamePathChart* chart = w().gamePath().window()->chart();
        QVERIFY(QTest::qWaitForWindowExposed(chart->window()));
        const QImage shown = chart->grab().toImage();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), chart->size() * 2);
        // The legend, the numbers and the lines set at the finer resolution:
        // a 1x picture enlarged shows a fifth as many.
        QVERIFY(mixedSquares(shown, shown.rect()) > 6000);
        tearDown();
    }
};

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_hidpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
