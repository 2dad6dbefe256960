/*
 * WindowBoxes forwards each box to another Dialogs. Before every box it runs settle, then counts
 * the box in open_ while the forwarded call runs, so up() holds while any box is showing,
 * including nested ones.
 */
#include "shell/panels/windowboxes.h"

#include <utility>

namespace shell {

WindowBoxes::WindowBoxes(Dialogs& boxes, std::function<void()> settle)
    : boxes_(boxes), settle_(std::move(settle))
{
}

Answer WindowBoxes::ok(const QString& text, bool warning)
{
    return shown([&] { return boxes_.ok(text, warning); });
}

Answer WindowBoxes::yesNoCancel(const QString& text, bool warning)
{
    return shown([&] { return boxes_.yesNoCancel(text, warning); });
}

Answer WindowBoxes::yesNo(const QString& text, bool warning)
{
    return shown([&] { return boxes_.yesNo(text, warning); });
}

Answer WindowBoxes::shown(const std::function<Answer()>& box)
{
    if (settle_)
        settle_();
    ++open_;
    // The guard's destructor lowers the count however box() returns; a box opened from another's
    // answer raises it to 2.
    struct Closed {
        int& open;
        ~Closed() { --open; }
    } closed{open_};
    return box();
}

}  // namespace shell
