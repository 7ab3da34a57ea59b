// Numbers of the menu screens: every screen answers the number of the next one, and a game
// that ends or is quit answers MENU_TITLE.
#pragma once

enum MenuId : int {
    MENU_MAIN = 0,
    MENU_TEAM = 1,
    MENU_PLAYERS = 2,
    MENU_CONDITIONS = 3,
    MENU_TEAM_AGAIN = 4,
    MENU_START_TEAM_CUP = 5,
    MENU_FORMATS = 6,
    MENU_NEW_PLAYER = 7,
    MENU_STATISTICS = 9,
    MENU_EDIT_PLAYER = 10,
    MENU_DELETE_PLAYER = 11,
    MENU_OPTIONS = 12,
    MENU_COUNTRIES = 13,
    MENU_PRACTICE = 14,
    MENU_START_PRACTICE_HOLE = 16,
    // Back to the title, then the main menu: the answer of a finished or quit game, of a
    // stop on a leaderboard and of a quit on the course or the drive choice.
    MENU_TITLE = 17,
    MENU_LINEUP_MEDAL = 19,
    MENU_START_MEDAL = 20,
    MENU_CONTINUE = 58,
};

// Leaderboard screens, as the launchers pass them.
enum LeaderBoard : int {
    LB_CUP_GOLFERS = 8,
    LB_MEDAL = 9,
    LB_TOURNAMENT = 10,
    LB_ONE_CLUB = 11,
    LB_FOURBALL_MEDAL = 12,
    LB_FOURSOMES_MEDAL = 13,
    LB_STABLEFORD = 14,
    LB_FOURBALL_STABLEFORD = 15,
    LB_FOURSOMES_STABLEFORD = 16,
    LB_CUP_COUNTRIES = 18,
    LB_MATCH = 19,
    LB_FOURBALL_MATCH = 20,
    LB_FOURSOMES_MATCH = 21,
    LB_GREENSOME_MEDAL = 22,
    LB_GREENSOME_MATCH = 23,
    LB_GREENSOME_STABLEFORD = 24,
    LB_SKINS = 25,
};
