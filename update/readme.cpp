// The readme of each edition.
#include "update/readme.h"

const char* const UpdateReadme[QWIL_LANGUAGES] = {ReadmeGerman, ReadmeEnglish};
