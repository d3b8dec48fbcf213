#pragma once

#include "state/spel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

struct Game;

// A variant file has room for this many lines; anything after them is not part of the variant.
inline constexpr int kVariantRegels = 223;

// First line of every variant file.
inline constexpr char kVariantKop[] = "Windmolenteam Kavelrij";

// Everything a variant decides about the board: names, cards, picture, currency and the
// replacements of the game's terms. Prices, rents and buildings are not part of it.
struct Variant {
    QString titel;
    QString valuta;
    int16_t standaardbord = 1;
    QString bordplaatje;
    int16_t naamvorm = 1;
    std::array<QString, kVelden + 1> straatnaam;
    std::array<QString, kVelden + 1> straatstad;
    std::array<QString, 9> groepnaam;
    // kaarttekst[card][deck]
    std::array<std::array<QString, kStapels + 1>, kKaarten + 1> kaarttekst;
    // kaartwerking[field][card][deck]: field 1 = action code, field 2 = argument.
    std::array<std::array<std::array<int16_t, kStapels + 1>, kKaarten + 1>, 3> kaartwerking{};
    // Index 1 = singular, 2 = plural.
    std::array<QString, 3> straatterm, stadterm, huisterm, hotelterm, stationterm, bedrijfterm;
    QString startterm, kansterm, fondsterm, gevangenisterm, onbebouwdterm, bankterm;
    std::array<int16_t, 12> benamingaan{};

    bool operator==(const Variant&) const = default;
};

// Reads the variant from the lines of a variant text. Every line is trimmed of blanks; a number
// line counts as the whole number it starts with (0 when there is none); lines the text lacks
// count as empty and 0, and lines after the last variant line are ignored.
Variant variantFromLines(const QStringList& lines);

// The 223 lines of a variant file. Line 5 records the language (`taal`) of the writer.
QStringList variantToLines(const Variant& v, int taal, const QString& versie);

// The variant the game currently plays with.
Variant variantFromGame(const Game& g);

// Puts the variant on the board: names, cards, picture choice, terms and the currency. Prices,
// rents, owners, buildings and money stay as they are.
void assignVariant(Game& g, const Variant& v);

// Cuts a compiled-in variant text into lines: a CR ends a line, an LF is dropped, and text after
// the last CR is not a line.
QStringList cutBuiltinText(const QString& text);

// True for the numbers that have a board built in: 1, 2, 4 and 6.
bool hasBuiltinVariant(int nummer);

// The lines of built-in variant `nummer`; empty when there is none.
QStringList builtinVariantLines(int nummer);

// The raw bytes of built-in variant `nummer` as compiled in; empty when there is none.
QByteArray builtinVariantBytes(int nummer);

// Reads a variant file; nullopt when it cannot be read.
std::optional<Variant> readVariantFile(const QString& path);

// Writes a variant file in full, atomically; false (and the reason in `error`) when it failed,
// leaving any old file untouched.
bool writeVariantFile(const QString& path, const Variant& v, int taal, const QString& versie,
                      QString* error = nullptr);
