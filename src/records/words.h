#pragma once
// The records' words for the player (the file errors, the messages of the
// lists, the failed checks of a result): written in Finnish, shown in the
// game's language.  Words::tr looks a text up in the game's catalogue, under
// "records"; with none installed it is the Finnish text as it stands.

#include <QCoreApplication>

namespace records {

class Words {
    Q_DECLARE_TR_FUNCTIONS(records)
};

}  // namespace records
