// The messages of network play: whatever bytes arrive, the reader refuses them with a reason or
// reads a message that writes back and reads again as the same message.

#include "fuzzsteun.h"

#include "net/bericht.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray invoer(reinterpret_cast<const char*>(data), qsizetype(size));

    const Lezing<NaarHost> naarHost = leesNaarHost(invoer);
    eis(naarHost.bericht.has_value() != !naarHost.fout.isEmpty(),
        "a message to the host is read or refused with a reason");
    if (naarHost.bericht) {
        const QByteArray weer = codeer(*naarHost.bericht);
        const Lezing<NaarHost> tweede = leesNaarHost(weer);
        eis(tweede.bericht.has_value(), "a message to the host we wrote is read back", tweede.fout);
        eis(codeer(*tweede.bericht) == weer, "a message to the host reads back unchanged");
    }

    const Lezing<NaarKlant> naarKlant = leesNaarKlant(invoer);
    eis(naarKlant.bericht.has_value() != !naarKlant.fout.isEmpty(),
        "a message to a client is read or refused with a reason");
    if (naarKlant.bericht) {
        const QByteArray weer = codeer(*naarKlant.bericht);
        const Lezing<NaarKlant> tweede = leesNaarKlant(weer);
        eis(tweede.bericht.has_value(), "a message to a client we wrote is read back", tweede.fout);
        eis(codeer(*tweede.bericht) == weer, "a message to a client reads back unchanged");
    }
    return 0;
}
