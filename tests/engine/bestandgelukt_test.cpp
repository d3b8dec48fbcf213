// A file dialog opens next where the last file of its kind was really read or written: the
// game tells the port only after a save or load succeeded, never after a refused one.

#include "engine/geschiedenis.h"
#include "storage/linefile.h"
#include "storage/spelbestand.h"
#include "tafel.h"

#include <QDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

using Gelukt = std::vector<std::pair<QString, QString>>;

struct BestandGelukt : ::testing::Test {
    BestandGelukt() { t.start(); }
    QString pad(const QString& naam) const { return t.map.path() + u'/' + naam; }
    Tafel t;
};

TEST_F(BestandGelukt, SavingAndLoadingAGame) {
    const QString mp = QStringLiteral("*.mp");
    struct Geval {
        const char* naam;
        QString gekozen;
        bool laden;
        bool gelukt;
    };
    QDir().mkpath(pad("map.mp"));
    ASSERT_TRUE(writeLineFile(pad("kapot.mp"), {QStringLiteral("Iets anders")}));
    const Geval gevallen[] = {
        {"saved", pad("potje"), false, true},
        {"folder missing", pad("nergens/potje.mp"), false, false},
        {"loaded", pad("potje.mp"), true, true},
        {"not a game", pad("kapot.mp"), true, false},
        {"not there", pad("weg.mp"), true, false},
        {"cancelled", QString(), true, false},
    };
    for (const Geval& c : gevallen) {
        SCOPED_TRACE(c.naam);
        t.scherm.gelukt.clear();
        t.scherm.bestanden = {c.gekozen};
        t.scherm.antwoorden = {Antwoord::Ja};  // leave the game in progress
        if (c.laden)
            t.engine.menuLadenClick();
        else
            t.engine.menuopslaanClick();
        const QString bestand = c.gekozen.endsWith(u".mp") ? c.gekozen : c.gekozen + ".mp";
        const Gelukt verwacht = c.gelukt ? Gelukt{{mp, bestand}} : Gelukt{};
        EXPECT_EQ(t.scherm.gelukt, verwacht);
    }
}

TEST_F(BestandGelukt, SavingTheHistory) {
    t.scherm.bestanden = {pad("verloop")};
    bewaarGeschiedenis(t.g, t.engine.scherm(), t.engine.geschiedenis());
    EXPECT_EQ(t.scherm.gelukt, (Gelukt{{QStringLiteral("*.txt"), pad("verloop.txt")}}));

    t.scherm.gelukt.clear();
    t.scherm.wis();
    t.scherm.bestanden = {pad("nergens/verloop.txt")};
    bewaarGeschiedenis(t.g, t.engine.scherm(), t.engine.geschiedenis());
    EXPECT_EQ(t.scherm.berichten.size(), 1u);
    EXPECT_TRUE(t.scherm.gelukt.empty());
}

}  // namespace
