// The menu tree played through its hot areas, headless: every screen and back, the roster
// kept in PLAYERS.DAT across runs, help pages, options and conditions, the quit screen.
#include "game/base/game_formats.h"
#include "game/results/results_areas.h"
#include "game/results/saved_game.h"
#include "game/roster/player_record.h"
#include "game/roster/roster.h"
#include "tests/e2e/e2e_fixture.h"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* ThankYou = "\nThank you for playing Orvalle.\n";

// A script: each step at its own time, with room for the fades between screens.
struct Script {
    int t = 1500;
    std::string text;
    void at(const std::string& line, int wait) {
        text += std::to_string(t) + " " + line + "\n";
        t += wait;
    }
    void click(int x, int y, int wait = 1500) {
        at("click " + std::to_string(x) + " " + std::to_string(y), wait);
    }
    // A hot area of the screen's table: its centre, or (dx, dy) from its corner.
    void click(const MenuArea& a, int wait = 1500) {
        click(a.x + a.width / 2, a.y + a.height / 2, wait);
    }
    void click(const MenuArea& a, int dx, int dy, int wait = 1500) {
        click(a.x + dx, a.y + dy, wait);
    }
    void key(const std::string& name, int wait = 300) { at("key " + name, wait); }
    // The pointer out of the way, then a frame.
    void mark(const std::string& name) {
        at("move 600 30", 100);
        at("mark " + name, 200);
    }
    // Every screen's back button is where the main menu's end button is.
    void back() { click(MainMenuAreas[0]); }
    void quit() {
        click(MainMenuAreas[0]);
        click(QuitAreas[1]);
    }
};

class MenusE2E : public GameE2E {
  protected:
    // Two frames of the same pixels (both read).
    bool same(const std::string& a, const std::string& b) const {
        std::vector<uint8_t> pa = framePixels(a), pb = framePixels(b);
        EXPECT_EQ(pa.size(), 256000u) << a;
        EXPECT_EQ(pb.size(), 256000u) << b;
        return pa == pb;
    }
};

TEST_F(MenusE2E, EveryScreenAndBackTheStackReturnsToTheRightScreen) {
    Script s;
    s.mark("main");
    s.click(MainMenuAreas[3]); // other formats
    s.mark("formats");
    s.click(FormatsAreas[1]); // medal line-up
    s.mark("lineup");
    s.click(LineUpSinglesAreas[30]); // options
    s.mark("options");
    s.click(OptionsAreas[2]); // conditions
    s.mark("conditions");
    s.back();
    s.mark("options_2");
    s.click(OptionsAreas[3]); // player menu, pushed from the options
    s.mark("players");
    s.back();
    s.mark("options_3");
    s.back();
    s.mark("lineup_2");
    s.click(LineUpSinglesAreas[29]); // player menu from the line-up
    s.mark("players_2");
    s.back();
    s.mark("lineup_3");
    s.back();
    s.mark("formats_2");
    s.click(FormatsAreas[17]);   // player menu from the formats
    s.click(PlayerMenuAreas[1]); // edit
    s.mark("edit");
    s.back();
    s.click(PlayerMenuAreas[2]); // delete
    s.mark("delete");
    s.back();
    s.click(PlayerMenuAreas[3]); // statistics
    s.mark("statistics");
    s.back();
    s.mark("players_3");
    s.back();
    s.mark("formats_3");
    s.back();
    s.mark("main_2");
    s.click(MainMenuAreas[1]); // team event
    s.mark("team");
    s.click(TeamAreas[3]);    // options from the team screen
    s.click(OptionsAreas[1]); // countries
    s.mark("countries");
    s.back();
    s.mark("options_4");
    s.back();
    s.mark("team_2");
    s.back();
    s.mark("main_3");
    s.click(MainMenuAreas[2]); // practice
    s.mark("practice");
    s.back();
    s.mark("main_4");
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ThankYou);
    struct Same {
        const char *a, *b;
    } pairs[] = {{"main", "main_2"},       {"main", "main_3"},       {"main", "main_4"},
                 {"formats", "formats_2"}, {"formats", "formats_3"}, {"lineup", "lineup_2"},
                 {"lineup", "lineup_3"},   {"options", "options_2"}, {"options", "options_3"},
                 {"options", "options_4"}, {"players", "players_2"}, {"players", "players_3"},
                 {"team", "team_2"}};
    for (const Same& p : pairs) {
        ASSERT_TRUE(fs::exists(frame(p.b))) << p.b;
        EXPECT_TRUE(same(p.a, p.b)) << p.a << " / " << p.b;
    }
    const char* distinct[] = {"main", "formats", "lineup",     "options", "conditions", "players",
                              "edit", "delete",  "statistics", "team",    "countries",  "practice"};
    for (const char* a : distinct)
        for (const char* b : distinct)
            if (a != b) {
                EXPECT_FALSE(same(a, b)) << a << " / " << b;
            }
}

// Main menu -> other formats -> player menu.
void toPlayerMenu(Script& s) {
    s.click(MainMenuAreas[3]);
    s.click(FormatsAreas[17]);
}

// ... -> new player.
void toNewPlayer(Script& s) {
    toPlayerMenu(s);
    s.click(PlayerMenuAreas[4]);
}

TEST_F(MenusE2E, ANewPlayerIsInPlayersDatAfterARestartThenEditedAndDeleted) {
    fs::remove(game / "PLAYERS.DAT");
    Script s;
    toNewPlayer(s);
    s.at("key 0x2A down", 100); // shift: "An"
    s.key("A");
    s.at("key 0x2A up", 200);
    s.key("N");
    s.key("N");
    s.key("A");
    s.key("Enter");
    s.mark("named");
    s.click(NewPlayerAreas[4], 300); // female
    s.click(NewPlayerAreas[2], 400); // handicap 33
    s.key("3");
    s.key("3");
    s.key("Enter");
    s.mark("female_33");
    s.click(NewPlayerAreas[3], 300); // male: lowered to 28
    s.click(NewPlayerAreas[4], 300); // female again: stays 28
    s.click(NewPlayerAreas[6], 300); // left-handed
    s.click(NewPlayerAreas[7], 300); // driver out
    s.click(NewPlayerAreas[8], 300); // 2-wood in
    s.mark("new_done");
    s.click(NewPlayerAreas[25]); // save
    s.back();
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ThankYou);
    ASSERT_EQ(fs::file_size(game / "PLAYERS.DAT"), 74u * 124u);
    ProgramRun list = tarnek("--list-players");
    EXPECT_NE(list.output.find(" 4  Anna          Female Left  hcp  28  Austria  2W 3W 5W 2I 3I "
                               "4I 5I 6I 7I 8I 9I PW SW PT"),
              std::string::npos)
        << list.output;
    EXPECT_NE(list.output.find("5 human players"), std::string::npos);

    // Edit: Anna is the second in name order; handicap 9, the 3-wood out (her bag is full),
    // saved.
    Script e;
    toPlayerMenu(e);
    e.click(PlayerMenuAreas[1]);
    e.click(EditPlayerAreas[2], 400);
    e.click(EditPlayerAreas[28], 400);
    e.key("9");
    e.key("Enter");
    e.click(EditPlayerAreas[12], 300); // 4W: refused, 14 clubs already
    e.click(EditPlayerAreas[11], 300); // 3W out
    e.mark("edited");
    e.click(EditPlayerAreas[30], 400); // save
    e.back();
    e.back();
    e.back();
    e.quit();
    r = tarnek("", e.text);
    EXPECT_EQ(r.output, ThankYou);
    list = tarnek("--list-players");
    EXPECT_NE(list.output.find(" 4  Anna          Female Left  hcp   9  Austria  2W 5W 2I"),
              std::string::npos)
        << list.output;

    // Delete: Anna's row, then delete.
    Script d;
    toPlayerMenu(d);
    d.click(PlayerMenuAreas[2]);
    d.click(DeletePlayerAreas[2], 400);
    d.mark("delete_selected");
    d.click(DeletePlayerAreas[11], 600);
    d.mark("asked");
    d.click(372, 236, 600); // the question's "Nein": Anna stays
    d.mark("kept");
    d.click(DeletePlayerAreas[11], 600);
    d.click(268, 236, 600); // "Ja"
    d.mark("deleted");
    d.back();
    d.back();
    d.back();
    d.quit();
    r = tarnek("", d.text);
    EXPECT_EQ(r.output, ThankYou);
    list = tarnek("--list-players");
    EXPECT_EQ(list.output.find("Anna"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("4 human players"), std::string::npos);
    EXPECT_TRUE(same("delete_selected", "kept"));
    EXPECT_FALSE(same("delete_selected", "asked"));
}

TEST_F(MenusE2E, NamesStopAtTheirLengthAndTheBackButtonKeepsThePlayerInMemoryOnly) {
    fs::remove(game / "PLAYERS.DAT");
    Script s;
    toNewPlayer(s);
    for (int i = 0; i < 12; i++) s.key("Q", 200); // the ninth ends the entry
    s.mark("nine");
    s.click(NewPlayerAreas[1], 72, 12, 400); // the name again, at most 10 now
    for (int i = 0; i < 12; i++) s.key("W", 200);
    s.mark("ten");
    s.back();                    // kept in memory only
    s.click(PlayerMenuAreas[3]); // statistics lists the new player
    s.mark("statistics_new");
    s.back();
    s.back();
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_FALSE(fs::exists(game / "PLAYERS.DAT"));
    EXPECT_FALSE(same("nine", "ten"));
}

TEST_F(MenusE2E, ConditionsChangedAreReadBack) {
    Script s;
    s.click(MainMenuAreas[3]);
    s.click(FormatsAreas[16], 100, 12); // conditions from the formats
    s.mark("before");
    s.click(ConditionsAreas[3], 400); // wind + 10
    s.click(ConditionsAreas[3], 400); // wind + 10
    s.click(ConditionsAreas[7], 400); // firmness + 1
    s.mark("changed");
    s.back();
    s.click(FormatsAreas[16], 100, 12);
    s.mark("again");
    s.click(ConditionsAreas[1], 12, 8, 400); // wind normal
    s.click(ConditionsAreas[6], 12, 8, 400); // firmness hard
    s.mark("normal_hard");
    s.back();
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_FALSE(same("before", "changed"));
    EXPECT_TRUE(same("changed", "again"));
    EXPECT_FALSE(same("before", "normal_hard"));
}

TEST_F(MenusE2E, HelpPagesAndTheScreenRestoredByteForByte) {
    Script s;
    s.mark("main");
    s.click(MainMenuAreas[6]);
    s.mark("help_1");
    s.key("Down", 1500);
    s.mark("help_2");
    s.key("Enter", 1500);
    s.mark("main_after");
    s.click(MainMenuAreas[3]); // a topic from a screen of its own, closed by its exit button
    s.click(FormatsAreas[18]);
    s.mark("formats_help");
    s.click(HelpPageAreas[0]);
    s.mark("formats_after");
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_FALSE(same("main", "help_1"));
    EXPECT_FALSE(same("help_1", "help_2"));
    EXPECT_TRUE(same("main", "main_after"));
    EXPECT_FALSE(same("formats_help", "formats_after"));
}

// The options' language button switches the edition, keeps it in golf.cfg and opens the
// options again in the other edition's pictures; the screens after it and the end follow.
TEST_F(MenusE2E, TheLanguageButtonSwitchesAndKeepsTheEdition) {
    Script s;
    s.mark("main"); // English: the locale's edition on a first start
    s.click(320, 236);
    s.click(148, 172);
    s.click(192, 340); // formats, medal line-up, options
    s.mark("options_en");
    s.click(260, 316, 2500);
    s.mark("options_de");
    s.click(260, 316, 2500);
    s.mark("options_en_again");
    s.click(260, 316, 2500);
    s.back();
    s.back();
    s.back();
    s.mark("main_de");
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nVielen Dank, dass Sie Orvalle gespielt haben.\n");
    EXPECT_FALSE(same("options_en", "options_de"));
    EXPECT_TRUE(same("options_en", "options_en_again"));
    EXPECT_FALSE(same("main", "main_de"));
    std::ifstream cfg(game / "golf.cfg");
    std::string first;
    std::getline(cfg, first);
    EXPECT_EQ(first, "language de\r");
    r = tarnek("--config-report");
    EXPECT_NE(r.output.find("Language          de\n"), std::string::npos) << r.output;
}

// A medal round of one golfer saved in slot 1 to resume at `hole`.
static void writeMedalSave(const fs::path& game, int hole) {
    static PlayerRecord golfers[GolferCount];
    golfers[0].setName("ESCAPE");
    golfers[0].setFlag(PF_PLAYS_ON_COURSE, true);
    static uint8_t play[PlayFileBytes], save[SaveFileBytes];
    syncPlayImage(SYNC_WRITE, play, golfers, golfers);
    SavedGame g = {};
    g.format = GF_MEDAL;
    g.resumeHole = uint8_t(hole);
    g.round = 1;
    g.lineUp = {1, {0}};
    g.stamped = true;
    g.playStamp = saveStamp(play, PlayFileBytes);
    syncSaveImage(SYNC_WRITE, save, g);
    std::ofstream(game / "PLAY01.GAM", std::ios::binary)
        .write(reinterpret_cast<const char*>(play), PlayFileBytes);
    std::ofstream(game / "SAVE01.GAM", std::ios::binary)
        .write(reinterpret_cast<const char*>(save), SaveFileBytes);
}

TEST_F(MenusE2E, EscOnTheDiscScreenEndsTheGameSavedAtItsHole) {
    // Only disc 1 in the drive; hole 14 is on disc 2.
    writeMedalSave(game, 14);
    Script s;
    s.click(MainMenuAreas[5]); // load a saved game
    s.click(SaveSlotAreas[3]); // slot 1
    s.click(SaveSlotAreas[1], 8000);
    s.mark("disc_screen");
    s.key("Esc", 3000);
    s.mark("after_esc");
    s.click(MainMenuAreas[0]);
    s.click(QuitAreas[1]);
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_FALSE(same("disc_screen", "after_esc"));
    ProgramRun list = tarnek("--list-saves");
    EXPECT_NE(list.output.find("Slot 10 (automatic):\n  medal, resumes at hole 14"),
              std::string::npos)
        << list.output;
    // The automatic save goes back to hole 14 and asks for its disc again.
    Script again;
    again.click(MainMenuAreas[5]);
    again.click(SaveSlotAreas[12]); // slot 10
    again.click(SaveSlotAreas[1], 8000);
    again.mark("disc_again");
    again.key("Esc", 3000);
    again.quit();
    fs::rename(frame("disc_screen"), root / "disc_screen.png");
    r = tarnek("", again.text);
    EXPECT_EQ(r.output, ThankYou);
    fs::rename(root / "disc_screen.png", frame("disc_screen"));
    EXPECT_TRUE(same("disc_screen", "disc_again"));
}

TEST_F(MenusE2E, TheQuitScreenStaysOrEnds) {
    Script s;
    s.mark("main");
    s.click(MainMenuAreas[0]);
    s.mark("quit");
    s.click(QuitAreas[0]); // stay
    s.mark("main_again");
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_TRUE(same("main", "main_again"));
    EXPECT_FALSE(same("main", "quit"));
}

TEST_F(MenusE2E, LineUpsStartTheirFormatOnlyWithAFieldTheyAllow) {
    Script s;
    s.mark("main");
    s.click(MainMenuAreas[3]);
    s.click(FormatsAreas[5]);            // skins
    s.click(LineUpSinglesAreas[5], 300); // one golfer
    s.mark("skins_one");
    s.click(LineUpSinglesAreas[11], 600); // start refused
    s.mark("skins_refused");
    s.back();
    s.click(FormatsAreas[6]); // four-ball medal: pairs
    s.click(LineUpPairsAreas[5], 300);
    s.click(LineUpPairsAreas[6], 300);
    s.click(LineUpPairsAreas[7], 300);
    s.mark("pairs_three");
    s.click(LineUpPairsAreas[11], 600); // odd: refused
    s.mark("pairs_refused");
    s.back();
    // A start that is allowed goes on to the course (the round's own tests play it; this
    // fixture disc has no holes).
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_TRUE(same("skins_one", "skins_refused"));
    EXPECT_TRUE(same("pairs_three", "pairs_refused"));
}

TEST_F(MenusE2E, TeamPlacesAndCountriesAreGiven) {
    Script s;
    s.click(MainMenuAreas[1]); // team event
    s.mark("team");
    s.click(TeamAreas[26], 62, 12, 300); // match 1, golfer 1
    s.click(TeamAreas[4], 80, 12, 600);  // the first human takes the place
    s.mark("team_placed");
    s.click(TeamAreas[27], 62, 12, 300); // golfer 2
    s.click(TeamAreas[4], 80, 12, 600);  // the same human again: refused, still selected
    s.click(TeamAreas[27], 62, 12, 300); // drop the selection
    s.mark("team_refused");
    s.click(TeamAreas[3]); // options, then countries
    s.click(OptionsAreas[1]);
    s.mark("countries");
    s.click(CountryAreas[12], 300);                              // the first side
    for (int i = 0; i < 40; i++) s.click(CountryAreas[15], 150); // the strip to the right
    s.mark("strip");
    s.click(CountryAreas[1], 600); // a free country
    s.mark("country_given");
    s.back();
    s.back();
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_FALSE(same("team", "team_placed"));
    EXPECT_TRUE(same("team_placed", "team_refused"));
    EXPECT_FALSE(same("countries", "strip"));
    EXPECT_FALSE(same("strip", "country_given"));
}

// PLAYERS.DAT of the start-up roster with `humans` players; the first with statistics.
void writeRoster(const fs::path& file, int humans) {
    initRoster();
    defaultRoster();
    for (int p = 0; p < 10; p++) {
        PlayerRecord& r = golfer(p);
        if (p >= humans)
            clearRecord(r);
        else if (r.isFree()) {
            r.setName(("Spieler" + std::string(1, char('A' + p))).c_str());
            giveDefaultBag(r);
        }
    }
    PlayerRecord& first = golfer(SortedHumans[0]);
    first.setI16(PR_ROUNDS_PLAYED, 3);
    first.setI32(PR_ROUND_STROKES_TOTAL, 250);
    first.setI16(PR_LONGEST_DRIVE, 287);
    first.setI32(PR_DRIVE_DISTANCE_TOTAL, 5000);
    first.setI32(PR_DRIVES_COUNT, 20);
    first.setI32(PR_FAIRWAY_CHANCES, 20);
    first.setI32(PR_FAIRWAYS_HIT, 13);
    first.setI32(PR_PAR4_STROKES, 45);
    first.setI16(PR_PAR4_HOLES, 10);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(rosterRecordImage(1)), 74 * PlayerRecordSize);
}

TEST_F(MenusE2E, StatisticsAndTheWarningsOfThePlayerMenu) {
    writeRoster(game / "PLAYERS.DAT", 4);
    Script s;
    toPlayerMenu(s);
    s.click(PlayerMenuAreas[3]);
    s.mark("statistics");
    s.click(StatisticsAreas[2], 46, 8, 400); // the second player: no rounds, blank averages
    s.mark("statistics_2");
    s.back();
    s.back();
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_FALSE(same("statistics", "statistics_2"));

    for (int humans : {0, 10}) {
        writeRoster(game / "PLAYERS.DAT", humans);
        Script w;
        toPlayerMenu(w);
        w.mark("players");
        w.click(humans ? PlayerMenuAreas[4]
                       : PlayerMenuAreas[1]); // new with ten players, edit with none
        w.mark("warning");
        w.key("Enter", 1500);
        w.mark("players_after");
        w.back();
        w.back();
        w.quit();
        r = tarnek("", w.text);
        EXPECT_EQ(r.output, ThankYou);
        EXPECT_FALSE(same("players", "warning")) << humans;
        EXPECT_TRUE(same("players", "players_after")) << humans;
    }
}

TEST_F(MenusE2E, APressHeldFromHelpDeletesNobody) {
    writeRoster(game / "PLAYERS.DAT", 4);
    std::string before = tarnek("--list-players").output;
    Script s;
    toPlayerMenu(s);
    s.click(PlayerMenuAreas[2]);
    s.click(DeletePlayerAreas[2], 400);
    s.click(DeletePlayerAreas[12], 2500); // help
    // held on help's end button, which lies over the delete button
    s.at("move 320 364", 100);
    s.at("press left", 3000);
    s.at("release left", 1500);
    s.mark("after_help");
    s.back();
    s.back();
    s.back();
    s.quit();
    ProgramRun r = tarnek("", s.text);
    EXPECT_EQ(r.output, ThankYou);
    EXPECT_EQ(tarnek("--list-players").output, before);
}

} // namespace
