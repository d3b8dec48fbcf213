#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct Game;

// How a text of the game was made, so that another game can make the same text in its own
// language and currency. A player at a table elsewhere may play in another language than the
// host: the host sends each text with its making, and the player's window makes it again from
// its own language table. What cannot be made again shows as the host wrote it.
struct Tekstdeel;
using Tekstbron = std::vector<Tekstdeel>;

struct Tekstdeel {
    enum class Soort : uint8_t {
        letterlijk,  // `tekst` as it stands: a name, a player's own words, what was not recognised
        regel,       // line `nummer` of the language table with `argumenten` (boodschap)
        bedrag,      // an amount of money (geldtekst)
        kaart,       // card `nummer` of deck `stapel` as the card window reads it
        taalregel,   // line `nummer` of the language table as it stands
        tweetalig,   // `tekst` in Dutch or `engels`, %1.. filled with `argumenten`
    };
    Soort soort = Soort::letterlijk;
    QString tekst;
    QString engels;
    int nummer = 0;
    int stapel = 0;
    double bedrag = 0;
    std::vector<Tekstbron> argumenten;

    bool operator==(const Tekstdeel& o) const;
};

// The most arguments a line of the language table takes, and a two-language text.
inline constexpr int kMaxBoodschapArgumenten = 5;
inline constexpr int kMaxTweetaligArgumenten = 5;

// Remembers how the texts of a game were made while the game is watched from elsewhere: every
// message (its line and arguments), amount, card and two-language text, by the text that came
// out. It keeps two generations of at most `kGeneratie` texts each, so a long game does not grow
// it; a text is looked up soon after it is made.
class Tekstgeheugen {
  public:
    static constexpr int kGeneratie = 4096;

    struct Herkomst {
        Tekstdeel::Soort soort = Tekstdeel::Soort::regel;
        int nummer = 0;
        int stapel = 0;
        double bedrag = 0;
        QString nederlands, engels;
        QStringList argumenten;
    };

    void boodschap(const QString& uit, int n, const std::array<const QString*, 5>& argumenten);
    void bedrag(const QString& uit, double bedrag);
    void kaart(const QString& uit, int stapel, int kaart);
    // A text the game holds in Dutch and English only, filled with `argumenten` (%1, %2, ...).
    void tweetalig(const QString& uit, const QString& nederlands, const QString& engels,
                   const QStringList& argumenten = {});

    const Herkomst* zoek(const QString& uit) const;
    // Every text remembered, the newest generation first.
    template <typename F>
    void elk(F&& f) const {
        for (auto i = nu_.cbegin(); i != nu_.cend(); ++i)
            f(i.key(), i.value());
        for (auto i = vorig_.cbegin(); i != vorig_.cend(); ++i)
            if (!nu_.contains(i.key())) f(i.key(), i.value());
    }
    int aantal() const { return int(nu_.size() + vorig_.size()); }

  private:
    void leg(const QString& uit, Herkomst h);
    QHash<QString, Herkomst> nu_, vorig_;
};

// A text the game holds in Dutch and English only (text/tweetalig.h) in the game's language,
// %1.. filled with `argumenten` all at once; remembered with both languages while a table
// elsewhere watches the game, so a player there reads it in their own.
QString tweetaligGemaakt(const Game& g, const QString& nederlands, const QString& engels,
                         const QStringList& argumenten = {});

// `sjabloon` with %1.. filled in from `argumenten` at once (at most five).
QString vulIn(const QString& sjabloon, const QStringList& argumenten);

// `tekst` of game `g` taken apart into how it was made, as far as the memory knows: the texts
// it remembers (the longest first, never overlapping, only as whole words), the lines of the
// language table, and literal text in between. The players' and squares' names stay names even
// where a message is written the same. Nothing known: one literal part.
Tekstbron ontleed(const Game& g, const Tekstgeheugen& m, const QString& tekst);

// Whether the making is only the text itself (nothing to make again).
bool alleenLetterlijk(const Tekstbron& b);
