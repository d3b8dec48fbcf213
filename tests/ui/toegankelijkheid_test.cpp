// What screen readers find in the main window: a name for every control, in the game's
// language, the 40 squares of the board with what lies on them, and a message line whose name
// follows the message.

#include "ui/bordview.h"
#include "uisupport/venstertafel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Roles that only hold other things; they need no name of their own.
bool houder(QAccessible::Role r) {
    switch (r) {
        case QAccessible::Client:
        case QAccessible::Grouping:
        case QAccessible::Pane:
        case QAccessible::Window:
        case QAccessible::Border:
        case QAccessible::Separator:
        case QAccessible::MenuBar:
        case QAccessible::PopupMenu:
        case QAccessible::StatusBar:
        // Part of the list it scrolls.
        case QAccessible::ScrollBar:
            return true;
        default:
            return false;
    }
}

QString beschrijf(QAccessibleInterface* i) {
    QString s = QString::number(int(i->role()), 16);
    if (QObject* o = i->object())
        s += u' ' + QString::fromLatin1(o->metaObject()->className()) + u' ' + o->objectName();
    return s;
}

// Every visible control under `i`, its name and what it is.
void loop(QAccessibleInterface* i, std::vector<std::pair<QString, QString>>& gevonden,
          int diepte = 0) {
    if (!i || !i->isValid() || i->state().invisible || diepte > 30) return;
    if (!houder(i->role())) gevonden.emplace_back(i->text(QAccessible::Name), beschrijf(i));
    for (int k = 0; k < i->childCount(); ++k)
        loop(i->child(k), gevonden, diepte + 1);
}

// Anna and Bert, both persons, in the language of the parameter.
struct Tafel : ::testing::TestWithParam<int>, Speeltafel {
    Tafel() : Speeltafel(3) {}
    void SetUp() override { ASSERT_TRUE(start(testinstellingen(GetParam()), annaEnBert())); }
    bool nederlands() const { return GetParam() == 1; }
    void roep(const std::function<void()>& f) {
        scherm->roep(f);
        QApplication::processEvents();
    }
    // Throws a and b and waits until the pawn has arrived and the buy button shows.
    void gooi(int a, int b) {
        random.queueDice({a, b});
        roep([&] { engine->gooiknopClick(); });
        ASSERT_TRUE(wachtTot([&] { return w->knop(Knop::koopja)->isVisible(); }));
    }
};

TEST_P(Tafel, EveryControlAndEverySquareHasAName) {
    // A game under way, so the score rows, dice and buttons all have something to say; the
    // history panel is open.
    w->geschiedenisActie()->setChecked(true);
    roep([&] { engine->nieuwpotje(); });
    gooi(1, 2);
    roep([&] { engine->koopjaClick(); });
    ASSERT_EQ(g.spel.eigenaar[4], 1);

    std::vector<std::pair<QString, QString>> gevonden;
    loop(QAccessible::queryAccessibleInterface(w.get()), gevonden);
    // The menus, each with its entries, as a screen reader opens them.
    for (QMenu* m : w->findChildren<QMenu*>()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(m);
        for (int k = 0; i && k < i->childCount(); ++k)
            loop(i->child(k), gevonden);
    }
    ASSERT_GT(gevonden.size(), 60u);
    for (const auto& [naam, wat] : gevonden)
        EXPECT_FALSE(naam.trimmed().isEmpty()) << "no name: " << wat.toStdString();

    // The board: a list of its 40 squares in the game's language.
    QAccessibleInterface* bord = QAccessible::queryAccessibleInterface(w->bord());
    ASSERT_TRUE(bord);
    EXPECT_EQ(bord->role(), QAccessible::List);
    EXPECT_EQ(bord->text(QAccessible::Name), nederlands() ? "Speelbord" : "Game board");
    // The 40 squares come first; the controls lying over the board follow them.
    ASSERT_GT(bord->childCount(), 40);
    for (int s = 1; s <= 40; ++s) {
        QAccessibleInterface* veld = bord->child(s - 1);
        ASSERT_TRUE(veld) << s;
        EXPECT_EQ(veld->text(QAccessible::Name), g.bord.straatnaam[size_t(s)].simplified()) << s;
        EXPECT_EQ(bord->indexOfChild(veld), s - 1);
        EXPECT_EQ(veld->parent(), bord);
        EXPECT_TRUE(bord->rect().contains(veld->rect())) << s;
    }
    // Square 4: Anna owns it and stands on it; Bert stands on Start.
    const QString vier = bord->child(3)->text(QAccessible::Description);
    EXPECT_EQ(vier,
              nederlands() ? "van Anna; pionnen hier: Anna" : "owned by Anna; pawns here: Anna");
    EXPECT_EQ(bord->child(0)->text(QAccessible::Description),
              nederlands() ? "pionnen hier: Bert" : "pawns here: Bert");
    // A street nobody owns yet, with a house of a player drawn from the state.
    EXPECT_EQ(bord->child(6)->text(QAccessible::Description),
              nederlands() ? "te koop" : "for sale");
    g.spel.eigenaar[2] = 2;
    g.spel.huizen[2] = 3;
    g.spel.hypotheek[7] = 1;
    g.spel.eigenaar[7] = 2;
    EXPECT_EQ(bord->child(1)->text(QAccessible::Description),
              nederlands() ? "van Bert; 3 huizen" : "owned by Bert; 3 houses");
    EXPECT_EQ(bord->child(6)->text(QAccessible::Description),
              nederlands() ? "van Bert; met hypotheek" : "owned by Bert; mortgaged");
    // Where the mouse would point, the square is found.
    const QRect r = bord->child(9)->rect();
    EXPECT_EQ(bord->childAt(r.center().x(), r.center().y()), bord->child(9));

    // The keyboard's cursor is the square a screen reader has in focus.
    w->bord()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w->bord()->hasFocus());
    QAccessibleInterface* focus = bord->focusChild();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus, bord->child(w->bord()->cursor() - 1));
    EXPECT_TRUE(focus->state().focused);

    // The window with its history panel and the board's cursor, for a human eye.
    bewaarSchermafdruk(*w, QStringLiteral("geschiedenis-cursor-") +
                               (nederlands() ? QStringLiteral("nl") : QStringLiteral("en")));
}

TEST_P(Tafel, TheMessageLineIsNamedByItsMessage) {
    roep([&] { engine->nieuwpotje(); });
    QAccessibleInterface* regel = QAccessible::queryAccessibleInterface(w->tekstveld1());
    ASSERT_TRUE(regel);
    const QString eerste = regel->text(QAccessible::Name);
    EXPECT_EQ(eerste, w->tekstveld1()->text());
    EXPECT_TRUE(eerste.contains("Anna"));
    gooi(1, 2);
    EXPECT_NE(regel->text(QAccessible::Name), eerste);
    EXPECT_EQ(regel->text(QAccessible::Name), w->tekstveld1()->text());
}

INSTANTIATE_TEST_SUITE_P(Talen, Tafel, ::testing::Values(1, 2));

}  // namespace
