#pragma once

#include <QString>

struct Game;

// A line of the language table made into a finished message: <arg1>..<arg5> filled in, term
// tokens such as <straten> replaced by the variant's or the language's words, and the first
// letter made a capital unless a5 is exactly "geenhoofd". Empty in a game nobody sees.
QString boodschap(const Game& g, int n, const QString& a1 = {}, const QString& a2 = {},
                  const QString& a3 = {}, const QString& a4 = {}, const QString& a5 = {});

// The term tokens of `tekst` replaced as boodschap replaces them, and nothing else: no
// placeholders are filled and no capital is made, so every word keeps its own letter case.
// Card texts are shown this way.
QString vervangTermen(const Game& g, const QString& tekst);

// An amount of money as shown: currency symbol, a blank, the amount times the money factor
// with its thousands grouped ("f 1.500", "$ 150,000"). Empty in a game nobody sees.
QString geldtekst(const Game& g, double bedrag);
