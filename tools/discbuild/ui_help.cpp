// golf.hlp: a topic for every help title the screens pass, in the edition being built.
#include "game/base/config.h"
#include "game/base/texts.h"
#include "game/results/results_areas.h"
#include "game/ui/menu_areas.h"
#include "tools/discbuild/ui_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

// Topic texts in UTF-8 (converted to code page 437); paragraphs are separated by '\n', each
// is wrapped to lines of at most 44 characters; an empty paragraph is an empty line.
struct HelpTopic {
    // This id is the key: addHelpFile compares it with the ids from helpTitleIds, and gameText
    // turns it into the heading. The title is therefore not repeated in the topic text below.
    TextId title;                     // the topic's first line, in each edition
    // Indexed by Language, so the order of the strings in a row must follow the language values,
    // German first. A row given too few strings would hold a null pointer, which utf8ToCp437 would
    // dereference.
    const char* text[LANGUAGE_COUNT]; // UTF-8, German and English
};

// The order of rows has no effect on golf.hlp: topics are written in the order of helpTitleIds,
// and a row whose id is not in that list is not written at all. Neighbouring literals join without
// a space, so each piece must carry its own blank at the break. "\n\n" ends a paragraph and adds
// an empty line. Use plain ASCII and the letters utf8ToCp437 knows, and keep each text within 69
// wrapped lines, because addHelpFile cuts the rest.
static const HelpTopic Topics[] = {
    {HELP_ORVALLE,
     {"Willkommen im Hauptmenü.\n\n"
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
      "Enter oder Esc kehren Sie zurück, die Pfeiltaste nach unten blättert weiter.",
      "Welcome to the main menu.\n\nTeam Cup: the international cup. Sixteen matches, each "
      "of two countries with two golfers. Four rounds are played.\n\nMore Events: medal, "
      "match play, Stableford, skins, the tournament over several rounds, one club and "
      "putter, and the pair forms four-ball, foursomes and greensome.\n\nPractice: play a "
      "hole, practise the approach, chip from set distances, or use the driving "
      "range.\n\nQuick Round: a practice round of eighteen holes at once, without a "
      "line-up.\n\nLoad a Saved Game: go on with a game where it was saved.\n\nEnd: leave "
      "the game.\n\nHow a round starts: choose an event, take the golfers into the line-up "
      "and click Start. After the hole's introduction you stand on the tee.\n\nOn every "
      "screen Help opens a page like this one. The right mouse "
      "button, Enter or Esc take you back, the down arrow key turns the page."}},
    {HELP_CHOOSING_PLAYERS,
     {"Hier verwalten Sie die menschlichen Spieler.\n\n"
      "Neuer Spieler: einen von zehn Plätzen mit Namen, Handicap, Geschlecht, Schlaghand und "
      "Schlägern belegen.\n\n"
      "Spieler ändern: Handicap und Schläger eines Spielers anpassen.\n\n"
      "Spieler löschen: einen Spieler entfernen.\n\n"
      "Statistik: Runden, Drives und Fairways eines Spielers ansehen.",
      "Here you look after the human players.\n\nNew Player: fill one of ten places with a "
      "name, handicap, sex, hand and clubs.\n\nEdit Player: change a player's handicap and "
      "clubs.\n\nDelete Player: remove a player.\n\nStatistics: see a player's rounds, "
      "drives and fairways."}},
    {HELP_WARNING_NO_PLAYER,
     {"Warnung!\n\nEs gibt noch keinen Spieler. Legen Sie zuerst mit Neuer Spieler einen "
      "Spieler an, erst dann können Spieler geändert, gelöscht oder ihre Statistik angesehen "
      "werden.",
      "Warning!\n\nThere is no player yet. Make one with New Player first, only then can "
      "players be edited, deleted or their statistics seen."}},
    {HELP_WARNING_ROSTER_FULL,
     {"Warnung!\n\nAlle zehn Plätze für Spieler sind belegt. Löschen Sie zuerst einen Spieler, "
      "bevor Sie einen neuen anlegen.",
      "Warning!\n\nAll ten places for players are taken. Delete a player before you make a "
      "new one."}},
    {HELP_THE_NEW_PLAYER_MENU,
     {"Einen neuen Spieler anlegen.\n\n"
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
      "Sichern nur im Speicher.",
      "Making a new player.\n\nName: type the name, ten letters at most, and finish with "
      "Enter. A click on the name field starts the typing again.\n\nHandicap: click the "
      "field and type a number. Men play up to handicap 28, women up to 36. A player with "
      "a handicap above 0 drives from the forward tee and gets help with the "
      "swing.\n\nMale, Female, Right, Left: choose sex and hand. Women drive from the "
      "ladies' tee.\n\nClubs: each button puts a club into the bag or takes it out. Two to "
      "fourteen clubs with the putter are allowed, the field shows how many without the "
      "putter.\n\nOK keeps the player. Back leaves the page, the player stays in memory "
      "only until the next save."}},
    {HELP_THE_EDIT_PLAYER_MENU,
     {"Einen Spieler ändern.\n\n"
      "Wählen Sie links einen Spieler aus der Liste, mit den Pfeilen blättern Sie.\n\n"
      "Name, Geschlecht und Hand werden angezeigt und lassen sich hier nicht ändern.\n\n"
      "Handicap und Schläger ändern Sie wie beim neuen Spieler. Sichern schreibt die "
      "Änderungen in die Spielerdatei.",
      "Editing a player.\n\nChoose a player from the list on the left, the arrows scroll "
      "it.\n\nName, sex and hand are shown and cannot be changed here.\n\nChange handicap "
      "and clubs as for a new player. Save writes the changes to the players file."}},
    {HELP_THE_DELETE_PLAYER_MENU,
     {"Einen Spieler löschen.\n\n"
      "Klicken Sie auf einen Namen der Liste und dann auf Löschen. Der Spieler und seine "
      "Statistik werden sofort aus der Spielerdatei entfernt. Mit den Pfeilen blättern Sie "
      "durch die Liste.",
      "Deleting a player.\n\nClick a name in the list, then Delete. The player and his "
      "statistics leave the players file at once. The arrows scroll the list."}},
    {HELP_THE_PLAYER_STATISTICS_MENU,
     {"Die Statistik eines Spielers.\n\n"
      "Wählen Sie links einen Spieler. Rechts sehen Sie den Schnitt seiner Runden, seinen "
      "längsten und seinen mittleren Drive, die getroffenen Fairways und den Schnitt auf den "
      "Par-3-, Par-4- und Par-5-Löchern.\n\n"
      "Felder ohne gespielte Runden bleiben leer.",
      "A player's statistics.\n\nChoose a player on the left. On the right you see his "
      "average round, his longest and his average drive, the fairways he hit and his "
      "average on the par 3, par 4 and par 5 holes.\n\nFields without rounds played stay "
      "empty."}},
    {HELP_CHANGING_THE_OPTIONS,
     {"Optionen.\n\n"
      "Länder: die Länder und Flaggen der Begegnungen im Team-Wettbewerb wählen.\n\n"
      "Spielbedingungen: Wind und Boden einstellen.\n\n"
      "Spieler: zur Spielerverwaltung.\n\n"
      "Sprache: das Spiel auf Deutsch oder auf Englisch, die Wahl bleibt erhalten.",
      "Options.\n\nCountries: choose the countries and flags of the team cup's "
      "matches.\n\nPlaying Conditions: set the wind and the ground.\n\nPlayers: to the "
      "players' menu.\n\nLanguage: the game in German or in English, the choice is kept."}},
    {HELP_SETTING_THE_PLAYING_CONDITIONS,
     {"Spielbedingungen.\n\n"
      "Wind: Norm stellt normalen Wind ein, Null schaltet ihn ab, plus und minus ändern ihn in "
      "Schritten. Die Zahl zeigt die Stärke, die Marke auf der Leiste ebenso.\n\n"
      "Boden: weicher Boden lässt den Ball kaum rollen, harter Boden lässt ihn weit laufen. "
      "Halten Sie plus oder minus gedrückt, um schnell zu verstellen.",
      "Playing conditions.\n\nWind: Norm sets the usual wind, None turns it off, plus and "
      "minus change it in steps. The number shows its strength, and so does the mark on "
      "the bar.\n\nGround: on soft ground the ball hardly rolls, on firm ground it runs "
      "far. Hold plus or minus down to change it quickly."}},
    {HELP_THE_MORE_EVENTS_MENU,
     {"Weitere Turniere.\n\n"
      "Einzel: Zählspiel, Stableford, Turnier über mehrere Runden, Lochspiel und Skins.\n\n"
      "Paare: Vierball, Vierer und Greensome, jeweils als Zählspiel, Lochspiel oder "
      "Stableford.\n\n"
      "Ein Schläger: jeder spielt mit einem Schläger und dem Putter.\n\n"
      "Nach der Wahl stellen Sie das Feld der Teilnehmer auf.",
      "More events.\n\nSingles: medal, Stableford, the tournament over several rounds, "
      "match play and skins.\n\nPairs: four-ball, foursomes and greensome, each as medal, "
      "match play or Stableford.\n\nOne club: everyone plays with one club and the "
      "putter.\n\nAfter the choice you set up the field of entrants."}},
    {HELP_THE_PRACTICE_MENU,
     {"Training.\n\n"
      "Loch spielen: wählen Sie eines der achtzehn Löcher und spielen Sie es vom Abschlag.\n\n"
      "Annäherung: der Ball liegt vor dem Grün des gewählten Lochs.\n\n"
      "Chippen: der Ball liegt 50 bis 175 Fuß vor der Fahne eines zufälligen Lochs, Zufall "
      "wählt auch die Entfernung.\n\n"
      "Driving Range: schlagen Sie so weit Sie können, der beste Drive wird angezeigt.",
      "Practice.\n\nPlay a hole: choose one of the eighteen holes and play it from the "
      "tee.\n\nApproach: the ball lies short of the green of the chosen hole.\n\nChipping: "
      "the ball lies 50 to 175 feet from the flag of a random hole, Random chooses the "
      "distance too.\n\nDriving Range: hit as far as you can, the best drive is shown."}},
    {HELP_THE_TEAM_CHOICE_MENU,
     {"Der Team-Wettbewerb.\n\n"
      "Sechzehn Begegnungen von je zwei Ländern mit zwei Golfern werden angezeigt, mit den "
      "Pfeilen neben der Nummer wechseln Sie die Begegnung.\n\n"
      "Einen Golfer ersetzen: klicken Sie in der Begegnung auf seinen Namen und dann links auf "
      "einen Spieler oder rechts auf einen Computergolfer, der noch keinen Platz hat. Er "
      "übernimmt das Land des Ersetzten.\n\n"
      "Die Felder neben den Namen bestimmen, ob die Schläge eines Computergolfers auf dem Platz "
      "gezeigt oder nur berechnet werden.\n\n"
      "Start beginnt den Wettbewerb über vier Runden.",
      "The team cup.\n\nSixteen matches, each of two countries with two golfers, are "
      "shown, the arrows beside the number change the match.\n\nReplacing a golfer: click "
      "his name in the match, then a player on the left or a computer golfer on the right "
      "who has no place yet. He takes over the country of the one he replaces.\n\nThe "
      "fields beside the names say whether a computer golfer's strokes are shown on the "
      "course or only worked out.\n\nStart begins the cup over four rounds."}},
    {HELP_CHOOSING_THE_COUNTRIES,
     {"Länder wählen.\n\n"
      "Klicken Sie unten auf die Flagge einer Seite, dann oben auf eine freie Flagge. Markierte "
      "Flaggen sind schon vergeben. Mit den Pfeilen oder dem Schieber blättern Sie durch die "
      "Länder, mit den Pfeilen neben der Nummer durch die Begegnungen.",
      "Choosing countries.\n\nClick the flag of a side below, then a free flag above. "
      "Marked flags are taken already. The arrows or the slider scroll through the "
      "countries, the arrows beside the number through the matches."}},
    {HELP_THE_MEDAL_EVENT,
     {"Zählspiel.\n\n"
      "Jeder Schlag zählt, wer nach Abzug des Handicaps die wenigsten Schläge braucht, "
      "gewinnt.\n\n"
      "Klicken Sie rechts auf Golfer, um sie aufzunehmen, links auf einen Teilnehmer und "
      "Entfernen, um ihn zu streichen. Das Feld neben einem Computergolfer zeigt, ob seine "
      "Schläge gezeigt werden. Start mit einem bis zehn Golfern.\n\n"
      "Start beginnt die Runde: nach der Vorstellung des ersten Lochs steht der erste Golfer "
      "am Abschlag. Auf dem Platz öffnet F1 die Hilfe zum Schlag.",
      "Medal.\n\nEvery stroke counts, whoever needs the fewest strokes after his handicap "
      "wins.\n\nClick golfers on the right to take them in, an entrant on the left and "
      "Remove to take him out. The field beside a computer golfer shows whether his "
      "strokes are shown. Start with one to ten golfers.\n\nStart begins the round: after "
      "the first hole's introduction the first golfer stands on the tee. On the course F1 "
      "opens the help on the stroke."}},
    {HELP_MATCH_PLAY,
     {"Lochspiel.\n\nWer ein Loch mit den wenigsten Schlägen beendet, gewinnt es, teilen sich "
      "mehrere das beste Ergebnis, bekommt jeder einen halben Punkt. Mindestens zwei Golfer.",
      "Match play.\n\nWhoever finishes a hole in the fewest strokes wins it, when several "
      "share the best score, each gets half a point. Two golfers at least."}},
    {HELP_THE_STABLEFORD_EVENT,
     {"Stableford.\n\nPunkte je Loch nach Abzug von sieben Achteln des Handicaps: "
      "zwei über Par null Punkte, eins über Par einen, Par zwei, Birdie drei, Eagle vier. Die "
      "meisten Punkte gewinnen.",
      "Stableford.\n\nPoints for each hole after seven eighths of the handicap: two over "
      "par no points, one over par one, par two, birdie three, eagle four. The most points "
      "win."}},
    {HELP_SKINS,
     {"Skins.\n\nJedes Loch ist Geld wert. Der Golfer mit dem alleinigen besten Ergebnis "
      "gewinnt den Topf, bei Gleichstand wandert das Geld zum nächsten Loch. Mindestens zwei "
      "Golfer.",
      "Skins.\n\nEvery hole is worth money. The golfer with the best score on his own wins "
      "the pot, on a tie the money goes on to the next hole. Two golfers at least."}},
    {HELP_TOURNAMENT,
     {"Das Turnier.\n\nZählspiel ohne Handicap über 18, 36 oder 72 Löcher, die Länge stellen "
      "Sie mit plus und minus neben Loch ein.",
      "The tournament.\n\nMedal without handicap over 18, 36 or 72 holes, set the length "
      "with plus and minus beside Hole."}},
    {HELP_ONE_CLUB_PLUS_PUTTER,
     {"Ein Schläger und Putter.\n\nJeder Golfer spielt das Loch mit einem Schläger und dem "
      "Putter. Ein Klick auf das Schlägerfeld neben einem Spieler wählt den nächsten "
      "Schläger, Computergolfer spielen das Eisen 7.",
      "One club and putter.\n\nEvery golfer plays the hole with one club and the putter. A "
      "click on the club field beside a player chooses the next club, computer golfers "
      "play the 7 iron."}},
    {HELP_GREENSOME_MEDAL,
     {"Greensome Zählspiel.\n\nBeide Partner schlagen ab, das Paar wählt den besseren Ball und "
      "spielt ihn abwechselnd zu Ende. Nehmen Sie Golfer paarweise auf: zwei, vier, sechs, acht "
      "oder zehn.",
      "Greensome medal.\n\nBoth partners drive, the pair chooses the better ball and plays "
      "it out in turns. Take golfers in by pairs: two, four, six, eight or ten."}},
    {HELP_GREENSOME_MATCH_PLAY,
     {"Greensome Lochspiel.\n\nWie Greensome Zählspiel, aber jedes Loch wird einzeln gewonnen. "
      "Golfer paarweise aufnehmen.",
      "Greensome match play.\n\nAs greensome medal, but each hole is won on its own. Take "
      "golfers in by pairs."}},
    {HELP_GREENSOME_STABLEFORD,
     {"Greensome Stableford.\n\nWie Greensome, gezählt werden Stableford-Punkte des Paares.",
      "Greensome Stableford.\n\nAs greensome, the pair's Stableford points count."}},
    {HELP_FOUR_BALL_MEDAL,
     {"Vierball Zählspiel.\n\nJeder spielt seinen eigenen Ball, für das Paar zählt das bessere "
      "Ergebnis des Lochs. Golfer paarweise aufnehmen.",
      "Four-ball medal.\n\nEveryone plays his own ball, the better score of the hole "
      "counts for the pair. Take golfers in by pairs."}},
    {HELP_FOUR_BALL_MATCH_PLAY,
     {"Vierball oder Vierer im Lochspiel.\n\nDas Paar mit dem besten Ergebnis gewinnt das Loch. "
      "Beim Vierer spielen die Partner einen Ball abwechselnd.",
      "Four-ball or foursomes in match play.\n\nThe pair with the best score wins the "
      "hole. In foursomes the partners play one ball in turns."}},
    {HELP_FOUR_BALL_STABLEFORD,
     {"Vierball Stableford.\n\nDas bessere Ergebnis der Partner bringt dem Paar "
      "Stableford-Punkte.",
      "Four-ball Stableford.\n\nThe better score of the partners earns the pair Stableford "
      "points."}},
    {HELP_FOURSOMES_STABLEFORD,
     {"Vierer.\n\nDie Partner spielen einen Ball und schlagen abwechselnd. Gezählt werden "
      "Schläge oder Stableford-Punkte des Paares.",
      "Foursomes.\n\nThe partners play one ball and strike in turns. The pair's strokes or "
      "Stableford points count."}},
    {HELP_STANDINGS_GOLFERS,
     {"Die Rangliste.\n\nPlatz, Name, Runde, gespieltes Loch und Ergebnis jedes Golfers. Weiter "
      "spielt das nächste Loch, Stopp unterbricht das Spiel, Sie können es dann sichern.\n\n"
      "Im Team-Wettbewerb blättern die Pfeile durch alle Golfer, Länder zeigt die Wertung der "
      "Länder.",
      "The leaderboard.\n\nPosition, name, round, hole played and score of every golfer. "
      "Go On plays the next hole, Stop breaks off the game, you can then save it.\n\nIn "
      "the team cup the arrows scroll through all golfers, Countries shows the table of "
      "the countries."}},
    {HELP_STANDINGS_PAIRS,
     {"Die Rangliste der Paare.\n\nJede Zeile ist ein Paar. Weiter spielt das nächste Loch, "
      "Stopp unterbricht das Spiel.",
      "The leaderboard of the pairs.\n\nEvery row is a pair. Go On plays the next hole, "
      "Stop breaks off the game."}},
    {HELP_SAVED_GAMES,
     {"Spielstände.\n\nZehn Plätze stehen bereit, Platz zehn sichert das Spiel von selbst zu "
      "Beginn jedes Lochs. Klicken Sie auf eine Nummer, dann auf Sichern oder Laden. Ein "
      "gesichertes Spiel geht am Beginn des Lochs weiter, an dem es gesichert wurde.",
      "Saved games.\n\nTen places are ready, place ten saves the game by itself at the "
      "start of every hole. Click a number, then Save or Load. A saved game goes on at the "
      "start of the hole where it was saved."}},
    {HELP_NO_SAVED_GAMES,
     {"Keine gespeicherten Spiele.\n\nEs gibt noch keinen Spielstand. Ein Spiel wird zu Beginn "
      "jedes Lochs von selbst gesichert, nach einem Loch können Sie es mit Stopp auch selbst "
      "sichern.",
      "No saved games.\n\nThere is no saved game yet. A game is saved by itself at the "
      "start of every hole, after a hole you can also save it yourself with Stop."}},
    {HELP_ON_THE_COURSE,
     {"Auf dem Platz.\n\n"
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
      "Halten Sie H, A und L zugleich, spielt der Computer den Schlag für Sie.",
      "On the course.\n\n"
      "Aiming: drag the cross with the button held to where the ball should go. At the top "
      "you read distance, height and ground, FLAG shows the flag.\n\n"
      "Hitting: click the golfer and the swing meter opens. A click on SWING starts the "
      "swing. The first click stops the power while the mark climbs. The second click, on "
      "the way back, sets the direction: in the green band the ball flies straight, too "
      "early or too late it turns aside. Plus and minus change the power in steps of five "
      "per cent.\n\n"
      "Putting: with the putter a click on the golfer opens the putting meter. Set the scale "
      "to the distance with plus and minus, click PUTT and stop the bar with a click, the "
      "higher the harder.\n\n"
      "The icons: the hole's map with a view of any point, End for the pause, clubs with "
      "power, swing type, spin and stance, the ground probe, the flag, information and "
      "options.\n\n"
      "The right button closes a panel, drags an icon to another place and, on the golfer, "
      "hides and shows the icons.\n\n"
      "Hold H, A and L together and the computer plays the stroke for you."}},
};

// Turns each character into exactly one byte, so that wrap can count bytes as columns; it must run
// before wrap for that reason. The input has to be a valid, zero-terminated UTF-8 string with
// characters of one or two bytes.
std::string utf8ToCp437(const char* s) {
    std::string out;
    // The cast to unsigned matters: where char is signed, the bytes of an umlaut are negative,
    // would pass the test below 0x80 and be copied unconverted.
    for (const unsigned char* p = (const unsigned char*)s; *p; p++) {
        // ASCII has the same codes in UTF-8 and code page 437. The '\n' marks pass through here
        // too, and wrap still needs them to find the paragraphs.
        if (*p < 0x80) {
            out += char(*p);
            continue;
        }
        // Joins the low five bits of the lead byte with the low six of the next. For ä, the bytes
        // C3 A4 give (3 << 6) | 0x24 = 0xE4. A three-byte character, such as a long dash or a
        // curly quote, does not fit this formula and must be kept out of the texts.
        unsigned cp = ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
        // Moves onto the second byte, and the loop's own step then leaves it. Without this the
        // second byte would be taken for the start of another character.
        p++;
        // The cases are Unicode code points and the results are code page 437 bytes. For example,
        // ü arrives as C3 BC, becomes 0xFC here and leaves as 0x81. Another letter in the texts
        // needs a case of its own.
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
        // ß has no place of its own in code page 437; 0xE1 is the shape it shares with the Greek
        // beta.
        case 0xDF:
            out += '\xe1';
            break;
        case 0xE9:
            out += '\x82';
            break;
        // An unknown two-byte character still yields one byte, so the column count stays right and
        // the gap shows up in the finished help page as a question mark.
        default:
            out += '?';
            break;
        }
    }
    return out;
}

// Cuts the text at '\n' into paragraphs and fills each line with as many whole words as fit. The
// lines come back without line ends, which addHelpFile adds. An empty text gives one empty line,
// since the outer loop runs once even then.
static std::vector<std::string> wrap(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The comparison includes text.size() so that a text ending in '\n' gets a last, empty
    // paragraph: "a\n" gives "a" and "". Starting find and substr exactly at the end is allowed
    // and yields an empty result.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // The last paragraph has no '\n' after it. Leaving npos in place would make end + 1
        // overflow to 0 below, and the loop would start over without end.
        if (end == std::string::npos) end = text.size();
        // Only para is set from the text here; line is a second string that starts empty. Because
        // it is made anew for each paragraph, no words run over from one paragraph into the next.
        std::string para = text.substr(start, end - start), line;
        // An empty paragraph never enters the word loop and leaves line empty, so its blank line
        // has to be added here. "A\n\nB" becomes "A", "", "B"; without this step the paragraphs
        // would stand directly below one another.
        if (para.empty()) lines.push_back("");
        size_t i = 0;
        while (i < para.size()) {
            // Words end at a blank. With two blanks in a row the second search stops at once and
            // gives an empty word, so the extra blank is kept inside a line but dropped at the
            // start of one.
            size_t j = para.find(' ', i);
            // The last word of a paragraph has no blank after it and reaches to the paragraph's
            // end.
            if (j == std::string::npos) j = para.size();
            std::string word = para.substr(i, j - i);
            // The 1 stands for the blank before the word. A line of 40 characters still takes a
            // word of 3, since 40 + 1 + 3 = 44, but a word of 4 makes 45 and starts a new line.
            // The comma keeps both the push and the clear under this condition. A word longer than
            // 44 characters is not split and stands on an overlong line, so avoid such words.
            if (!line.empty() && line.size() + 1 + word.size() > 44)
                lines.push_back(line), line.clear();
            // The joining blank is added only when the line already holds something, so a wrapped
            // line does not begin with a blank.
            line += (line.empty() ? "" : " ") + word;
            // Steps over the blank. After the last word j is the paragraph's size, so i passes it
            // and the loop ends.
            i = j + 1;
        }
        // The word loop stores a line only when the next word no longer fits, so the paragraph's
        // last line is still waiting here.
        if (!line.empty()) lines.push_back(line);
        // Steps over the '\n'. After the last paragraph end equals text.size(), so start goes one
        // past it and the outer loop stops.
        start = end + 1;
    }
    return lines;
}

// Every title the game passes to the help screen.
static std::vector<TextId> helpTitleIds() {
    // This order becomes the order of the topics in golf.hlp and of the names from helpTitles.
    std::vector<TextId> ids;
    auto add = [&](TextId t) {
        // Id 0 means that a screen has no help title. Several screens may share a title; keeping
        // just the first one stops the same topic from being written twice. The search is linear,
        // which also preserves the order of first use.
        if (t && std::find(ids.begin(), ids.end(), t) == ids.end()) ids.push_back(t);
    };
    // The titles come straight from the screens' own tables, menus first and results after them. A
    // new screen in either table is picked up here without further work, but it also needs a row
    // in Topics.
    for (int i = 0; i < MenuScreenCount; i++) add(MenuScreens[i]->helpTitle);
    for (int i = 0; i < ResultsMenuScreenCount; i++) add(ResultsMenuScreens[i]->helpTitle);
    // These ids are named one by one, besides those from the tables; add drops any that the tables
    // already gave. A help title that no screen table carries must be added here, otherwise its
    // row in Topics is not written.
    add(HELP_WARNING_NO_PLAYER);
    add(HELP_WARNING_ROSTER_FULL);
    add(HELP_NO_SAVED_GAMES);
    add(HELP_ON_THE_COURSE);
    return ids;
}

// Gives the titles as gameText returns them, in the same order as the headings in golf.hlp. The
// list also contains titles that have no row in Topics, which addHelpFile leaves out of the file.
std::vector<std::string> helpTitles() {
    std::vector<std::string> titles;
    for (TextId id : helpTitleIds()) titles.push_back(gameText(id));
    return titles;
}

// Builds the whole file in memory and appends it to out as one entry. Each topic is a heading line
// starting with '@', the wrapped text, and a line with '!', all ended by CR LF. Language must
// already hold the edition being built, because it selects the text of each topic.
void addHelpFile(UiFiles& out) {
    std::string file;
    for (TextId id : helpTitleIds()) {
        // Reset for each id, so a title without a row cannot take over the text of the topic
        // before it.
        const HelpTopic* topic = nullptr;
        // The search does not stop at the first match: if two rows carried the same id, the later
        // one would be used. Keep the ids in Topics unique.
        for (const HelpTopic& t : Topics)
            if (t.title == id) topic = &t;
        // The heading is used as gameText returns it. Unlike the topic text it goes through
        // neither utf8ToCp437 nor wrap, so it stays one line whatever its length.
        const std::string title = gameText(id);
        // A missing topic does not stop the build. The message on stderr is the only sign this
        // function gives, and the file is written without that topic, so watch the output after
        // adding a screen.
        if (!topic) {
            std::fprintf(stderr, "discbuild: no help text for \"%s\"\n", title.c_str());
            continue;
        }
        file += "@" + title + "\r\n";
        // Conversion comes first because wrap counts bytes. "Annäherung" has 11 bytes in UTF-8 but
        // 10 after conversion; wrapping first would break lines with umlauts too early.
        std::vector<std::string> lines = wrap(utf8ToCp437(topic->text[Language]));
        // At most 69 lines are kept, blank ones included; the heading and the '!' line do not
        // count. A text of 72 lines loses its last three without any message. After lengthening a
        // text, check both languages, since they wrap to different numbers of lines.
        if (lines.size() > 69) lines.resize(69);
        // An empty line in the list becomes a bare CR LF, which keeps the gap between paragraphs
        // in the file.
        for (const std::string& l : lines) file += l + "\r\n";
        // Added after the cut to 69 lines, so a shortened topic still gets its closing mark.
        file += "!\r\n";
    }
    // The braces build the byte vector from the string's characters. Codes above 0x7F, such as
    // 0x84 for ä, keep their bit pattern even where char is signed. The entry is added even if no
    // topic was found; the file is then empty.
    out.push_back(bytesFile("\\golf\\data\\menus\\golf.hlp", {file.begin(), file.end()}));
}
