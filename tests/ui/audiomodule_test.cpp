// The audio module is found where the game looks for it, and a missing or broken one is named
// in a sentence instead of taking the game down.

#include "ui/geluid/geluiduitgang.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A source that mixes silence and whose emptying does nothing, at 44100 Hz, 2 channels and 100 ms
// buffers, with its state starting at Dicht.
audiomodule::Bron stilleBron() {
    audiomodule::Bron bron;
    bron.meng = [](int16_t*, int64_t, std::vector<QString>*) {};
    bron.leeg = [] {};
    bron.frequentie = 44100;
    bron.kanalen = 2;
    bron.bufferMs = 100;
    // The state sits behind a shared_ptr, so every copy of this Bron shares one atomic.
    bron.toestand = std::make_shared<std::atomic<int>>(audiomodule::Dicht);
    return bron;
}

}  // namespace

TEST(Audiomodule, TheBuildsOwnModuleIsFoundBesideTheProgramAndKnowsItsVersion) {
    const QStringList mappen = audiomoduleMappen();
    ASSERT_FALSE(mappen.isEmpty());
    // The program's own folder is searched first.
    EXPECT_EQ(mappen.first(), QCoreApplication::applicationDirPath());

    const Audiomodule module = laadAudiomodule(mappen);
    // When loading fails, the module's own sentence is printed to show why.
    ASSERT_NE(module.maak, nullptr) << module.fout.toStdString();
    EXPECT_TRUE(module.fout.isEmpty());

    // The worker is owned by the unique_ptr and deleted when the test ends.
    std::unique_ptr<QObject> werker(module.maak(audiomodule::kVersie, stilleBron()));
    ASSERT_NE(werker, nullptr);
    // What the game reaches by name is there.
    const QMetaObject* meta = werker->metaObject();
    // The methods are looked up by signature through the meta-object; indexOfMethod gives -1 for
    // any that is not declared.
    for (const char* naam : {"open()", "sluit()", "stil(QString)", "klaar(QString)"})
        EXPECT_GE(meta->indexOfMethod(naam), 0) << naam;

    // Another version, or a source without a mixer, makes nothing.
    EXPECT_EQ(module.maak(audiomodule::kVersie + 1, stilleBron()), nullptr);
    audiomodule::Bron zonderMenger = stilleBron();
    zonderMenger.meng = nullptr;
    EXPECT_EQ(module.maak(audiomodule::kVersie, zonderMenger), nullptr);
}

TEST(Audiomodule, AMissingOrDamagedModuleIsNamedInASentence) {
    QTemporaryDir leeg, kapot;
    // A file carrying the module's name but holding plain text, so the loader finds it and then
    // fails to load it.
    QFile nep(kapot.filePath(QLatin1String(audiomodule::kBestand)));
    ASSERT_TRUE(nep.open(QIODevice::WriteOnly));
    nep.write("not a library");
    nep.close();

    const struct {
        const char* wat;
        QStringList mappen;
        QString begin;
    } gevallen[] = {
        {"no folders", {}, QStringLiteral("the audio module libkavelrij-audio.so was not found")},
        {"an empty folder",
         {leeg.path()},
         QStringLiteral("the audio module libkavelrij-audio.so was not found in ") + leeg.path()},
        {"a file that is no library",
         {leeg.path(), kapot.path()},
         QStringLiteral("the audio module could not be loaded: ")},
    };
    // Only the start of each sentence is fixed; the loader's own reason may follow.
    for (const auto& g : gevallen) {
        const Audiomodule module = laadAudiomodule(g.mappen);
        EXPECT_EQ(module.maak, nullptr) << g.wat;
        EXPECT_TRUE(module.fout.startsWith(g.begin)) << g.wat << ": " << module.fout.toStdString();
    }
}
