/*
 * Tests how the program picks the folder it keeps its files in. kiesProgrammaMap receives the
 * binary's folder, the build folder, the current folder and the user's data folder. A binary
 * started from its build folder, even through a link, keeps the current folder. Any other start
 * uses a "kavelrij" folder inside the data folder: it is created there, and a failure to create it
 * is reported in fout. spelbestandenMap gives the folder for saved games, and isSysteemmap
 * recognises the system's own /proc, /sys and /dev trees.
 */
#include "storage/programmamap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class ProgrammaMapTest : public ::testing::Test {
  protected:
    QTemporaryDir tmp;
    // Creates the named folder inside the temporary directory and returns its path; mkpath accepts
    // a folder that already exists, so map("run") can be called twice within one test and yields
    // the same path both times.
    QString map(const QString& naam) {
        const QString pad = tmp.filePath(naam);
        QDir().mkpath(pad);
        return pad;
    }
};

TEST_F(ProgrammaMapTest, EenSpelInZijnBouwmapHoudtDeWerkmap) {
    const QString bouw = map("build");
    // The first two arguments are the same folder, which is what marks a development run; the run
    // folder comes back with a trailing "/".
    const ProgrammaMap m = kiesProgrammaMap(bouw, bouw, map("run"), map("data"));
    EXPECT_FALSE(m.geinstalleerd);
    EXPECT_EQ(m.pad, map("run") + "/");
    EXPECT_TRUE(m.fout.isEmpty());
    // Nothing is made in the user's data folder.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("data/kavelrij")));
    EXPECT_EQ(spelbestandenMap(m), m.pad);
}

TEST_F(ProgrammaMapTest, DeBouwmapWordtOokViaEenKoppelingHerkend) {
    const QString bouw = map("build");
    const QString koppeling = tmp.filePath("koppeling");
    ASSERT_TRUE(QFile::link(bouw, koppeling));
    // The link path carries a trailing slash and still matches the build folder it points to.
    EXPECT_FALSE(kiesProgrammaMap(koppeling + "/", bouw, map("run"), map("data")).geinstalleerd);
}

TEST_F(ProgrammaMapTest, EenGeinstalleerdSpelGebruiktDeGegevensmapVanDeGebruiker) {
    const QString data = map("data");
    // An empty build folder means no build is known, and the result must then be the installed
    // layout too.
    for (const QString& bouw : {map("build"), QString()}) {
        const ProgrammaMap m = kiesProgrammaMap(map("usr/bin"), bouw, map("run"), data);
        EXPECT_TRUE(m.geinstalleerd);
        EXPECT_EQ(m.pad, data + "/kavelrij/");
        EXPECT_TRUE(m.fout.isEmpty());
        EXPECT_TRUE(QFileInfo(data + "/kavelrij").isDir());
        // Never the binary's own folder, never the current folder.
        EXPECT_FALSE(m.pad.startsWith(map("usr/bin")));
        EXPECT_FALSE(m.pad.startsWith(map("run")));
    }
}

TEST_F(ProgrammaMapTest, SpelbestandenStaanBijEenGeinstalleerdSpelInDeDocumenten) {
    const ProgrammaMap geinstalleerd =
        kiesProgrammaMap(map("usr/bin"), map("build"), map("run"), map("data"));
    EXPECT_EQ(spelbestandenMap(geinstalleerd, map("Documenten")), map("Documenten"));
    // Without a documents folder the dialog opens in the home folder, never on a missing one;
    // nothing is made for it.
    const QString ontbreekt = tmp.filePath("Documents");
    // The fallback is the home folder and not the missing path, which the next line confirms was
    // not created as a side effect.
    EXPECT_EQ(spelbestandenMap(geinstalleerd, ontbreekt), QDir::homePath());
    EXPECT_FALSE(QFileInfo::exists(ontbreekt));
    // Started from the build, saved games stay with the other files.
    const QString bouw = map("build");
    const ProgrammaMap ontwikkel = kiesProgrammaMap(bouw, bouw, map("run"), map("data"));
    EXPECT_EQ(spelbestandenMap(ontwikkel, map("Documenten")), ontwikkel.pad);
}

TEST_F(ProgrammaMapTest, EenGegevensmapDieNietGemaaktKanWordenWordtGemeld) {
    // A file stands where the folder should go.
    QFile in_de_weg(tmp.filePath("data"));
    // Creating an empty file at the data path makes it impossible to create a folder beneath it.
    ASSERT_TRUE(in_de_weg.open(QIODevice::WriteOnly));
    in_de_weg.close();
    const ProgrammaMap m =
        kiesProgrammaMap(map("usr/bin"), map("build"), map("run"), tmp.filePath("data"));
    EXPECT_TRUE(m.geinstalleerd);
    EXPECT_FALSE(m.fout.isEmpty());
}

// Only whole path components count: "/procent" and "/home/an/proc" are not system folders, while
// "/proc/../dev" is one once it is normalised; the root and an empty path are not.
TEST_F(ProgrammaMapTest, DeMappenVanHetSysteemZelf) {
    const struct {
        QString map;
        bool systeem;
    } gevallen[] = {
        {"/proc", true},
        {"/proc/self/fd", true},
        {"/sys", true},
        {"/sys/kernel/", true},
        {"/dev", true},
        {"/dev/shm", true},
        {"/proc/../dev", true},
        {"/procent", false},
        {"/devices", false},
        {"/home/an/proc", false},
        {"/", false},
        {"", false},
        {map("spellen"), false},
    };
    for (const auto& c : gevallen)
        EXPECT_EQ(isSysteemmap(c.map), c.systeem) << c.map.toStdString();
    // A link that leads there counts as there.
    const QString link = tmp.filePath("naar-proc");
    // The link lives in an ordinary temporary folder, so only resolving it can make it count as
    // /proc.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc"), link));
    EXPECT_TRUE(isSysteemmap(link));
    EXPECT_TRUE(isSysteemmap(link + QStringLiteral("/self")));
}

}  // namespace
