#pragma once
// The instruction label lblOhje, beside the board, and who speaks through
// it.  The login asks for the name and the password on it, the game tells
// "Voit aloittaa" and "Peli tallennettu", the hints tell the drags left,
// the keyboard play what its keys do.  Each of them shows its own note and
// takes away only its own: a note another has put up since stays.  Nobody
// reads the label's text to learn who speaks.

#include <QString>

namespace shell {

class AutoSizeLabel;

class InstructionNote {
public:
    enum class Owner {
        Start,   // the design's " Syötä nimesi ", before anyone has spoken
        Login,   // the name and password prompts, and what they refuse
        Ready,   // "Voit aloittaa", until the first grab
        Saved,   // "Peli tallennettu", until the next grab
        Hints,   // the drags left after a hint
        Keys,    // what the keys do
    };

    // `label` keeps its text and visibility; its owner is Start.
    explicit InstructionNote(AutoSizeLabel* label);

    // `owner`'s note, shown.
    void show(Owner owner, const QString& text);
    // `owner`'s note in place of what the label says, shown or hidden as it is.
    void say(Owner owner, const QString& text);
    // The label goes if `owner`'s note is what it shows.
    void hide(Owner owner);
    // The label goes, whoever speaks.
    void hide();
    // Whose note the label shows; false while it is hidden.
    bool shows(Owner owner) const;
    Owner owner() const { return owner_; }

private:
    AutoSizeLabel* label_;
    Owner owner_ = Owner::Start;
};

}  // namespace shell
