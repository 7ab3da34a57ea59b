// UPDATE.TXT, the description the installer copies into the game folder and shows, in each
// edition: on the update disc the German one in its place, the English one below EN\.
#pragma once

#include "update/qwil/words.h"

constexpr const char* ReadmeName = "UPDATE.TXT";
// The English readme's folder on the update disc.
constexpr const char* EnglishReadmeFolder = "EN";

// Code page 437, CR LF line ends; the table by QwilLanguage.
extern const char ReadmeGerman[];
extern const char ReadmeEnglish[];
extern const char* const UpdateReadme[QWIL_LANGUAGES];
