/*
 * Makes small board pictures for layouts. The constructor scales the frame, cut off at the board's
 * lower edge, and each face down once to the small cell size, keeping the frame's pixel ratio.
 * `picture` then copies that small frame, paints each block's face at its column and row past the
 * frame's scaled width, and keeps the result by layout, so each layout is drawn only once.
 */
#include "shell/puzzles/layoutpictures.h"

#include <QPainter>
#include <cmath>

#include "shell/look/drawing.h"

namespace shell {

namespace {

// The board picture down to the lower edge of the frame around the gate.
constexpr int kBoardHeight = 266 + kFrame + 1;

// An image made smaller to `size` design pixels at `ratio`, smoothly.
QImage smaller(const QImage& image, QSize size, qreal ratio)
{
    // `size` is in design pixels, so it is multiplied by the ratio to get device pixels; setting
    // the ratio afterwards makes the image report the design size again.
    QImage out = image.scaled(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(ratio);
    return out;
}

}  // namespace

LayoutPictures::LayoutPictures(const QImage& frame, const std::array<QImage, board::kPieces>& faces)
    : ratio_(frame.devicePixelRatio())
{
    // The small cell over the board's cell scales the picture, its height and the frame's width
    // alike.
    const double scale = double(kCell) / board::kCell;
    size_ = QSize(int(std::lround(kBoardPictureSize.width() * scale)), int(std::lround(kBoardHeight * scale)));
    inset_ = int(std::lround(kFrame * scale));
    // The cut is in device pixels, rounded up so the frame's last partial row is kept.
    const QImage board = frame.copy(0, 0, frame.width(), int(std::ceil(kBoardHeight * ratio_)));
    // Premultiplied ARGB, so painting onto copies of it is straightforward for QPainter.
    frame_ = smaller(board, size_, ratio_).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < board::kPieces; ++i)
        faces_[i] = smaller(faces[i], QSize(kCell * board::widthCells(i), kCell * board::heightCells(i)), ratio_);
}

const QPixmap& LayoutPictures::picture(const board::Layout& p)
{
    // Interleaved column and row bytes: equal places give equal keys and share one picture.
    std::array<std::uint8_t, 2 * board::kPieces> key{};
    for (int i = 0; i < board::kPieces; ++i) {
        key[2 * i] = p.col[i];
        key[2 * i + 1] = p.row[i];
    }
    auto found = drawn_.find(key);
    if (found != drawn_.end())
        return found->second;

    QImage picture = frame_;
    {
        QPainter painter(&picture);
        for (int i = 0; i < board::kPieces; ++i)
            painter.drawImage(QPoint(inset_ + kCell * p.col[i], inset_ + kCell * p.row[i]), faces_[i]);
    }
    // A std::map keeps its elements in place, so the returned reference stays valid as more
    // pictures are added.
    return drawn_.emplace(key, QPixmap::fromImage(picture)).first->second;
}

}  // namespace shell
