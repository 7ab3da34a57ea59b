// Forms: the keys each field type takes, editing, field order, conversion, list boxes.
#include "qwil_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace qwiltest;

namespace {

// Plays scripted keys and mouse clicks into forms and list boxes. Each test starts a screen,
// builds a form over its own labels and fields, queues the input and calls read_form, then checks
// both the cells on the screen and the values stored in the fields. A form stays open after
// read_form and can be read again with its text kept, until close_form. The form works on the
// caller's label and field through pointers, so OneField keeps all three together and must outlive
// the form.
struct OneField {
    Label label;
    Field field;
    Form* form;
};

// A form 60 x 5 at (0, 0): the label at (2, 2), the field at (10, 2).
void openForm(OneField& f, int type, int width, void* value, const char* allowed = nullptr) {
    // The type belongs to the label and the width to the field. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    f.label = Label{2, 2, int16_t(type), nullptr, "Name", nullptr, nullptr};
    f.field = Field{10, 2, int16_t(width), value, allowed, nullptr};
    f.form = create_form(0, 0, 60, 5, "Form", "Press [Enter] when correct", &f.label, &f.field, 1,
                         nullptr, 0, 0);
    ASSERT_NE(f.form, nullptr);
}

// Reads the cells where openForm puts the field; empty ones come back as dots.
std::string fieldRow(int width) {
    return row(2, 10, 10 + width - 1);
}

// A refused key is dropped and typing goes on: "-12a.3" in an integer field loses the letter and
// the point and shows -123. Some types change the case instead, so "ab" becomes AB where the
// allowed set is ABC.
TEST(QwilForm, FieldTypesTakeTheirKeys) {
    struct Case {
        int type;
        const char* typed;
        const char* shown;
        const char* allowed;
    } cases[] = {
        {FIELD_CHAR, "a\x82\x7f", "a\x7f", nullptr},
        {FIELD_INT, "-12a.3", "-123", nullptr},
        {FIELD_FLOAT, "1.5x", "1.5", nullptr},
        {FIELD_TEXT, "a b\x82", "a b\x82", nullptr},
        {FIELD_CHOICE, "xabq", "AB", "ABC"},
        {FIELD_PATH, "C:\\a b~\x7f", "C:\\a b~",
         nullptr}, // blanks too: a host folder can have them
        {FIELD_YES_NO, "xy", "Y", nullptr},
        {FIELD_LOWER, "AbC", "abc", nullptr},
        {FIELD_UPPER, "aBc!", "ABC!", nullptr},
        {FIELD_LETTERS, "a1 b", "ab", nullptr},
        {FIELD_ALNUM, "a1 _b", "a1b", nullptr},
        {FIELD_UPPER_ID, "a1-b", "A1B", nullptr},
        {FIELD_LOWER_ID, "A1-B", "a1b", nullptr},
    };
    for (const auto& c : cases) {
        startScreen();
        OneField f;
        openForm(f, c.type, 8, nullptr, c.allowed);
        typeText(c.typed);
        keys({KEY_ENTER});
        EXPECT_EQ(read_form(f.form, 1), KEY_ENTER);
        std::string want = c.shown;
        // Pads with the dots of the empty cells, so -123 is expected as "-123....", and a stray
        // character further right fails too.
        want.resize(8, '.');
        EXPECT_EQ(fieldRow(8), want) << "type " << c.type;
        close_form(f.form);
    }
}

// A field that starts without a value gets one made on confirmation. A yes/no field writes into
// the caller's own character, while a path gets a new string and leaves the initial text as it
// was.
TEST(QwilForm, ConfirmationMakesTypedValues) {
    startScreen();
    OneField f;
    openForm(f, FIELD_INT, 6, nullptr);
    typeText("-42");
    keys({KEY_ENTER});
    ASSERT_EQ(read_form(f.form, 1), KEY_ENTER);
    ASSERT_NE(f.field.value, nullptr);
    EXPECT_EQ(*static_cast<int16_t*>(f.field.value), -42);
    // Only a minus sign: no value.
    keys({KEY_HOME, KEY_RIGHT, KEY_DELETE, KEY_DELETE, KEY_ENTER});
    ASSERT_EQ(read_form(f.form, 1), KEY_ENTER);
    EXPECT_EQ(f.field.value, nullptr);
    close_form(f.form);

    openForm(f, FIELD_FLOAT, 8, nullptr);
    typeText("2.5");
    keys({KEY_ENTER});
    read_form(f.form, 1);
    EXPECT_FLOAT_EQ(*static_cast<float*>(f.field.value), 2.5f);
    close_form(f.form);

    char answer = 'N';
    openForm(f, FIELD_YES_NO, 1, &answer);
    EXPECT_EQ(fieldRow(1), "N");
    typeText("y");
    keys({KEY_ENTER});
    read_form(f.form, 0);
    EXPECT_EQ(f.field.value, &answer); // the caller's value, changed
    EXPECT_EQ(answer, 'Y');
    close_form(f.form);

    static char initial[] = "C:\\GAME\\";
    openForm(f, FIELD_PATH, 20, initial);
    EXPECT_EQ(fieldRow(20), "C:\\GAME\\............");
    keys({KEY_END});
    typeText("X  ");
    keys({KEY_ENTER});
    read_form(f.form, 1);
    EXPECT_STREQ(static_cast<char*>(f.field.value), "C:\\GAME\\X"); // trailing blanks go
    EXPECT_STREQ(initial, "C:\\GAME\\");                            // left alone
    close_form(f.form);
}

// A path field that holds more than it shows: it scrolls to keep the cursor in sight, and
// the whole text is confirmed.
TEST(QwilForm, LongFieldScrollsAndKeepsItsWholeText) {
    startScreen();
    static char initial[] = "C:\\GAME\\";
    // Taken before the form exists, so the check at the end covers everything the form allocates.
    long live = QwilHeap.live;
    OneField f;
    f.label = Label{2, 2, FIELD_PATH, nullptr, "Name", nullptr, nullptr};
    // The last member lets the field hold 40 characters while it shows 10.
    f.field = Field{10, 2, 10, initial, nullptr, nullptr, 40};
    f.form = create_form(0, 0, 60, 5, "Form", "Press [Enter] when correct", &f.label, &f.field, 1,
                         nullptr, 0, 0);
    ASSERT_NE(f.form, nullptr);
    EXPECT_EQ(fieldRow(10), "C:\\GAME\\..");
    std::string tail = "My Folder\\deeper";
    keys({KEY_END});
    typeText(tail.c_str());
    // F10 confirms as Enter does, and read_form reports it as KEY_ENTER.
    keys({KEY_F10});
    ASSERT_EQ(read_form(f.form, 1), KEY_ENTER);
    std::string whole = "C:\\GAME\\" + tail;
    EXPECT_STREQ(static_cast<char*>(f.field.value), whole.c_str());
    // The end shown, the cursor on the first empty cell after it.
    EXPECT_EQ(fieldRow(10), whole.substr(whole.size() - 9) + ".");
    EXPECT_EQ(pcTextView().cursorX, 19);

    // Home scrolls back; a deletion at the start pulls the hidden rest in.
    keys({KEY_HOME, KEY_DELETE, KEY_DELETE, KEY_F10});
    ASSERT_EQ(read_form(f.form, 1), KEY_ENTER);
    // Without "C:" 22 characters remain, and the view starts at the first of them again.
    EXPECT_EQ(fieldRow(10), whole.substr(2, 10));
    EXPECT_STREQ(static_cast<char*>(f.field.value), whole.substr(2).c_str());
    EXPECT_EQ(pcTextView().cursorX, 10);

    // Full: insert refuses, overwrite stops at the last character.
    keys({KEY_END});
    typeText(std::string(60, 'z').c_str());
    keys({KEY_F10});
    ASSERT_EQ(read_form(f.form, 1), KEY_ENTER);
    // 22 characters and 18 of the typed ones make 40; the other 42 must not lengthen the text.
    EXPECT_EQ(std::strlen(static_cast<char*>(f.field.value)), 40u);
    close_form(f.form);
    // Three confirmations each made a string. The replaced ones are freed, and the last outlives
    // the form, which leaves it to the caller.
    EXPECT_EQ(QwilHeap.live, live + 1); // the confirmed value only
}

// The field has 4 cells and starts full unless a case says otherwise. End on full text puts the
// cursor on the last cell, so 'e' replaces the d and gives "abce". Inserting is refused then,
// because it would push a character out.
TEST(QwilForm, InsertOverwriteDeleteAndBackspace) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* shown;
        const char* value = "abcd";
    } cases[] = {
        {"overwrite", {KEY_HOME, 'X'}, "Xbcd"},
        {"insert", {KEY_HOME, KEY_INSERT, 'X'}, "Xabc", "abc"}, // the last cell is empty: room
        {"insert refused when full", {KEY_END, 'e', KEY_HOME, KEY_INSERT, 'X'}, "abce"},
        {"delete", {KEY_HOME, KEY_RIGHT, KEY_DELETE}, "acd."},
        {"backspace", {KEY_END, KEY_BACKSPACE}, "abc."},
        {"backspace at the last column empties it", {KEY_END, 'e', KEY_BACKSPACE}, "abc."},
        {"right stops at the text",
         {KEY_HOME, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, 'Z'},
         "abcZ"},
        {"left stops at the start", {KEY_HOME, KEY_LEFT, 'Z'}, "Zbcd"},
    };
    for (const auto& c : cases) {
        startScreen();
        static char value[8];
        // The buffer is shared by all cases, so it is filled again before each form opens.
        std::strcpy(value, c.value);
        OneField f;
        openForm(f, FIELD_TEXT, 4, value);
        for (int k : c.keys) keys({k});
        keys({KEY_ENTER});
        read_form(f.form, 1);
        EXPECT_EQ(fieldRow(4), c.shown) << c.what;
        close_form(f.form);
    }
}

TEST(QwilForm, FieldOrderAndEsc) {
    startScreen();
    Label labels[3];
    Field fields[3];
    for (int i = 0; i < 3; i++) {
        labels[i] = Label{2, int16_t(1 + i), FIELD_TEXT, nullptr, "L", nullptr, nullptr};
        fields[i] = Field{5, int16_t(1 + i), 5, nullptr, nullptr, nullptr};
    }
    Form* f = create_form(0, 0, 30, 6, "F", "[Esc] Exit", labels, fields, 3, nullptr, 0, 0);
    // Shift-Tab on the first goes to the last; Tab on the last to the first.
    keys({KEY_SHIFT_TAB, 'c', KEY_TAB, 'a', KEY_DOWN, 'b', KEY_CTRL_PGUP, KEY_PGUP, KEY_PGDN,
          KEY_TAB, 'x', KEY_ESC});
    // Esc gives -1 but leaves the form open with its text, so it can be read again below.
    EXPECT_EQ(read_form(f, 1), -1);
    EXPECT_EQ(row(1, 5, 9), "a....");
    // The keys after 'b' move about and come back to the middle field. Its cursor is on the first
    // column again, so 'x' replaces the b.
    EXPECT_EQ(row(2, 5, 9), "x...."); // a field is entered at its first column
    EXPECT_EQ(row(3, 5, 9), "c....");
    EXPECT_EQ(f->currentField, 1);
    // Without escAllowed, Esc does nothing.
    keys({KEY_ESC, 'y', KEY_ENTER});
    EXPECT_EQ(read_form(f, 0), KEY_ENTER);
    EXPECT_EQ(row(2, 5, 9), "xy..."); // taken up where it was left
    close_form(f);
}

TEST(QwilForm, HighlightFollowsTheCurrentField) {
    startScreen();
    Label labels[2] = {{2, 1, FIELD_TEXT, &Qwil.colours.scheme[8], "One", nullptr, nullptr},
                       {2, 2, FIELD_TEXT, &Qwil.colours.scheme[8], "Two", nullptr, nullptr}};
    Field fields[2] = {{8, 1, 4, nullptr, nullptr, nullptr}, {8, 2, 4, nullptr, nullptr, nullptr}};
    // The final argument is 1 here and 0 in the other tests; it turns the highlight on.
    Form* f = create_form(0, 0, 30, 5, "F", "", labels, fields, 2, nullptr, 0, 1);
    keys({KEY_ENTER});
    read_form(f, 1);
    // Enter confirmed from the first field, so that one is still current and differs from the
    // second in both label and field colour.
    EXPECT_EQ(attr(2, 1), 0x70);
    EXPECT_EQ(attr(8, 1), 0x7F);
    EXPECT_EQ(attr(2, 2), 0x74);
    EXPECT_EQ(attr(8, 2), 0x4F);
    close_form(f);
}

// All values are made before any is stored. When the second cannot be allocated the first is freed
// again, the fields keep what they had, and the form goes on reading keys.
TEST(QwilForm, FailedConfirmationRingsAndStoresNothing) {
    startScreen();
    Label labels[2] = {{2, 1, FIELD_TEXT, nullptr, "A", nullptr, nullptr},
                       {2, 2, FIELD_TEXT, nullptr, "B", nullptr, nullptr}};
    Field fields[2] = {{5, 1, 4, nullptr, nullptr, nullptr}, {5, 2, 4, nullptr, nullptr, nullptr}};
    Form* f = create_form(0, 0, 30, 5, "F", "", labels, fields, 2, nullptr, 0, 0);
    typeText("ab");
    // Measured with the form open and the text typed, so only the values made on confirmation can
    // change it.
    long live = QwilHeap.live;
    bool refused = false;
    // This step runs once the first Enter is spent, while read_form waits for another key. It
    // checks that nothing was left allocated, lifts the limit and sends the Enter that succeeds.
    Script.steps = {[&] {
        refused = QwilHeap.live == live; // the first value was made and freed again
        QwilHeap.failAfter = -1;
        keys({KEY_ENTER});
    }};
    keys({KEY_ENTER});
    QwilHeap.failAfter = 1; // the second value cannot be had
    EXPECT_EQ(read_form(f, 1), KEY_ENTER);
    EXPECT_TRUE(refused);
    EXPECT_STREQ(static_cast<char*>(fields[0].value), "ab");
    close_form(f);
}

TEST(QwilForm, KeyTableHandlersAndLiteralKeys) {
    startScreen();
    // Static because the handler is a plain function pointer: its lambda cannot capture, but it
    // can reach statics.
    static int called = 0;
    static int fieldSeen = -1;
    FormKey table[] = {{int16_t(KEY_F1 + 1), [](Form* f) {
                            called++;
                            fieldSeen = f->currentField;
                        }}};
    Label label{2, 1, FIELD_TEXT, nullptr, "A", nullptr, nullptr};
    Field field{5, 1, 6, nullptr, nullptr, nullptr};
    Form* f = create_form(0, 0, 30, 4, "F", "", &label, &field, 1, table, 1, 0);
    // The first key is in the table and runs the handler; F1 is not and does nothing. Ctrl-P makes
    // the next key literal, so the first Enter goes into the field as a carriage return and only
    // the second confirms.
    keys({KEY_F1 + 1, KEY_F1, 'a', KEY_CTRL_P, KEY_ENTER, KEY_ENTER});
    EXPECT_EQ(read_form(f, 1), KEY_ENTER);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(fieldSeen, 0);
    EXPECT_EQ(row(1, 5, 6), "a\r");
    close_form(f);
}

TEST(QwilForm, MouseChoosesFieldsAndFooterKeys) {
    startScreen();
    Label labels[2] = {{2, 1, FIELD_TEXT, nullptr, "A", nullptr, nullptr},
                       {2, 2, FIELD_TEXT, nullptr, "B", nullptr, nullptr}};
    Field fields[2] = {{5, 1, 4, nullptr, nullptr, nullptr}, {5, 2, 4, nullptr, nullptr, nullptr}};
    Form* f = create_form(0, 0, 30, 5, "F", "[Esc] Exit", labels, fields, 2, nullptr, 0, 0);
    // Clicking a label selects its field, which is why 'q' lands in the second one. Row 4 is the
    // bottom line of the form, and a click on the bracketed key name there counts as pressing that
    // key, so read_form returns -1.
    Script.steps = {[] { mouseAt(2, 2, 1); }, // the second label
                    [] { mouseAt(2, 2, 0); },   [] { keys({'q'}); },
                    [] { mouseAt(60, 20, 2); },          // outside: nothing
                    [] { mouseAt(60, 20, 0); }, [] { mouseAt(12, 4, 1); }}; // "[Esc]" of the footer
    EXPECT_EQ(read_form(f, 1), -1);
    EXPECT_EQ(row(2, 5, 8), "q...");
    close_form(f);
}

TEST(QwilListBox, KeysMoveTheSelectionAndConfirmGivesIt) {
    startScreen();
    // The null name ends the list, so there are six options, numbered 0 to 5.
    static const ListOption options[] = {{"one", 0},  {"two", 0}, {"three", 0}, {"four", 0},
                                         {"five", 0}, {"six", 0}, {nullptr, 0}};
    ListBox lb{nullptr, 0, 0, options};
    // A list field reaches its box through the label; create_form then opens the list window and
    // stores it in the box.
    Label label{2, 1, FIELD_LIST, nullptr, "Pick", nullptr, &lb};
    Field field{8, 1, 8, nullptr, nullptr, nullptr};
    Form* f = create_form(0, 0, 30, 7, "F", "", &label, &field, 1, nullptr, 0, 0);
    ASSERT_NE(lb.listWindow, nullptr);
    // The list window: lines 1..5 of the form, 3 options shown, arrows on its right frame.
    EXPECT_EQ(uint8_t(ch(17, 1)), 30);
    EXPECT_EQ(uint8_t(ch(17, 5)), 31);
    EXPECT_EQ(row(2, 9, 13), "one  ");
    EXPECT_EQ(attr(9, 2), Qwil.colours.scheme[6]);
    // Three steps down select option 3. The window held 0 to 2, so it moves by one and shows 1 to
    // 3.
    keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER});
    EXPECT_EQ(read_form(f, 1), KEY_ENTER);
    EXPECT_EQ(lb.selected, 3);
    EXPECT_EQ(lb.firstShown, 1); // one line at a time
    // The confirmed value is the option's number as a 16-bit integer, not its text.
    EXPECT_EQ(*static_cast<int16_t*>(field.value), 3);
    // End selects 5, and a page up goes back by the three options shown, to 2.
    keys({KEY_END, KEY_PGUP, KEY_ENTER});
    read_form(f, 1);
    EXPECT_EQ(lb.selected, 2);
    // Two is less than a page from the start, so the selection must stop at 0 and not go below it.
    keys({KEY_PGUP, KEY_UP, KEY_HOME, KEY_ENTER});
    read_form(f, 1);
    EXPECT_EQ(lb.selected, 0);
    EXPECT_EQ(lb.firstShown, 0);
    close_form(f);
    // Closing the form also clears the pointer in the caller's box, which would otherwise refer to
    // a closed window.
    EXPECT_EQ(lb.listWindow, nullptr);
}

} // namespace
