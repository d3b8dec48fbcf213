#pragma once

#include <QString>

struct Game;
struct Instellingen;

// Texts the game holds in Dutch and English only, outside the language table: the buttons of a
// message box, a few warnings and error messages. With Dutch they are Dutch; with English, and
// with a language file, whose own language the game cannot know, they are English, the one
// language of the two that a player who chose a third is likeliest to read. A language chosen
// but not yet applied already counts.
bool tweetaligNederlands(const Instellingen& inst);
inline QString tweetalig(const Instellingen& inst, const QString& nederlands,
                         const QString& engels) {
    return tweetaligNederlands(inst) ? nederlands : engels;
}

// The buttons of a message box, in the game's language whatever the desktop's is. Cancel is in
// the language table, so a language file names it too.
struct Knopteksten {
    QString ja, nee, annuleer;
};
Knopteksten knopteksten(const Game& g);
