// The installer's German texts.
#include "update/texts.h"

// Holds the German texts, which updateText picks by position without looking at the id stored in
// the row. The rows must therefore stay in the order of UpdateTextId, or a message appears under
// the wrong id. Umlauts for the text screen are single bytes written as hex escapes. Such an
// escape swallows every hex digit after it, so the literal is split where the next letter is one,
// as before "cken" and "ffnen"; "uft" needs no split because u is not a hex digit. The printed
// texts avoid these bytes, hence "Unterstuetzung" in UT_DONE.
const UpdateText UpdateTextsGerman[UT_COUNT] = {
    {UT_FILE_EXE, "TARNEK.EXE - Das neue Programm"},
    {UT_FILE_DAT, "TARNEK.DAT - Kameras der Flugbilder"},
    {UT_FILE_TXT, "UPDATE.TXT - Beschreibung der Neuerungen"},
    {UT_FILE_GUS, "GUS0.BIN - Treiber der Gravis Ultrasound"},
    {UT_FILE_ULTRAMID_EXE, "ULTRAMID.EXE - Gravis-Hilfsdatei"},
    {UT_FILE_ULTRAMID_INI, "ULTRAMID.INI - Gravis-Hilfsdatei"},
    {UT_TITLE, "Orvalle UPDATE"},
    {UT_FATAL_ERROR, "Schwerer Fehler"},
    {UT_NOT_COMPLETED, "UPDATE wurde nicht erfolgreich beendet.\n"},
    {UT_PATH_LABEL, "Pfad von BRISOL"},
    {UT_PRESS_ENTER, "[Enter] dr\x81"
                     "cken, wenn richtig"},
    {UT_ABORTED, "Orvalle-Update abgebrochen!"},
    {UT_NO_EXE, "TARNEK.EXE nicht im angegebenen Verzeichnis gefunden."},
    {UT_NO_BAT, "GOLF.BAT nicht im angegebenen Verzeichnis gefunden."},
    {UT_NO_CFG, "Golf-Konfiguration nicht im angegebenen Verzeichnis gefunden."},
    {UT_VERIFIED, "Orvalle-Dateien gepr\x81"
                  "ft - UPDATE beginnt"},
    {UT_ERROR_OPENING, "Fehler beim \x99"
                       "ffnen von %s."},
    {UT_ERROR_CREATING, "Fehler beim Anlegen von %s."},
    {UT_ERROR_READING, "Fehler beim Lesen von %s."},
    {UT_ERROR_WRITING, "Fehler beim Schreiben von %s."},
    {UT_COPYING, "Kopieren l\x84uft"},
    {UT_GUS_QUESTION, "GUS-Unterst\x81tzung einrichten Y/N?"},
    {UT_CFG_OPEN_FAILED, "GOLF.CFG l\x84sst sich nicht \x94"
                         "ffnen."},
    {UT_CFG_CREATE_FAILED, "GOLF.CFG l\x84sst sich nicht anlegen."},
    {UT_BAT_OPEN_FAILED, "GOLF.BAT l\x84sst sich nicht \x94"
                         "ffnen."},
    {UT_BAT_CREATE_FAILED, "GOLF.BAT l\x84sst sich nicht anlegen."},
    {UT_CONFIG_WRITTEN, "Neue Konfiguration und Startdatei geschrieben."},
    {UT_BANNER, "\nQuillon Orvalle - Selvane Update auf v1.02\n\n"},
    {UT_DONE, "Update erfolgreich installiert.\nGOLF startet das Programm.\n\nHinweis: Mit "
              "Gravis-Unterstuetzung muss das Programm mit GOLF.BAT gestartet\nwerden, da "
              "zuerst ULTRAMID eingerichtet wird.\n"},
    {UT_GAME_FOLDER, "\nDer Spielordner ist %s; dorthin wechseln mit:\n  cd %s\n"},
};
