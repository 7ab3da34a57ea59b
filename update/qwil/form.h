// QWIL forms: labelled input fields edited on the screen, typed values on confirmation,
// and list box fields.
#pragma once

#include <cstdint>

struct Window;
struct Form;

struct ListOption {
    const char* text; // nullptr ends the options
    int16_t data;
};

struct ListBox {
    Window* listWindow;
    int16_t selected;
    int16_t firstShown;
    const ListOption* options;
};

enum FieldType {
    FIELD_CHAR = 0,      // any character below 128: one character
    FIELD_INT = 1,       // "0123456789-": 16-bit integer
    FIELD_FLOAT = 2,     // "0123456789-.": single-precision number
    FIELD_TEXT = 3,      // any character
    FIELD_CHOICE = 4,    // upper-cased, one of allowedChars: one character
    FIELD_PATH = 5,      // any character a host path can have (blanks too)
    FIELD_YES_NO = 6,    // upper-cased Y or N: one character
    FIELD_LOWER = 7,     // lower-cased, below 128
    FIELD_UPPER = 8,     // upper-cased, below 128
    FIELD_SECRET = 9,    // upper-cased, nothing shown at first
    FIELD_LETTERS = 10,  // letters
    FIELD_ALNUM = 11,    // letters and digits
    FIELD_UPPER_ID = 12, // upper-cased letters and digits
    FIELD_LOWER_ID = 13, // lower-cased letters and digits
    FIELD_LIST = 14,     // list box: the chosen option
};

struct Label {
    int16_t labelX, labelY; // inside the form window
    int16_t fieldType;
    const int16_t* fieldColours; // label, current label, field, current field
    const char* labelText;
    const char* helpTopic;
    ListBox* listBox; // FIELD_LIST only
};

struct Field {
    int16_t fieldX, fieldY; // inside the form window
    int16_t fieldWidth;
    void* value;              // char, int16_t, float, int16_t option, or text of fieldWidth + 1
    const char* allowedChars; // FIELD_CHOICE only
    const char* placeholder;  // shown when there is no value
    // Characters the field holds; more than fieldWidth: the field scrolls sideways to show the
    // cursor. 0: fieldWidth.
    int16_t textLength = 0;
};

// The text of a field that scrolls (kept off the screen) and its first column shown.
struct FieldLine {
    uint8_t* chars; // textLength cells, 0 where empty; nullptr for a field that does not scroll
    int16_t scroll;
};

struct FormKey {
    int16_t key;
    void (*handler)(Form* form);
};

struct Form {
    int16_t fieldCount, currentField, keyCount;
    int16_t cursorX, cursorY; // saved cursor column (in the field) and line
    Window* window;
    Label* labels;
    Field* fields;
    const FormKey* keyTable;
    FieldLine* lines; // one per field
};

// The form being edited.
struct QwilEditState {
    int currentField = 0;
    int cursorColumn = 0;
    int firstColumn = 0, lastColumn = 0; // screen columns of the current field
    bool insert = false;
};
extern QwilEditState QwilEdit;

Form* create_form(int x, int y, int width, int height, const char* title, const char* footer,
                  Label* labels, Field* fields, int count, const FormKey* keyTable, int keyCount,
                  int startField);
int read_form(Form* form, int escAllowed); // 13 confirmed, -1 left with Esc
void close_form(Form* form);
int read_field(Form* form, int index); // 1 when the field's text converted
void hide_form(Form* form);

// The character a field of this type stores for a typed key, or -1 when it refuses it.
int field_accepts(int type, int key, const char* allowedChars);
// Frees a value the library made (values the caller supplied are left alone).
void free_field_value(void* value);
