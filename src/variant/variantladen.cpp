#include "variant/variantladen.h"

#include "port/scherm.h"
#include "state/game.h"
#include "state/verzoeken.h"
#include "storage/linefile.h"
#include "text/tweetalig.h"
#include "variant/variantbestand.h"
#include "variant/variantcontrole.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

std::optional<QStringList> eigenBestand(const QString& pad) {
    if (pad.trimmed().isEmpty() || !QFileInfo(pad).isFile()) return std::nullopt;
    return readLineFile(pad);
}

}  // namespace

VariantUitkomst pasVariantToe(Game& g, Scherm& s) {
    VariantUitkomst uitkomst;
    int16_t& nummer = g.inst.variantnummer;
    uitkomst.gekozen = neemVariantVerzoek(g.inst);

    std::optional<QStringList> regels;
    if (hasBuiltinVariant(nummer))
        regels = builtinVariantLines(nummer);
    else if (nummer == 0)
        regels = eigenBestand(g.inst.variantpad);

    // An own file is checked whole, as the choice window checked it: one damaged since (or
    // named by a hand-edited settings file) is not played.
    if (regels && !hasBuiltinVariant(nummer)) {
        const VariantControle controle = controleerVariant(*regels);
        if (controle.fout) {
            s.bericht(
                tweetalig(g.inst,
                          QStringLiteral("De spelvariant %1 is beschadigd en wordt niet "
                                         "gebruikt:\n%2"),
                          QStringLiteral("The Kavelrij variant %1 is damaged and is not "
                                         "used:\n%2"))
                    .arg(QFileInfo(g.inst.variantpad).fileName(), variantfout(g.inst, controle)),
                QString(), Knoppen::Ok, Icoon::Fout);
            regels = builtinVariantLines(1);
            nummer = 1;
            uitkomst.teruggevallen = true;
        }
    }

    if (!regels) {
        // The message cannot come from the language table: this runs before the language is
        // applied at start-up, so the table may still be empty.
        s.bericht(tweetalig(g.inst, QStringLiteral("Bestand spelvariant niet gevonden."),
                            QStringLiteral("The Kavelrij variant file was not found.")),
                  QString(), Knoppen::Ok, Icoon::Fout);
        regels = builtinVariantLines(1);
        // Whatever the language, the number becomes that of the Dutch board, which is the board
        // really applied: the settings file then names what the player sees, and the next start
        // shows the same board instead of a different one (or the same message again).
        nummer = 1;
        uitkomst.teruggevallen = true;
    }

    assignVariant(g, variantFromLines(*regels));
    return uitkomst;
}

QString bordplaatjePad(const QString& variantpad, const QString& bordplaatje) {
    const QString naam = bordplaatje.trimmed();
    if (naam.isEmpty() || naam == u"." || naam == u"..") return {};
    for (QChar c : naam) {
        // Separators of either kind and a drive letter would leave the variant's folder.
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) return {};
    }
    if (QDir::isAbsolutePath(naam)) return {};

    // The folder is everything up to and including the last separator; a separator at the very
    // start or end does not count as the end of the folder.
    qsizetype scheiding = -1;
    for (qsizetype i = variantpad.size() - 2; i >= 1; --i) {
        if (variantpad.at(i) == u'\\' || variantpad.at(i) == u'/') {
            scheiding = i;
            break;
        }
    }
    return variantpad.left(scheiding + 1) + naam;
}

QString eigenBordplaatje(const Game& g) {
    if (g.bord.standaardbord != 0) return {};
    return bordplaatjePad(g.inst.variantpad, g.bord.bordplaatje);
}

QString geweigerdBordplaatje(const Game& g) {
    if (g.bord.standaardbord != 0 || g.bord.bordplaatje.trimmed().isEmpty()) return {};
    return eigenBordplaatje(g).isEmpty() ? g.bord.bordplaatje.trimmed() : QString();
}
