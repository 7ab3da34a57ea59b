// The page keys of the list screens: PgUp and PgDn (a game controller's shoulder buttons)
// move a list by a page. The cursor keys move the pointer, so the lists take no line keys.
#pragma once

struct MenuArea;

constexpr int ListPageRepeatMs = 250; // a held page key pages on at this pace

// The list's first row after the page key held now: `first` when none is held or the list
// is already at that end. After a move it waits ListPageRepeatMs.
int pageListFirst(int first, int total, int visible);
// Of two lists side by side, 0 when the pointer is nearer to the first one's rows, else 1.
int listNearerPointer(const MenuArea& firstRow, const MenuArea& secondRow);
