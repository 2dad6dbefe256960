#pragma once
// The board's words for the player, such as the description of a move it
// takes back: written in Finnish, shown by the window in the game's language.
// The board needs no Qt, so they are only marked here, as Qt's
// QT_TRANSLATE_NOOP marks a text, for the catalogue to take in under their
// context; the window looks them up there.
#define BOARD_TRANSLATE_NOOP(context, text) text
