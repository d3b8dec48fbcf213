#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct Instellingen;

// The one whole-file check of a variant file, shared by kavelrij-sim, the variant choice window,
// the loading of a variant and the variant editor's save: a file one of them refuses, all
// refuse. The game reads the lines of a variant leniently, but a board whose cards or names are
// broken, or a file cut short, is never played. What is wrong is said in English (the runner's
// own language) and in Dutch, naming the line of the file.

struct VariantControle {
    std::optional<QString> fout;  // what is wrong, in English, when something is
    QString foutNl;               // the same in Dutch
    int regel = 0;                // the line it names; 0 when it is the file as a whole
    QString versie;               // the version line, trimmed
};

VariantControle controleerVariant(const QStringList& regels);

// What is wrong in the game's language (Dutch, or English for any other), for a message box.
QString variantfout(const Instellingen& inst, const VariantControle& controle);
