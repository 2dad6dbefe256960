/*
 * Several parts of the window share one label; owner_ records the latest speaker, so hide(owner)
 * acts only on that speaker's note, and shows also needs the label visible.
 */
#include "shell/play/instructionnote.h"

#include "shell/look/widgets.h"

namespace shell {

InstructionNote::InstructionNote(AutoSizeLabel* label) : label_(label) {}

void InstructionNote::show(Owner owner, const QString& text)
{
    say(owner, text);
    label_->show();
}

void InstructionNote::say(Owner owner, const QString& text)
{
    owner_ = owner;
    label_->setText(text);
}

void InstructionNote::hide(Owner owner)
{
    // A later speaker's note stays up.
    if (owner_ == owner)
        label_->hide();
}

void InstructionNote::hide()
{
    label_->hide();
}

bool InstructionNote::shows(Owner owner) const
{
    return owner_ == owner && !label_->isHidden();
}

}  // namespace shell
