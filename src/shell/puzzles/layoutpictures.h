#pragma once
// Small pictures of layouts, drawn with the game's own faces and board frame
// (the pictures the window draws at load), for the rows of the puzzle
// chooser.  The faces and the frame are made small once; a layout's picture
// is then a handful of small copies, and kept once drawn.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>
#include <cstdint>
#include <map>

#include "board/layout.h"

namespace shell {

class LayoutPictures {
public:
    // A cell of the board in the small picture, in the design's pixels.
    static constexpr int kCell = 12;

    // `frame` and `faces` as the window draws them at load, at the screen's
    // pixel ratio (which the pictures keep).
    LayoutPictures(const QImage& frame, const std::array<QImage, board::kPieces>& faces);

    // The board with every block of `p` on its cells.
    const QPixmap& picture(const board::Layout& p);
    // The board with no block on it.
    QPixmap emptyBoard() const { return QPixmap::fromImage(frame_); }

    // The size of every picture, in the design's pixels.
    QSize size() const { return size_; }

private:
    qreal ratio_;
    QSize size_;
    QImage frame_;
    std::array<QImage, board::kPieces> faces_;
    int inset_;  // the frame's width in the small picture
    std::map<std::array<std::uint8_t, 2 * board::kPieces>, QPixmap> drawn_;
};

}  // namespace shell
