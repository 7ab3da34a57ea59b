// The installer's English texts.
#include "update/texts.h"

// Holds the English texts, used when QwilEdition is QWIL_ENGLISH. Each row must sit at the same
// position as its German counterpart, since both tables are indexed by the same id. The %s places
// must agree in number and order too, because the id alone does not tell which edition is
// formatted: one in each of the four file error texts, two in UT_GAME_FOLDER. A new id needs a row
// in both tables; the arrays are sized by UT_COUNT, so a row left out still compiles and leaves a
// null text at the end.
const UpdateText UpdateTextsEnglish[UT_COUNT] = {
    {UT_FILE_EXE, "TARNEK.EXE - New updated executable"},
    {UT_FILE_DAT, "TARNEK.DAT - Flyby camera details"},
    {UT_FILE_TXT, "UPDATE.TXT - Description of updates"},
    {UT_FILE_GUS, "GUS0.BIN - Gravis Ultrasound Driver"},
    {UT_FILE_ULTRAMID_EXE, "ULTRAMID.EXE - Gravis Support File"},
    {UT_FILE_ULTRAMID_INI, "ULTRAMID.INI - Gravis Support File"},
    {UT_TITLE, "Orvalle UPDATE"},
    {UT_FATAL_ERROR, "Fatal Error"},
    {UT_NOT_COMPLETED, "UPDATE has not been succesfully completed.\n"},
    {UT_PATH_LABEL, "Path of BRISOL"},
    {UT_PRESS_ENTER, "Press [Enter] when correct"},
    {UT_ABORTED, "Orvalle Update Aborted!"},
    {UT_NO_EXE, "TARNEK.EXE not found in specified directory."},
    {UT_NO_BAT, "GOLF.BAT not found in specified directory."},
    {UT_NO_CFG, "Golf configuration not found in specified directory."},
    {UT_VERIFIED, "Orvalle files verified - starting UPDATE"},
    {UT_ERROR_OPENING, "Error opening %s."},
    {UT_ERROR_CREATING, "Error creating %s."},
    {UT_ERROR_READING, "Error reading %s."},
    {UT_ERROR_WRITING, "Error writing %s."},
    {UT_COPYING, "Copying in progress"},
    {UT_GUS_QUESTION, "Do you want to setup GUS support Y/N?"},
    {UT_CFG_OPEN_FAILED, "Unable to open GOLF.CFG file."},
    {UT_CFG_CREATE_FAILED, "Unable to create GOLF.CFG file."},
    {UT_BAT_OPEN_FAILED, "Unable to open GOLF.BAT file."},
    {UT_BAT_CREATE_FAILED, "Unable to create GOLF.BAT file."},
    {UT_CONFIG_WRITTEN, "Updated configuration and starting batch file written."},
    {UT_BANNER, "\nQuillon Orvalle - Selvane Update to v1.02\n\n"},
    {UT_DONE, "Update installed successfully.\nType GOLF to start program.\n\nNote: If you have "
              "installed Gravis support the program must be started\nusing GOLF.BAT as "
              "ULTRAMID has to be setup first.\n"},
    {UT_GAME_FOLDER, "\nThe game folder is %s; change to it with:\n  cd %s\n"},
};
