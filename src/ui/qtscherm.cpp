#include "ui/qtscherm.h"

#include "state/game.h"
#include "storage/programmamap.h"
#include "text/tweetalig.h"
#include "ui/geldweergave.h"
#include "ui/geluid/geluidbron.h"
#include "ui/geluid/geluidspeler.h"
#include "ui/schermpassing.h"
#include "ui/vensters.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>

QtScherm::QtScherm(const Game& g, QObject* parent) : QObject(parent), g_(g) {
    // Every window the game opens keeps to the screen.
    VensterPasser::installeer();
}

QtScherm::~QtScherm() = default;

void QtScherm::roep(const std::function<void()>& f) {
    ++depth_;
    f();
    --depth_;
    if (depth_ > 0) return;
    // Ticks that arrived while the call was running are delivered now, one at a time.
    while (!held_.empty()) {
        const Timer t = *held_.begin();
        held_.erase(held_.begin());
        ++depth_;
        if (tick_) tick_(t);
        --depth_;
    }
    if (sync_) sync_();
}

void QtScherm::tick(Timer t) {
    if (depth_ > 0) {
        held_.insert(t);
        return;
    }
    roep([&] {
        if (tick_) tick_(t);
    });
}

QTimer* QtScherm::timer(Timer t) {
    auto it = timers_.find(t);
    if (it != timers_.end()) return it->second;
    auto* q = new QTimer(this);
    q->setSingleShot(true);
    connect(q, &QTimer::timeout, this, [this, t] { tick(t); });
    timers_[t] = q;
    return q;
}

void QtScherm::startTimer(Timer t, int ms) {
    held_.erase(t);
    timer(t)->start(std::max(0, ms));
}

void QtScherm::stopTimer(Timer t) {
    held_.erase(t);
    timer(t)->stop();
}

Antwoord QtScherm::bericht(const QString& tekst, const QString& titel, Knoppen knoppen,
                           Icoon icoon) {
    QMessageBox box(parent_);
    box.setWindowTitle(titel.isEmpty() ? QCoreApplication::applicationName() : titel);
    box.setText(geldOngebroken(tekst, g_.inst.valuta));
    switch (icoon) {
        case Icoon::Informatie:
            box.setIcon(QMessageBox::Information);
            break;
        case Icoon::Waarschuwing:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icoon::Fout:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icoon::Vraag:
            box.setIcon(QMessageBox::Question);
            break;
        case Icoon::Geen:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    const Knopteksten teksten = knopteksten(g_);
    QPushButton* ja = nullptr;
    QPushButton* nee = nullptr;
    QPushButton* annuleer = nullptr;
    QPushButton* ok = nullptr;
    if (knoppen == Knoppen::Ok) {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    } else {
        ja = box.addButton(teksten.ja, QMessageBox::YesRole);
        nee = box.addButton(teksten.nee, QMessageBox::NoRole);
        box.setDefaultButton(ja);
        if (knoppen == Knoppen::JaNeeAnnuleer) {
            annuleer = box.addButton(teksten.annuleer, QMessageBox::RejectRole);
            box.setEscapeButton(annuleer);
        } else {
            box.setEscapeButton(nee);
        }
    }
    box.exec();
    const auto* clicked = box.clickedButton();
    if (knoppen == Knoppen::Ok) return Antwoord::Ok;
    if (clicked == ja) return Antwoord::Ja;
    if (clicked == annuleer) return Antwoord::Annuleer;
    if (clicked == nee) return Antwoord::Nee;
    return knoppen == Knoppen::JaNeeAnnuleer ? Antwoord::Annuleer : Antwoord::Nee;
}

void QtScherm::toon(VensterModel& model) {
    toonVenster(model, parent_);
    if (sync_) sync_();
}

void QtScherm::speelaf(const QString& bestand, int volume) {
    if (!geluid_) geluid_ = new Geluidspeler(this);
    // Where a sound comes from is looked up once per name: the lookup lists folders, and the
    // game plays sounds in bursts. A file put in the program folder later counts from the next
    // start, as a changed file does.
    if (bronMap_ != g_.prog.programmapad) {
        bronnen_.clear();
        bronMap_ = g_.prog.programmapad;
    }
    auto bron = bronnen_.constFind(bestand);
    if (bron == bronnen_.constEnd())
        bron = bronnen_.insert(bestand, geluidBron(g_.prog.programmapad, bestand));
    geluid_->speel(*bron, volume, bestand);
}

namespace {

// Qt's own dialogs (files, colours) in the game's language while one is open: Dutch from Qt's
// translations when the game speaks Dutch, Qt's English otherwise.
class QtVertaling {
  public:
    explicit QtVertaling(bool nederlands) {
        if (nederlands &&
            vertaler_.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            actief_ = QCoreApplication::installTranslator(&vertaler_);
    }
    ~QtVertaling() {
        if (actief_) QCoreApplication::removeTranslator(&vertaler_);
    }

  private:
    QTranslator vertaler_;
    bool actief_ = false;
};

}  // namespace

QString QtScherm::kiesBestand(bool bewaren, const QString& titel, const QString& filter) {
    const QtVertaling vertaling(tweetaligNederlands(g_.inst));
    QFileDialog dialoog(parent_, titel, beginMap(filter), filter);
    dialoog.setObjectName(QStringLiteral("bestandsdialoog"));
    // Qt's own dialog looks the same everywhere, and the game asks its own overwrite question.
    dialoog.setOption(QFileDialog::DontUseNativeDialog);
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    dialoog.setAcceptMode(bewaren ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialoog.setFileMode(bewaren ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Room for the size, type and date columns beside the names; a small screen still gets a
    // window that fits it, as every dialog does.
    dialoog.resize(dialoog.sizeHint().expandedTo(QSize(780, 460)));
    // The extra width goes to the last column, so the date is not cut short.
    for (auto* lijst : dialoog.findChildren<QTreeView*>())
        lijst->header()->setStretchLastSection(true);
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) return {};
    return dialoog.selectedFiles().constFirst();
}

void QtScherm::bestandGelukt(const QString& filter, const QString& pad) {
    const QString map = QFileInfo(pad).absolutePath();
    if (!isSysteemmap(map)) laatsteMap_[filter] = map;
}

QString QtScherm::beginMap(const QString& filter) const {
    const auto it = laatsteMap_.find(filter);
    if (it != laatsteMap_.end()) return it->second;
    // Saved games are the player's own documents; boards and language files belong with the
    // game's other files in its program folder.
    const QString map =
        filter == QLatin1String("*.mp")
            ? spelbestandenMap({g_.prog.programmapad, g_.prog.geinstalleerd, QString()})
            : g_.prog.programmapad;
    // A game started inside a system folder still never lists one: reading some of their
    // files blocks.
    return isSysteemmap(map) ? QDir::homePath() : map;
}

QString QtScherm::openBestand(const QString& titel, const QString& filter) {
    return kiesBestand(false, titel, filter);
}

QString QtScherm::bewaarBestand(const QString& titel, const QString& filter) {
    return kiesBestand(true, titel, filter);
}

std::optional<int32_t> QtScherm::kiesKleur(int32_t huidig) {
    const QColor start(huidig & 0xFF, (huidig >> 8) & 0xFF, (huidig >> 16) & 0xFF);
    const QtVertaling vertaling(tweetaligNederlands(g_.inst));
    const QColor c = QColorDialog::getColor(start, parent_);
    if (!c.isValid()) return std::nullopt;
    return int32_t(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void QtScherm::openAdres(const QString& adres) {
    QDesktopServices::openUrl(QUrl(adres));
}

void QtScherm::vernieuw() {
    if (sync_) sync_();
}
