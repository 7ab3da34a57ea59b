// Forms: drawing fields, the editing keys, converting the fields' text to values.
#include "update/qwil/form.h"

#include "pc/clock.h"
#include "pc/machine.h"
#include "update/qwil/heap.h"
#include "update/qwil/keys.h"
#include "update/qwil/listbox.h"
#include "update/qwil/screen.h"
#include "update/qwil/window.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs data-entry forms in a window: create_form draws labels and values, read_form edits them
// until Enter or Esc, and close_form takes the window down. While a form is open, the text of a
// field that fits its width lives in the screen cells themselves, and a longer field keeps a
// buffer of which a part is shown. The caller's values change when Enter converts the text, or
// when read_field converts a single field. The current field, the cursor and the insert mode are
// shared through this one state, so the helpers act on one form at a time.
QwilEditState QwilEdit;

namespace {

// Values the library made; only these are ever freed by it.
constexpr int MaxOwned = 256;
// A field's value may point to the caller's own memory, such as a static buffer. Looking a pointer
// up here before freeing it is what keeps that memory from being handed to qwil_free.
void* Owned[MaxOwned];

// The slot is found before the memory is taken, so a value cannot exist without being recorded.
// With 256 values outstanding it returns null, just as when memory runs out.
void* newValue(size_t bytes) {
    int slot = -1;
    for (int i = 0; i < MaxOwned; i++)
        if (!Owned[i]) {
            slot = i;
            break;
        }
    if (slot < 0) return nullptr;
    void* v = qwil_alloc(bytes);
    if (v) Owned[slot] = v;
    return v;
}

constexpr int FirstPrintable = 32, Delete = 127;

bool isLetter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
int upper(int c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}
int lower(int c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

int left(const Form* f) {
    return window_left(f->window);
}
int top(const Form* f) {
    return window_top(f->window);
}
int fieldX(const Form* f, int i) {
    return left(f) + f->fields[i].fieldX;
}
int fieldY(const Form* f, int i) {
    return top(f) + f->fields[i].fieldY;
}
// which is 0 for a label, 1 for the current label, 2 for a field and 3 for the current field.
// Without colours of its own, a field takes entries 8 to 11 of the scheme in the same order.
int colourOf(const Form* f, int i, int which) {
    const int16_t* c = f->labels[i].fieldColours;
    return c ? c[which] : Qwil.colours.scheme[8 + which];
}
bool isList(const Form* f, int i) {
    return f->labels[i].fieldType == FIELD_LIST && f->labels[i].listBox;
}

// Characters the field holds (its width unless it scrolls).
int capacity(const Form* f, int i) {
    const Field& fd = f->fields[i];
    return fd.textLength > fd.fieldWidth ? fd.textLength : fd.fieldWidth;
}
// Null means that the field does not scroll and that its text has to be read from the screen. The
// editing helpers below choose between the two stores by this test.
uint8_t* lineOf(const Form* f, int i) {
    return f->lines ? f->lines[i].chars : nullptr;
}
int scrollOf(const Form* f, int i) {
    return lineOf(f, i) ? f->lines[i].scroll : 0;
}

// A cell holds the character in its low byte and the colour in its high byte; the cast keeps the
// character.
uint8_t cellChar(int x, int y) {
    return uint8_t(get_screen_code(x, y));
}

// The character at column k of field i; 0 where the field is empty.
uint8_t charAt(const Form* f, int i, int k) {
    if (const uint8_t* t = lineOf(f, i)) return t[k];
    return cellChar(fieldX(f, i) + k, fieldY(f, i));
}

// The shown part of a scrolling field, drawn from its text.
void showLine(const Form* f, int i, int colour) {
    const uint8_t* t = lineOf(f, i);
    int from = f->lines[i].scroll;
    for (int k = 0; k < f->fields[i].fieldWidth; k++)
        put_screen_code(fieldX(f, i) + k, fieldY(f, i),
                        uint16_t(t[from + k] | (colour & 0xFF) << 8));
}

// A secret field starts out blank even when it has a value, and a list is drawn by its list box.
// The placeholder appears only while there is no value.
void valueText(const Label& l, const Field& fd, char* out, size_t size) {
    out[0] = 0;
    if (!fd.value) {
        if (fd.placeholder) std::snprintf(out, size, "%s", fd.placeholder);
        return;
    }
    switch (l.fieldType) {
    case FIELD_CHAR:
    case FIELD_CHOICE:
    case FIELD_YES_NO:
        out[0] = *static_cast<const char*>(fd.value);
        out[1] = 0;
        break;
    case FIELD_INT:
        std::snprintf(out, size, "%d", *static_cast<const int16_t*>(fd.value));
        break;
    case FIELD_FLOAT:
        std::snprintf(out, size, "%f", double(*static_cast<const float*>(fd.value)));
        break;
    case FIELD_SECRET:
    case FIELD_LIST:
        break;
    default:
        std::snprintf(out, size, "%s", static_cast<const char*>(fd.value));
        break;
    }
}

void drawLabel(const Form* f, int i, int colour) {
    const Label& l = f->labels[i];
    if (l.labelText) put_screen_text(left(f) + l.labelX, top(f) + l.labelY, colour, l.labelText);
}

// The field's text over its full width; cells past the text hold no character.
void drawField(const Form* f, int i, int colour) {
    if (isList(f, i)) return;
    const Field& fd = f->fields[i];
    char text[512];
    valueText(f->labels[i], fd, text, sizeof text);
    int len = int(std::strlen(text));
    if (uint8_t* t = lineOf(f, i)) {
        for (int k = 0; k < capacity(f, i); k++) t[k] = k < len ? uint8_t(text[k]) : 0;
        f->lines[i].scroll = 0;
        showLine(f, i, colour);
        return;
    }
    for (int k = 0; k < fd.fieldWidth; k++) {
        // Zero, not a blank, marks the end of the text: firstEmpty and fieldText stop at it, while
        // a typed space counts as a character.
        uint8_t ch = k < len ? uint8_t(text[k]) : 0;
        put_screen_code(fieldX(f, i) + k, fieldY(f, i), uint16_t(ch | (colour & 0xFF) << 8));
    }
}

// The field's text read back: up to its first empty cell, trailing blanks removed.
void fieldText(const Form* f, int i, char* out) {
    int n = 0;
    for (int k = 0; k < capacity(f, i) && k < 511; k++) {
        uint8_t c = charAt(f, i, k);
        if (!c) break;
        out[n++] = char(c);
    }
    out[n] = 0;
    while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
}

bool parseInt(const char* s, long* v) {
    if (!*s) return false;
    char* end;
    *v = std::strtol(s, &end, 10);
    // The number must take up the whole text: "12" passes, while "-" and "1-2" fail and leave the
    // field without a value.
    return end != s && *end == 0;
}

bool parseFloat(const char* s, float* v) {
    if (!*s) return false;
    char* end;
    *v = std::strtof(s, &end);
    return end != s && *end == 0;
}

// A conversion prepared before anything is stored.
struct Pending {
    bool none;   // the field is left without a value
    void* fresh; // a value made for it (stored on success, freed on failure)
    char ch;
    int16_t i16;
    float f32;
    char text[512];
};

// Works out the new value of one field without touching the old one. It returns false only when
// memory for a value cannot be had; empty or unreadable input is a success with none set. The
// caller must then either commit the result or free fresh.
bool prepare(const Form* f, int i, Pending* p) {
    std::memset(p, 0, sizeof *p);
    const Field& fd = f->fields[i];
    int type = f->labels[i].fieldType;
    if (type == FIELD_LIST) {
        p->i16 = f->labels[i].listBox ? f->labels[i].listBox->selected : 0;
        // New memory is needed only when the field has no value yet; otherwise commit writes into
        // the existing one.
        if (!fd.value && !(p->fresh = newValue(sizeof(int16_t)))) return false;
        return true;
    }
    char text[512];
    fieldText(f, i, text);
    switch (type) {
    case FIELD_CHAR:
    case FIELD_CHOICE:
    case FIELD_YES_NO:
        if (!text[0]) {
            p->none = true;
            return true;
        }
        p->ch = text[0];
        if (!fd.value && !(p->fresh = newValue(1))) return false;
        return true;
    case FIELD_INT: {
        long v;
        if (!parseInt(text, &v)) {
            p->none = true;
            return true;
        }
        p->i16 = int16_t(v);
        if (!fd.value && !(p->fresh = newValue(sizeof(int16_t)))) return false;
        return true;
    }
    case FIELD_FLOAT:
        if (!parseFloat(text, &p->f32)) {
            p->none = true;
            return true;
        }
        if (!fd.value && !(p->fresh = newValue(sizeof(float)))) return false;
        return true;
    default:
        std::snprintf(p->text, sizeof p->text, "%s", text);
        // Text gets a new buffer even when a value exists, because the old one may be the caller's
        // and of unknown size. A path field of 250 characters gets 251 bytes.
        return (p->fresh = newValue(size_t(capacity(f, i)) + 1)) != nullptr;
    }
}

// Stores what prepare worked out. There is no failure path here, which is why the memory is
// obtained beforehand.
void commit(Form* f, int i, Pending* p) {
    Field& fd = f->fields[i];
    int type = f->labels[i].fieldType;
    if (p->none) {
        free_field_value(fd.value);
        fd.value = nullptr;
        return;
    }
    bool text = !(type == FIELD_CHAR || type == FIELD_CHOICE || type == FIELD_YES_NO ||
                  type == FIELD_INT || type == FIELD_FLOAT || type == FIELD_LIST);
    if (p->fresh) {
        // Only text can have both an old value and a fresh one. For the other types a fresh value
        // means that there was nothing to free.
        if (text) free_field_value(fd.value);
        fd.value = p->fresh;
    }
    switch (type) {
    case FIELD_CHAR:
    case FIELD_CHOICE:
    case FIELD_YES_NO:
        *static_cast<char*>(fd.value) = p->ch;
        break;
    case FIELD_INT:
    case FIELD_LIST:
        *static_cast<int16_t*>(fd.value) = p->i16;
        break;
    case FIELD_FLOAT:
        *static_cast<float*>(fd.value) = p->f32;
        break;
    default:
        std::snprintf(static_cast<char*>(fd.value), size_t(capacity(f, i)) + 1, "%s", p->text);
        break;
    }
}

// Two passes make Enter all or nothing: if the third field finds no memory, the values made for
// the first two are freed and no field has changed.
bool convertAll(Form* f) {
    static Pending pending[64];
    int n = f->fieldCount < 64 ? f->fieldCount : 64;
    for (int i = 0; i < n; i++)
        if (!prepare(f, i, &pending[i])) {
            for (int k = 0; k <= i; k++) free_field_value(pending[k].fresh);
            return false;
        }
    for (int i = 0; i < n; i++) commit(f, i, &pending[i]);
    return true;
}

// Changes colours and leaves the characters as they are, which matters because the cells of a
// field that does not scroll are its text.
void highlight(Form* f) {
    for (int i = 0; i < f->fieldCount; i++) {
        bool current = i == QwilEdit.currentField;
        const Label& l = f->labels[i];
        if (l.labelText) {
            int x = left(f) + l.labelX, y = top(f) + l.labelY;
            set_attribute_box(x, y, x + int(std::strlen(l.labelText)) - 1, y,
                              colourOf(f, i, current ? 1 : 0));
        }
        if (!isList(f, i))
            set_attribute_box(fieldX(f, i), fieldY(f, i),
                              fieldX(f, i) + f->fields[i].fieldWidth - 1, fieldY(f, i),
                              colourOf(f, i, current ? 3 : 2));
    }
}

// The first and last screen columns are stored here, so this must run again whenever the window
// moves; read_form does that when the layout count changes.
void enterField(Form* f, int i, int column) {
    QwilEdit.currentField = i;
    QwilEdit.cursorColumn = column;
    QwilEdit.firstColumn = fieldX(f, i);
    QwilEdit.lastColumn = fieldX(f, i) + f->fields[i].fieldWidth - 1;
    highlight(f);
}

// Characters the current field holds.
int width(const Form* f) {
    return capacity(f, QwilEdit.currentField);
}
int lineY(const Form* f) {
    return fieldY(f, QwilEdit.currentField);
}
bool holds(const Form* f, int column) {
    return charAt(f, QwilEdit.currentField, column) != 0;
}
int firstEmpty(const Form* f) {
    for (int k = 0; k < width(f); k++)
        if (!holds(f, k)) return k;
    // A full field gives its last column, so the cursor stays inside the field.
    return width(f) - 1;
}
void emptyCell(const Form* f, int column, int colour) {
    if (uint8_t* t = lineOf(f, QwilEdit.currentField)) {
        t[column] = 0;
        showLine(f, QwilEdit.currentField, colour);
        return;
    }
    put_screen_code(QwilEdit.firstColumn + column, lineY(f), uint16_t((colour & 0xFF) << 8));
}

// Removes the character at `column`; the rest of the field moves left.
void deleteAt(const Form* f, int column) {
    int colour = colourOf(f, QwilEdit.currentField, 3);
    if (uint8_t* t = lineOf(f, QwilEdit.currentField)) {
        // Deleting column 1 of "ABCD" moves two characters and gives "ACDD"; emptying the last
        // cell then leaves "ACD".
        std::memmove(t + column, t + column + 1, size_t(width(f) - column - 1));
        emptyCell(f, width(f) - 1, colour);
        return;
    }
    scroll_box(QwilEdit.firstColumn + column, lineY(f), QwilEdit.lastColumn, lineY(f), colour,
               SCROLL_LEFT);
    emptyCell(f, width(f) - 1, colour);
}

void typeKey(Form* f, int key) {
    int i = QwilEdit.currentField;
    int type = f->labels[i].fieldType;
    if (type == FIELD_LIST) return;
    // The field type may refuse the key or change it, for example to upper case. What comes back
    // is the character to store.
    int c = field_accepts(type, key, f->fields[i].allowedChars);
    if (c < 0) return;
    int colour = colourOf(f, i, 3);
    int col = QwilEdit.cursorColumn;
    uint8_t* t = lineOf(f, i);
    // Insert mode opens a gap at the cursor by moving the rest right. A full field refuses the key
    // so that its last character is not lost, except an integer field, where the last character is
    // pushed out. Without insert mode the new character replaces the one under the cursor.
    if (QwilEdit.insert) {
        if (holds(f, width(f) - 1) && type != FIELD_INT) return;
        if (t)
            std::memmove(t + col + 1, t + col, size_t(width(f) - col - 1));
        else
            scroll_box(QwilEdit.firstColumn + col, lineY(f), QwilEdit.lastColumn, lineY(f), colour,
                       SCROLL_RIGHT);
    }
    if (t) {
        t[col] = uint8_t(c);
        showLine(f, i, colour);
    } else {
        put_screen_code(QwilEdit.firstColumn + col, lineY(f),
                        uint16_t(uint8_t(c) | (colour & 0xFF) << 8));
    }
    // At the last column the cursor stays put, so further typing there without insert mode
    // replaces that character.
    if (col < width(f) - 1) QwilEdit.cursorColumn++;
}

void placeCursor(Form* f) {
    int i = QwilEdit.currentField;
    if (isList(f, i)) {
        ListBox* lb = f->labels[i].listBox;
        cursor(window_left(lb->listWindow) + 1,
               window_top(lb->listWindow) + 1 + lb->selected - lb->firstShown);
    } else {
        if (lineOf(f, i)) {
            // The field scrolls to keep the cursor in sight.
            int from = f->lines[i].scroll, shown = f->fields[i].fieldWidth;
            int col = QwilEdit.cursorColumn;
            // The view moves just far enough. With 60 cells shown from 0, column 60 gives a start
            // of 1; moving back to column 0 gives a start of 0.
            if (col < from) from = col;
            if (col >= from + shown) from = col - shown + 1;
            if (from != f->lines[i].scroll) {
                f->lines[i].scroll = int16_t(from);
                showLine(f, i, colourOf(f, i, 3));
            }
        }
        // cursorColumn counts from the start of the text, so the scroll offset is taken off to get
        // a screen column.
        cursor(QwilEdit.firstColumn + QwilEdit.cursorColumn - scrollOf(f, i), lineY(f));
    }
    if (QwilEdit.insert)
        block_cursor();
    else
        line_cursor();
}

bool inside(const Window* w, int x, int y) {
    return x >= window_left(w) && x <= window_right(w) && y >= window_top(w) &&
           y <= window_bottom(w);
}

// A key from the mouse over the form (0: none; a click on a field acts at once).
int mouseInput(Form* f) {
    int buttons, x, y;
    if (!mouse_state(&buttons, &x, &y) || !buttons) return 0;
    if (!inside(f->window, x, y)) return 0;
    // The right button anywhere over the form acts as Esc, and read_form decides whether Esc is
    // accepted.
    if (buttons & 2) return KEY_ESC;
    if (!(buttons & 1)) return 0;
    for (int i = 0; i < f->fieldCount; i++) {
        if (isList(f, i)) {
            int r = list_box_click(f->labels[i].listBox, x, y);
            if (r) {
                if (i != QwilEdit.currentField) enterField(f, i, 0);
                // The pause comes before read_form polls the mouse again, as the button may still
                // be down.
                pcDelayMs(MouseDelayMs);
                return 0;
            }
            continue;
        }
        const Label& l = f->labels[i];
        int lx = left(f) + l.labelX, ly = top(f) + l.labelY;
        bool onLabel = l.labelText && y == ly && x >= lx && x < lx + int(std::strlen(l.labelText));
        bool onField =
            y == fieldY(f, i) && x >= fieldX(f, i) && x < fieldX(f, i) + f->fields[i].fieldWidth;
        if (onLabel || onField) {
            enterField(f, i, 0);
            if (onField) {
                int at = x - fieldX(f, i) + scrollOf(f, i), end = firstEmpty(f);
                // A click past the text puts the cursor on the first empty cell, so no gap can
                // form: in "ABC", a click on column 9 gives column 3.
                QwilEdit.cursorColumn = at < end ? at : end;
            }
            pcDelayMs(MouseDelayMs);
            return 0;
        }
    }
    // A left click on the form that hits no label, field or list is passed on to be turned into a
    // key.
    return read_mouse(buttons);
}

void freeFieldLines(Form* f) {
    if (f->lines)
        for (int i = 0; i < f->fieldCount; i++) qwil_free(f->lines[i].chars);
    qwil_free(f->lines);
    f->lines = nullptr;
}

} // namespace

// A pointer that is null or was not made by newValue is ignored, so this can be called on the
// value of a field without knowing where it came from.
void free_field_value(void* value) {
    if (!value) return;
    for (auto& o : Owned)
        if (o == value) {
            o = nullptr;
            qwil_free(value);
            return;
        }
}

// Returns the character to store, which may differ in case from the key, or -1 when the field type
// refuses it.
int field_accepts(int type, int key, const char* allowed) {
    // Zero must be refused here because strchr also finds the closing zero of its string and would
    // accept it below. Codes above 255 are not characters.
    if (key <= 0 || key > 255) return -1;
    switch (type) {
    case FIELD_CHAR:
        return key < 128 ? key : -1;
    case FIELD_INT:
        return std::strchr("0123456789-", key) ? key : -1;
    case FIELD_FLOAT:
        return std::strchr("0123456789-.", key) ? key : -1;
    case FIELD_TEXT:
        return key;
    case FIELD_CHOICE: {
        int c = upper(key);
        // The key is raised to upper case before the search, so the letters in allowed have to be
        // upper case: with "ABC", both b and B give B.
        return allowed && std::strchr(allowed, c) ? c : -1;
    }
    case FIELD_PATH:
        // Control codes are refused because unhandled keys below 256 reach this test as possible
        // text.
        return key >= FirstPrintable && key != Delete ? key : -1;
    case FIELD_YES_NO: {
        int c = upper(key);
        return c == 'Y' || c == 'N' ? c : -1;
    }
    case FIELD_LOWER:
        return lower(key) < 128 ? lower(key) : -1;
    case FIELD_UPPER:
        return upper(key) < 128 ? upper(key) : -1;
    case FIELD_SECRET:
        return upper(key);
    case FIELD_LETTERS:
        return isLetter(key) ? key : -1;
    case FIELD_ALNUM:
        return isLetter(key) || isDigit(key) ? key : -1;
    case FIELD_UPPER_ID:
        return isLetter(key) || isDigit(key) ? upper(key) : -1;
    case FIELD_LOWER_ID:
        return isLetter(key) || isDigit(key) ? lower(key) : -1;
    default:
        return -1;
    }
}

// The labels, the fields and the key table are not copied, so they must live as long as the form.
// Returns null when the window, a text buffer or a list box cannot be made.
Form* create_form(int x, int y, int w, int h, const char* title, const char* footer, Label* labels,
                  Field* fields, int count, const FormKey* keyTable, int keyCount, int startField) {
    Form* f = static_cast<Form*>(qwil_alloc(sizeof(Form)));
    if (!f) return nullptr;
    f->window = create_window(x, y, w, h, title, footer);
    if (!f->window) {
        qwil_free(f);
        return nullptr;
    }
    set_window_frame(f->window, FormFrame);
    if (Qwil.video_mode != 7) set_window_colours(f->window, 0x70, 0x7F, 0x7F, 0x70);
    print_window(f->window);
    window_keys(f->window);
    f->fieldCount = int16_t(count);
    // A start field outside the form falls back to the first one.
    f->currentField = int16_t(startField >= 0 && startField < count ? startField : 0);
    f->keyCount = int16_t(keyCount);
    f->labels = labels;
    f->fields = fields;
    f->keyTable = keyTable;
    f->lines = nullptr;
    for (int i = 0; i < count; i++) {
        // Only a field that holds more than it shows needs a buffer: the path field holds 250
        // characters in 60 cells and gets one.
        if (fields[i].textLength <= fields[i].fieldWidth || labels[i].fieldType == FIELD_LIST)
            continue;
        if (!f->lines)
            f->lines = static_cast<FieldLine*>(qwil_alloc(sizeof(FieldLine) * size_t(count)));
        if (f->lines)
            f->lines[i].chars = static_cast<uint8_t*>(qwil_alloc(size_t(fields[i].textLength)));
        // No list box is open yet, so just the window, the buffers and the form are undone here; a
        // failure in the next loop goes through close_form.
        if (!f->lines || !f->lines[i].chars) {
            destroy_window(f->window);
            freeFieldLines(f);
            qwil_free(f);
            return nullptr;
        }
    }
    for (int i = 0; i < count; i++) {
        drawLabel(f, i, colourOf(f, i, 0));
        if (isList(f, i)) {
            if (!open_list_box(labels[i].listBox, fieldX(f, i), fieldY(f, i), fields[i].fieldWidth,
                               window_bottom(f->window) - 1)) {
                close_form(f);
                return nullptr;
            }
        } else {
            drawField(f, i, colourOf(f, i, 2));
        }
    }
    return f;
}

// Runs the form until Enter or F10 stores the values and returns KEY_ENTER, or until Esc, if
// allowed, returns -1. A null or empty form also returns -1.
int read_form(Form* f, int escAllowed) {
    if (!f || f->fieldCount <= 0) return -1;
    // Editing resumes at the field and column saved when the form was last left.
    enterField(f, f->currentField, f->cursorX);
    int count = f->fieldCount;
    int layouts = Qwil.layouts;
    for (;;) {
        if (layouts != Qwil.layouts) { // the form moved: its field columns with it
            layouts = Qwil.layouts;
            enterField(f, QwilEdit.currentField, QwilEdit.cursorColumn);
        }
        placeCursor(f);
        int i = QwilEdit.currentField;
        bool list = isList(f, i);
        int key = read_key();
        // The mouse is asked only when no key is waiting. A click on a field takes effect inside
        // mouseInput and yields no key, so the loop goes on to idle.
        if (!key) key = mouseInput(f);
        if (!key) {
            idle();
            continue;
        }
        bool literal = false;
        // The key after Ctrl-P is offered to the field as a character and loses its command
        // meaning, but the field type can still refuse it.
        if (key == KEY_CTRL_P) {
            key = get_key();
            literal = true;
        }
        if (literal) {
            if (key < 256) typeKey(f, key);
            continue;
        }
        bool handled = true;
        switch (key) {
        case KEY_ENTER:
        case KEY_F10:
            // The form closes only once the values are stored. When memory runs out it beeps and
            // stays open with the text intact.
            if (convertAll(f)) {
                f->currentField = int16_t(QwilEdit.currentField);
                f->cursorX = int16_t(QwilEdit.cursorColumn);
                f->cursorY = int16_t(lineY(f));
                return KEY_ENTER;
            }
            pcPrint("\a");
            break;
        case KEY_ESC:
            // Leaving by Esc converts nothing, so the fields keep the values they had. When Esc is
            // not allowed the key is swallowed here and does not reach the key table.
            if (escAllowed) {
                f->currentField = int16_t(QwilEdit.currentField);
                f->cursorX = int16_t(QwilEdit.cursorColumn);
                return -1;
            }
            break;
        case KEY_DOWN:
        case KEY_PGDN:
            if (list) {
                list_box_key(f->labels[i].listBox, key);
                break;
            }
            enterField(f, (i + 1) % count, 0);
            break;
        case KEY_TAB:
            enterField(f, (i + 1) % count, 0);
            break;
        case KEY_UP:
        case KEY_PGUP:
            if (list) {
                list_box_key(f->labels[i].listBox, key);
                break;
            }
            // Adding count keeps the remainder from going negative: in a form of three fields,
            // going up from field 0 gives (0 + 3 - 1) % 3 = 2.
            enterField(f, (i + count - 1) % count, 0);
            break;
        case KEY_SHIFT_TAB:
            enterField(f, (i + count - 1) % count, 0);
            break;
        case KEY_CTRL_PGDN:
            enterField(f, count - 1, 0);
            break;
        case KEY_CTRL_PGUP:
            enterField(f, 0, 0);
            break;
        case KEY_HOME:
            if (list)
                list_box_key(f->labels[i].listBox, key);
            else
                QwilEdit.cursorColumn = 0;
            break;
        case KEY_END:
            if (list)
                list_box_key(f->labels[i].listBox, key);
            else
                QwilEdit.cursorColumn = firstEmpty(f);
            break;
        case KEY_LEFT:
            if (!list && QwilEdit.cursorColumn > 0) QwilEdit.cursorColumn--;
            break;
        case KEY_RIGHT:
            // Right moves only onto a cell that holds a character, so it stops at the last one;
            // End goes on to the empty cell after it.
            if (!list && QwilEdit.cursorColumn + 1 < width(f) &&
                holds(f, QwilEdit.cursorColumn + 1))
                QwilEdit.cursorColumn++;
            break;
        case KEY_INSERT:
            QwilEdit.insert = !QwilEdit.insert;
            break;
        case KEY_DELETE:
            if (!list) deleteAt(f, QwilEdit.cursorColumn);
            break;
        case KEY_BACKSPACE:
            if (list) break;
            // In a full field the cursor rests on the last character instead of after it.
            // Backspace then clears that one: "ABC" in three cells becomes "AB", where the
            // ordinary branch would remove the B.
            if (QwilEdit.cursorColumn == width(f) - 1 && holds(f, QwilEdit.cursorColumn)) {
                emptyCell(f, QwilEdit.cursorColumn, colourOf(f, i, 3));
            } else if (QwilEdit.cursorColumn > 0) {
                QwilEdit.cursorColumn--;
                deleteAt(f, QwilEdit.cursorColumn);
            }
            break;
        default:
            handled = false;
            break;
        }
        if (handled) continue;
        bool inTable = false;
        // The table is searched only for keys the switch did not take, so an entry for Enter or
        // Tab has no effect. The position is saved before the handler runs, which lets it see or
        // change where the form stands, and the first matching entry wins.
        for (int k = 0; k < f->keyCount && f->keyTable; k++)
            if (f->keyTable[k].key == key) {
                f->currentField = int16_t(QwilEdit.currentField);
                f->cursorX = int16_t(QwilEdit.cursorColumn);
                f->cursorY = int16_t(lineY(f));
                if (f->keyTable[k].handler) f->keyTable[k].handler(f);
                inTable = true;
                break;
            }
        if (!inTable && key < 256) typeKey(f, key);
    }
}

// Converts one field while the form stays open. An emptied field still returns 1, with its value
// set to null; 0 means a bad index or no memory.
int read_field(Form* f, int index) {
    if (!f || index < 0 || index >= f->fieldCount) return 0;
    Pending p;
    if (!prepare(f, index, &p)) return 0;
    commit(f, index, &p);
    return 1;
}

void hide_form(Form* f) {
    if (f) hide_window(f->window);
}

// The values stay with the fields and can be read after the form is closed, as get_golf_path does.
// Those the library made last until free_field_value or a later conversion frees them.
void close_form(Form* f) {
    if (!f) return;
    for (int i = f->fieldCount - 1; i >= 0; i--)
        if (isList(f, i)) close_list_box(f->labels[i].listBox);
    destroy_window(f->window);
    freeFieldLines(f);
    qwil_free(f);
}
