#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A strict look at a variant file before it is played without anyone watching (kavelrij-sim):
// the game itself reads variant files leniently, but a run must not play a board whose cards
// or names are broken. The message is one line in English naming the line of the file.

struct VariantControle {
    std::optional<QString> fout;  // what is wrong, when something is
    QString versie;               // the version line, trimmed
};

VariantControle controleerVariant(const QStringList& regels);
