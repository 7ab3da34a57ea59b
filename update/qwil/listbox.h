// List box fields of a form: a framed list of options with a selection.
#pragma once

struct ListBox;

// Opens the list window at (x, y) for `width` characters, its frame no lower than maxBottom.
bool open_list_box(ListBox* lb, int x, int y, int width, int maxBottom);
void close_list_box(ListBox* lb);
int list_box_count(const ListBox* lb);
int list_box_lines(const ListBox* lb); // option lines shown
// Home, End, Up, Down, PgUp, PgDn.
void list_box_key(ListBox* lb, int key);
// A left click at (x, y): 1 when it was on the list (an option chosen or the arrows used).
int list_box_click(ListBox* lb, int x, int y);
void draw_list_box(const ListBox* lb);
