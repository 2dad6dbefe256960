#pragma once
// The pictures of the game, each drawn once at start-up into an image:
// the block faces (an embossed number inside a three-pixel bevel), the board
// frame with its gate, the arrow pointer of the demonstration, and the
// program's icon.
//
// Each picture is drawn at a device pixel ratio: its geometry is in the
// design's pixels, and a screen of ratio 2 gets an image with twice as many
// pixels each way, drawn finer rather than enlarged.  At ratio 1 the image is
// the design's pixels exactly.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

#include "board/board.h"

class QPainter;

namespace shell {

// Board units start at the top-left cell; the 16-pixel frame lies at negative
// coordinates, so a board point (x, y) is pixel (x + 16, y + 16) of Pohja.
constexpr int kFrame = 16;
constexpr QSize kBoardPictureSize{232, 313};

// The two drawing primitives of every persistent picture, with antialiasing
// off: a box filled between two corners and a one-pixel line, both of which
// include their end points.
void fillBox(QPainter& p, QPoint a, QPoint b, const QColor& colour);
void drawPixelLine(QPainter& p, QPoint a, QPoint b, const QColor& colour);

// Background colour of a block by its kind: small, upright or lying, big.
QColor blockBackground(int index);

// One component of the colour of emboss pass 0..7, from the same component
// c of the block's background: passes 0-3 lighten towards white in tenths,
// passes 4-7 darken in twelfths, rounding an exact half to the even neighbour.
int embossComponent(int pass, int c);
QColor embossColor(int pass, const QColor& background);

// Where the number is drawn in each of the nine passes, relative to its
// centred place; the ninth (final) pass draws it in the background colour.
struct EmbossOffset {
    int dx;
    int dy;
};
constexpr int kEmbossPasses = 9;
const std::array<EmbossOffset, kEmbossPasses>& embossOffsets();

// Light and dark colours of the inner two bevel rings.
struct BevelPair {
    QColor light;
    QColor dark;
};

// Draws the faces in block order.  The bevel pair carries over from one block
// to the next and changes only at block 4 and at block 9, so the faces are
// drawn 0..9 in turn, as the load does.
class FacePainter {
public:
    FacePainter();
    QImage drawFace(int index, qreal ratio = 1.0);
    const BevelPair& bevel() const { return pair_; }

private:
    BevelPair pair_;
};

// The board picture `Pohja`: grey strips, a raised outer bevel, a sunken
// inner bevel around the playing area, and the open gate in the bottom edge.
QImage drawBoardFrame(qreal ratio = 1.0);

// The demonstration's pointer: a white arrow outlined in black on a
// transparent 32 x 32 picture, its tip at the top left.
QImage drawArrowPointer(qreal ratio = 1.0);

// The board in its start layout: the frame with every face in place, cut at
// the frame's outer edge.  The faces and the frame share one ratio, which the
// picture keeps.
QImage drawStartBoard(const QImage& frame, const std::array<QImage, board::kPieces>& faces);
// The same, drawing its own faces and frame at the given ratio.
QImage drawStartBoard(qreal ratio);

// A picture fitted into size (in the design's pixels) without distortion,
// centred on transparency, at the given ratio: the program's icon and the
// splash logo come from the start board.
QImage fittedPicture(const QImage& picture, QSize size, qreal ratio = 1.0);

// The program's icon as a square picture of `size` pixels at ratio 1, for
// the icon theme: the start board, drawn finely enough that it is only ever
// made smaller (at least by half, which keeps its lines clean).
QImage programIcon(int size);

}  // namespace shell
