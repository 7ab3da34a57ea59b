// The game folder the program plays in: the working folder when it is one, else the player's
// own ($XDG_DATA_HOME/tarnek, else ~/.local/share/tarnek) or --game-folder DIR, set up there
// from the built game folder beside the program (installed: ../share/tarnek/game, in the
// build tree: play/game) or --discs DIR.
#pragma once

enum FolderResult { FOLDER_OK = 0, FOLDER_NO_DISCS, FOLDER_CANNOT_WRITE };

// Takes --game-folder and --discs out of the arguments, sets the folder up when it is not a
// game folder yet (and points its CD drive at the discs every time) and changes into it. Says
// what went wrong on standard error.
int enterGameFolder(int* argc, char** argv);
