// The settings file: whatever it holds, one start of the game leaves a complete file of valid
// values that reads back as itself, with a language and a board in force.

#include "fuzzsteun.h"

#include "engine/engine.h"
#include "sim/stilscherm.h"
#include "state/random.h"
#include "storage/instellingen.h"
#include "storage/linefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool geldig(const Instellingen& i) {
    const auto aanUit = [](int v) { return v == 0 || v == 1; };
    bool ok = i.taal >= 0 && i.taal <= 2 && aanUit(i.pionlopen) && aanUit(i.computersnel) &&
              aanUit(i.computerpionlopen) && aanUit(i.eigenaartonen) && aanUit(i.geluid) &&
              aanUit(i.straatnaamtonen) && i.loopinterval >= 1 && i.loopinterval <= 1001 &&
              i.computerinterval >= 1 && i.computerinterval <= 3001 &&
              (i.geldfactor == 1 || i.geldfactor == 100) && i.volume >= 0 && i.volume <= 10;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 4; ++k)
            ok = ok && aanUit(i.nieuwspelkeuze[r][k]);
        ok = ok && i.nieuwspelkleur[r] >= 0 && i.nieuwspelkleur[r] <= 0xFFFFFF;
    }
    return ok;
}

const QString& map() {
    // In memory where the system offers it: every run writes the file.
    static QTemporaryDir dir(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/kavelrij-XXXXXX")
                                                       : QDir::tempPath() + "/kavelrij-XXXXXX");
    static const QString pad = dir.path();
    return pad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reading on its own: every value valid, and what is written reads back as itself.
    const QStringList regels = invoerRegels(data, size);
    QList<int> hersteld;
    const Instellingen gelezen = instellingenUitRegels(regels, &hersteld);
    const QStringList geschreven = instellingenRegels(gelezen, QStringLiteral("Kavelrij 4.2"));
    eis(geschreven.size() == kInstellingRegels, "the settings file has 70 lines");
    QList<int> weerHersteld;
    const Instellingen weer = instellingenUitRegels(geschreven, &weerHersteld);
    eis(weerHersteld.isEmpty(), "written settings hold no bad value");
    eis(instellingenRegels(weer, QStringLiteral("Kavelrij 4.2")) == geschreven,
        "written settings read back as themselves");

    // A whole start on this file.
    const QString ini = map() + QStringLiteral("/kavelrij.ini");
    QFile::remove(ini);
    {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            gebroken("writing the input");
    }
    Game g;
    StilScherm stil(g);
    Random random(1);
    Engine engine(g, stil, random);
    engine.main(map());
    engine.formLoad();
    engine.formActivate();

    eis(geldig(g.inst), "the settings in force are valid");
    eis(g.inst.variantnummer == 0 || g.inst.variantnummer == 1 || g.inst.variantnummer == 2 ||
            g.inst.variantnummer == 4 || g.inst.variantnummer == 6,
        "a board is in force", QString::number(g.inst.variantnummer));
    eis(g.bord.huur[2][1] != 0, "the price table is filled");
    const auto opSchijf = readLineFile(ini);
    eis(opSchijf && opSchijf->size() == kInstellingRegels, "the start leaves a complete file");
    QList<int> opSchijfHersteld;
    instellingenUitRegels(*opSchijf, &opSchijfHersteld);
    eis(opSchijfHersteld.isEmpty(), "the file the start leaves holds no bad value");
    eis(*opSchijf == instellingenRegels(g.inst, g.prog.versie),
        "the file the start leaves holds the settings in force");
    return 0;
}
