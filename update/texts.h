// The installer's texts by id, in each edition (code page 437 on the text screen; the
// printed ones plain ASCII). The edition is the text windows' (QwilEdition).
#pragma once

enum UpdateTextId : int {
    UT_FILE_EXE, // the copying message of each file
    UT_FILE_DAT,
    UT_FILE_TXT,
    UT_FILE_GUS,
    UT_FILE_ULTRAMID_EXE,
    UT_FILE_ULTRAMID_INI,
    UT_TITLE,
    UT_FATAL_ERROR,
    UT_NOT_COMPLETED, // printed
    UT_PATH_LABEL,
    UT_PRESS_ENTER,
    UT_ABORTED,
    UT_NO_EXE,
    UT_NO_BAT,
    UT_NO_CFG,
    UT_VERIFIED,
    UT_ERROR_OPENING, // %s: the file
    UT_ERROR_CREATING,
    UT_ERROR_READING,
    UT_ERROR_WRITING,
    UT_COPYING,
    UT_GUS_QUESTION,
    UT_CFG_OPEN_FAILED,
    UT_CFG_CREATE_FAILED,
    UT_BAT_OPEN_FAILED,
    UT_BAT_CREATE_FAILED,
    UT_CONFIG_WRITTEN,
    UT_BANNER,      // printed
    UT_DONE,        // printed
    UT_GAME_FOLDER, // printed; %s the folder, %s the same for the shell
    UT_COUNT
};

struct UpdateText {
    UpdateTextId id;
    const char* text;
};
// In the order of UpdateTextId.
extern const UpdateText UpdateTextsGerman[UT_COUNT];
extern const UpdateText UpdateTextsEnglish[UT_COUNT];

const char* updateText(UpdateTextId id);
// The edition of the host's locale ("de...": German), for the text windows.
void chooseUpdateEdition();
