// golf.hlp: a German topic for every help title the screens pass.
#include "game/results/results_areas.h"
#include "game/ui/help.h"
#include "game/ui/menu_areas.h"
#include "tools/discbuild/ui_pictures.h"

#include <cstdio>
#include <cstring>
#include <set>

// Topic texts in UTF-8 (converted to code page 437); paragraphs are separated by '\n', each
// is wrapped to lines of at most 44 characters; an empty paragraph is an empty line.
struct HelpTopic {
    const char* title; // UTF-8
    const char* text;
};

static const HelpTopic Topics[] = {
    {"ORVALLE",
     "Willkommen im Hauptmenü.\n\n"
     "Team-Wettbewerb: der internationale Cup. Sechzehn Begegnungen, je zwei Länder mit zwei "
     "Golfern. Vier Runden werden gespielt.\n\n"
     "Weitere Turniere: Zählspiel, Lochspiel, Stableford, Skins, das Turnier über mehrere "
     "Runden, ein Schläger und Putter sowie die Paarformen Vierball, Vierer und Greensome.\n\n"
     "Training: ein Loch spielen, Annäherung üben, Chippen aus festen Entfernungen und die "
     "Driving Range.\n\n"
     "Schnelle Runde: sofort eine Übungsrunde über achtzehn Löcher, ohne Aufstellung.\n\n"
     "Gespeichertes Spiel laden: ein Spiel dort fortsetzen, wo es gesichert wurde.\n\n"
     "Ende: das Spiel verlassen.\n\n"
     "So beginnt eine Runde: wählen Sie einen Wettbewerb, nehmen Sie in der Aufstellung die "
     "Golfer auf und klicken Sie auf Start. Nach der Vorstellung des Lochs stehen Sie am "
     "Abschlag.\n\n"
     "Auf jedem Bildschirm öffnet Hilfe eine Seite wie diese. Mit der rechten Maustaste, "
     "Enter oder Esc kehren Sie zurück, die Pfeiltaste nach unten blättert weiter."},
    {"SPIELERWAHL",
     "Hier verwalten Sie die menschlichen Spieler.\n\n"
     "Neuer Spieler: einen von zehn Plätzen mit Namen, Handicap, Geschlecht, Schlaghand und "
     "Schlägern belegen.\n\n"
     "Spieler ändern: Handicap und Schläger eines Spielers anpassen.\n\n"
     "Spieler löschen: einen Spieler entfernen.\n\n"
     "Statistik: Runden, Drives und Fairways eines Spielers ansehen."},
    {"WARNUNG~~~",
     "Warnung!\n\nEs gibt noch keinen Spieler. Legen Sie zuerst mit Neuer Spieler einen "
     "Spieler an, erst dann können Spieler geändert, gelöscht oder ihre Statistik angesehen "
     "werden."},
    {"WARNUNG~~",
     "Warnung!\n\nAlle zehn Plätze für Spieler sind belegt. Löschen Sie zuerst einen Spieler, "
     "bevor Sie einen neuen anlegen."},
    {"DAS MENÜ NEUER SPIELER",
     "Einen neuen Spieler anlegen.\n\n"
     "Name: tippen Sie den Namen, höchstens zehn Buchstaben, und schließen Sie mit Enter ab. "
     "Ein Klick auf das Namensfeld beginnt die Eingabe neu.\n\n"
     "Handicap: klicken Sie auf das Feld und geben Sie eine Zahl ein. Männer spielen bis "
     "Handicap 28, Frauen bis 36. Ein Spieler mit Handicap über 0 schlägt vom vorderen "
     "Abschlag ab und bekommt Hilfe beim Schlag.\n\n"
     "Mann, Frau, Rechts, Links: Geschlecht und Schlaghand wählen. Frauen spielen vom "
     "Damenabschlag.\n\n"
     "Schläger: jeder Knopf nimmt einen Schläger in die Tasche oder nimmt ihn heraus. "
     "Erlaubt sind zwei bis vierzehn Schläger mit dem Putter, das Feld zeigt die Anzahl ohne "
     "Putter.\n\n"
     "OK sichert den Spieler. Zurück verlässt die Seite, der Spieler bleibt bis zum nächsten "
     "Sichern nur im Speicher."},
    {"DAS MENÜ SPIELER ÜBERPRÜFEN",
     "Einen Spieler ändern.\n\n"
     "Wählen Sie links einen Spieler aus der Liste, mit den Pfeilen blättern Sie.\n\n"
     "Name, Geschlecht und Hand werden angezeigt und lassen sich hier nicht ändern.\n\n"
     "Handicap und Schläger ändern Sie wie beim neuen Spieler. Sichern schreibt die "
     "Änderungen in die Spielerdatei."},
    {"DAS MENÜ SPIELER LÖSCHEN",
     "Einen Spieler löschen.\n\n"
     "Klicken Sie auf einen Namen der Liste und dann auf Löschen. Der Spieler und seine "
     "Statistik werden sofort aus der Spielerdatei entfernt. Mit den Pfeilen blättern Sie "
     "durch die Liste."},
    {"DAS STATUS DES SPIELERS EINSEHEN MENU",
     "Die Statistik eines Spielers.\n\n"
     "Wählen Sie links einen Spieler. Rechts sehen Sie den Schnitt seiner Runden, seinen "
     "längsten und seinen mittleren Drive, die getroffenen Fairways und den Schnitt auf den "
     "Par-3-, Par-4- und Par-5-Löchern.\n\n"
     "Felder ohne gespielte Runden bleiben leer."},
    {"OPTIONEN ÄNDERN",
     "Optionen.\n\n"
     "Länder: die Länder und Flaggen der Begegnungen im Team-Wettbewerb wählen.\n\n"
     "Spielbedingungen: Wind und Boden einstellen.\n\n"
     "Spieler: zur Spielerverwaltung."},
    {"DAS MENÜ SPIELBEDINGUNGEN EINSTELLEN",
     "Spielbedingungen.\n\n"
     "Wind: Norm stellt normalen Wind ein, Null schaltet ihn ab, plus und minus ändern ihn in "
     "Schritten. Die Zahl zeigt die Stärke, die Marke auf der Leiste ebenso.\n\n"
     "Boden: weicher Boden lässt den Ball kaum rollen, harter Boden lässt ihn weit laufen. "
     "Halten Sie plus oder minus gedrückt, um schnell zu verstellen."},
    {"DAS MENÜ SONSTIGE TOURNIERE",
     "Weitere Turniere.\n\n"
     "Einzel: Zählspiel, Stableford, Turnier über mehrere Runden, Lochspiel und Skins.\n\n"
     "Paare: Vierball, Vierer und Greensome, jeweils als Zählspiel, Lochspiel oder "
     "Stableford.\n\n"
     "Ein Schläger: jeder spielt mit einem Schläger und dem Putter.\n\n"
     "Nach der Wahl stellen Sie das Feld der Teilnehmer auf."},
    {"DAS ÜBUNGSMENÜ",
     "Training.\n\n"
     "Loch spielen: wählen Sie eines der achtzehn Löcher und spielen Sie es vom Abschlag.\n\n"
     "Annäherung: der Ball liegt vor dem Grün des gewählten Lochs.\n\n"
     "Chippen: der Ball liegt 50 bis 175 Fuß vor der Fahne eines zufälligen Lochs, Zufall "
     "wählt auch die Entfernung.\n\n"
     "Driving Range: schlagen Sie so weit Sie können, der beste Drive wird angezeigt."},
    {"DAS TEAMWAHL-MENÜ",
     "Der Team-Wettbewerb.\n\n"
     "Sechzehn Begegnungen von je zwei Ländern mit zwei Golfern werden angezeigt, mit den "
     "Pfeilen neben der Nummer wechseln Sie die Begegnung.\n\n"
     "Einen Golfer ersetzen: klicken Sie in der Begegnung auf seinen Namen und dann links auf "
     "einen Spieler oder rechts auf einen Computergolfer, der noch keinen Platz hat. Er "
     "übernimmt das Land des Ersetzten.\n\n"
     "Die Felder neben den Namen bestimmen, ob die Schläge eines Computergolfers auf dem Platz "
     "gezeigt oder nur berechnet werden.\n\n"
     "Start beginnt den Wettbewerb über vier Runden."},
    {"DIE EINSTELLUNG DES LÄNDERMENÜS",
     "Länder wählen.\n\n"
     "Klicken Sie unten auf die Flagge einer Seite, dann oben auf eine freie Flagge. Markierte "
     "Flaggen sind schon vergeben. Mit den Pfeilen oder dem Schieber blättern Sie durch die "
     "Länder, mit den Pfeilen neben der Nummer durch die Begegnungen."},
    {"DAS MEDAILLEN-TOURNIER",
     "Zählspiel.\n\n"
     "Jeder Schlag zählt, wer nach Abzug des Handicaps die wenigsten Schläge braucht, "
     "gewinnt.\n\n"
     "Klicken Sie rechts auf Golfer, um sie aufzunehmen, links auf einen Teilnehmer und "
     "Entfernen, um ihn zu streichen. Das Feld neben einem Computergolfer zeigt, ob seine "
     "Schläge gezeigt werden. Start mit einem bis zehn Golfern.\n\n"
     "Start beginnt die Runde: nach der Vorstellung des ersten Lochs steht der erste Golfer "
     "am Abschlag. Auf dem Platz öffnet F1 die Hilfe zum Schlag."},
    {"MATCHSPIEL",
     "Lochspiel.\n\nWer ein Loch mit den wenigsten Schlägen beendet, gewinnt es, teilen sich "
     "mehrere das beste Ergebnis, bekommt jeder einen halben Punkt. Mindestens zwei Golfer."},
    {"DAS STABLEFORD-TOURNIER",
     "Stableford.\n\nPunkte je Loch nach Abzug von sieben Achteln des Handicaps: "
     "zwei über Par null Punkte, eins über Par einen, Par zwei, Birdie drei, Eagle vier. Die "
     "meisten Punkte gewinnen."},
    {"SKINS",
     "Skins.\n\nJedes Loch ist Geld wert. Der Golfer mit dem alleinigen besten Ergebnis "
     "gewinnt den Topf, bei Gleichstand wandert das Geld zum nächsten Loch. Mindestens zwei "
     "Golfer."},
    {"TOURNIER",
     "Das Turnier.\n\nZählspiel ohne Handicap über 18, 36 oder 72 Löcher, die Länge stellen "
     "Sie mit plus und minus neben Loch ein."},
    {"EIN SCHLÄGER + PUTTER",
     "Ein Schläger und Putter.\n\nJeder Golfer spielt das Loch mit einem Schläger und dem "
     "Putter. Ein Klick auf das Schlägerfeld neben einem Spieler wählt den nächsten "
     "Schläger, Computergolfer spielen das Eisen 7."},
    {"GREENSOME MEDAILLE",
     "Greensome Zählspiel.\n\nBeide Partner schlagen ab, das Paar wählt den besseren Ball und "
     "spielt ihn abwechselnd zu Ende. Nehmen Sie Golfer paarweise auf: zwei, vier, sechs, acht "
     "oder zehn."},
    {"GREENSOME MATCHSPIEL",
     "Greensome Lochspiel.\n\nWie Greensome Zählspiel, aber jedes Loch wird einzeln gewonnen. "
     "Golfer paarweise aufnehmen."},
    {"GREENSOME STABLEFORD",
     "Greensome Stableford.\n\nWie Greensome, gezählt werden Stableford-Punkte des Paares."},
    {"VIERBALL-MEDAILLE",
     "Vierball Zählspiel.\n\nJeder spielt seinen eigenen Ball, für das Paar zählt das bessere "
     "Ergebnis des Lochs. Golfer paarweise aufnehmen."},
    {"VIERBALL-MATCHSPIEL",
     "Vierball oder Vierer im Lochspiel.\n\nDas Paar mit dem besten Ergebnis gewinnt das Loch. "
     "Beim Vierer spielen die Partner einen Ball abwechselnd."},
    {"VIERBALL-STABLEFORD",
     "Vierball Stableford.\n\nDas bessere Ergebnis der Partner bringt dem Paar "
     "Stableford-Punkte."},
    {"VIERER-STABLEFORD",
     "Vierer.\n\nDie Partner spielen einen Ball und schlagen abwechselnd. Gezählt werden "
     "Schläge oder Stableford-Punkte des Paares."},
    {"TOURNIER - PERSON",
     "Die Rangliste.\n\nPlatz, Name, Runde, gespieltes Loch und Ergebnis jedes Golfers. Weiter "
     "spielt das nächste Loch, Stopp unterbricht das Spiel, Sie können es dann sichern.\n\n"
     "Im Team-Wettbewerb blättern die Pfeile durch alle Golfer, Länder zeigt die Wertung der "
     "Länder."},
    {"TOURNIER - TEAM",
     "Die Rangliste der Paare.\n\nJede Zeile ist ein Paar. Weiter spielt das nächste Loch, "
     "Stopp unterbricht das Spiel."},
    {"ZUR FORTSETZUNG EINES GESPEICHERTEN SPIELE",
     "Spielstände.\n\nZehn Plätze stehen bereit, Platz zehn sichert das Spiel von selbst zu "
     "Beginn jedes Lochs. Klicken Sie auf eine Nummer, dann auf Sichern oder Laden. Ein "
     "gesichertes Spiel geht am Beginn des Lochs weiter, an dem es gesichert wurde."},
    {ShotHelpTitle,
     "Auf dem Platz.\n\n"
     "Zielen: ziehen Sie das Kreuz mit gedrückter Taste dorthin, wo der Ball hin soll. Oben "
     "stehen Entfernung, Höhe und Boden, FLAG zeigt die Fahne.\n\n"
     "Schlagen: klicken Sie auf den Golfer, es öffnet sich der Schwungmesser. Ein Klick auf "
     "SCHLAG startet den Schwung. Der erste Klick hält die Kraft an, die Marke steigt dabei. "
     "Der zweite Klick, auf dem Weg zurück, bestimmt die Richtung: im grünen Feld fliegt der "
     "Ball gerade, zu früh oder zu spät zieht er zur Seite. Plus und minus ändern die Kraft "
     "in Schritten von fünf Prozent.\n\n"
     "Putten: mit dem Putter öffnet der Klick auf den Golfer den Puttmesser. Stellen Sie mit "
     "plus und minus die Skala nach der Entfernung ein, klicken Sie auf PUTT und halten Sie "
     "den Balken mit einem Klick an, je höher, desto stärker.\n\n"
     "Die Symbole: Karte des Lochs mit Blick auf jeden Punkt, Ende zur Pause, Schläger mit "
     "Kraft, Schwungart, Spin und Stand, Bodensonde, Fahne, Information und Optionen.\n\n"
     "Die rechte Taste schließt eine Tafel, zieht ein Symbol an einen anderen Platz und "
     "blendet auf dem Golfer die Symbole aus und ein.\n\n"
     "Halten Sie H, A und L zugleich, spielt der Computer den Schlag für Sie."},
    {"KEINE GESPEICHERTEN SPIELE",
     "Keine gespeicherten Spiele.\n\nEs gibt noch keinen Spielstand. Ein Spiel wird zu Beginn "
     "jedes Lochs von selbst gesichert, nach einem Loch können Sie es mit Stopp auch selbst "
     "sichern."},
};

std::string utf8ToCp437(const char* s) {
    std::string out;
    for (const unsigned char* p = (const unsigned char*)s; *p; p++) {
        if (*p < 0x80) {
            out += char(*p);
            continue;
        }
        unsigned cp = ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        p++;
        switch (cp) {
        case 0xE4:
            out += '\x84';
            break;
        case 0xF6:
            out += '\x94';
            break;
        case 0xFC:
            out += '\x81';
            break;
        case 0xC4:
            out += '\x8e';
            break;
        case 0xD6:
            out += '\x99';
            break;
        case 0xDC:
            out += '\x9a';
            break;
        case 0xDF:
            out += '\xe1';
            break;
        case 0xE9:
            out += '\x82';
            break;
        default:
            out += '?';
            break;
        }
    }
    return out;
}

static std::vector<std::string> wrap(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start), line;
        if (para.empty()) lines.push_back("");
        size_t i = 0;
        while (i < para.size()) {
            size_t j = para.find(' ', i);
            if (j == std::string::npos) j = para.size();
            std::string word = para.substr(i, j - i);
            if (!line.empty() && line.size() + 1 + word.size() > 44)
                lines.push_back(line), line.clear();
            line += (line.empty() ? "" : " ") + word;
            i = j + 1;
        }
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Every title the game passes to the help screen.
std::vector<std::string> helpTitles() {
    std::set<std::string> seen;
    std::vector<std::string> titles;
    auto add = [&](const char* t) {
        if (t && seen.insert(t).second) titles.push_back(t);
    };
    for (int i = 0; i < MenuScreenCount; i++) add(MenuScreens[i]->helpTitle);
    for (int i = 0; i < ResultsMenuScreenCount; i++) add(ResultsMenuScreens[i]->helpTitle);
    add("WARNUNG~~~");
    add("WARNUNG~~");
    add("KEINE GESPEICHERTEN SPIELE");
    add(ShotHelpTitle);
    return titles;
}

void addHelpFile(UiFiles& out) {
    std::string file;
    for (const std::string& title : helpTitles()) {
        const HelpTopic* topic = nullptr;
        for (const HelpTopic& t : Topics)
            if (utf8ToCp437(t.title) == title) topic = &t;
        if (!topic) {
            std::fprintf(stderr, "discbuild: no help text for \"%s\"\n", title.c_str());
            continue;
        }
        file += "@" + title + "\r\n";
        std::vector<std::string> lines = wrap(utf8ToCp437(topic->text));
        if (lines.size() > 69) lines.resize(69);
        for (const std::string& l : lines) file += l + "\r\n";
        file += "!\r\n";
    }
    out.push_back(bytesFile("\\golf\\data\\menus\\golf.hlp", {file.begin(), file.end()}));
}
