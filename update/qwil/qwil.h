// QWIL, the installer's text-window library.
#pragma once

#include "update/qwil/form.h"    // forms, fields and list boxes
#include "update/qwil/heap.h"    // the library's memory
#include "update/qwil/keys.h"    // keys and mouse
#include "update/qwil/message.h" // message boxes
#include "update/qwil/screen.h"  // set-up, the DOS screen, cells, boxes, cursor
#include "update/qwil/viewer.h"  // text file viewer
#include "update/qwil/window.h"  // windows and hot spots
