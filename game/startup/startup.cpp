// Start-up: command line, memory, buffers, golf.cfg, hardware, resources, roster, menus.
#include "game/startup/startup.h"
#include "game/base/texts.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/base/menu_ids.h"
#include "game/base/vectors.h"
#include "game/flight/flight.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/grab.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/menus/menus.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "game/sound/disc.h"
#include "game/sound/sound.h"
#include "game/startup/demo_entry.h"
#include "game/startup/hole_entry.h"
#include "game/startup/resource_table.h"
#include "game/startup/startup_hooks.h"
#include "game/ui/menu_state.h"
#include "game/ui/splash.h"
#include "pc/dosfile.h"
#include "pc/machine.h"

#include <cstdlib>
#include <cstring>

// Buffer size for entries whose table size is 0: 65536 bytes.
constexpr uint32_t DefaultCmpBytes = 65536;
constexpr int MaxResources = 128;
// Runs parallel to ResourceTable: slot i holds the buffer of entry i, and palette entries leave
// theirs null. Some slots point at FontImage, AccentImages or a sample buffer and not at memory
// allocated here, so the slots must not be freed as a group.
static uint8_t* ResidentBuffers[MaxResources];

void normalEnd() {
    fatalExit(gameText(TEXT_END_MESSAGE));
}

static const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '\\');
    return slash ? slash + 1 : path;
}

// Looks for the part of the path after the last backslash, so "\\golf\\data\\menus\\title.cmp" is
// found as "title.cmp". The comparison is case-sensitive, palettes are skipped, and of two entries
// with the same file name the first one wins.
static int residentIndex(const char* fileName) {
    for (int i = 0; i < ResourceCount; i++)
        if (ResourceTable[i].kind != RES_PALETTE &&
            !std::strcmp(baseName(ResourceTable[i].path), fileName))
            return i;
    return -1;
}

uint8_t* residentData(const char* fileName) {
    int i = residentIndex(fileName);
    return i < 0 ? nullptr : ResidentBuffers[i];
}

uint32_t residentSize(const char* fileName) {
    int i = residentIndex(fileName);
    if (i < 0) return 0;
    return ResourceTable[i].size ? ResourceTable[i].size : DefaultCmpBytes;
}

void loadResources() {
    // Checked before the loop because i also indexes ResidentBuffers, which has 128 slots.
    if (ResourceCount > MaxResources) fatalExit("Too many resident files.\n");
    for (int i = 0; i < ResourceCount; i++) {
        const ResourceEntry& e = ResourceTable[i];
        if (e.kind == RES_PALETTE) {
            // A palette value other than PAL_CLUB or PAL_MENU ends up in GamePalette.
            uint8_t* dest = e.palette == PAL_CLUB   ? ClubPalette
                            : e.palette == PAL_MENU ? MenuPalette
                                                    : GamePalette;
            loadPalette(dest, e.path, e.first, e.count);
            continue;
        }
        uint32_t size = e.size ? e.size : DefaultCmpBytes;
        const char* name = baseName(e.path);
        if (!std::strcmp(name, "font.cmp")) {
            ResidentBuffers[i] = FontImage;
            size = FontImageBytes;
        } else if (!std::strcmp(name, "accents.bin")) {
            ResidentBuffers[i] = AccentImages;
            size = AccentImageBytes;
        } else if (uint8_t* sample = residentSampleBuffer(name)) {
            ResidentBuffers[i] = sample; // the sound subsystem plays it from there
        }
        // Only entries without a buffer of their own get a zeroed block here. A second call would
        // find the slots filled and load into the same buffers.
        if (!ResidentBuffers[i]) ResidentBuffers[i] = static_cast<uint8_t*>(std::calloc(size, 1));
        if (e.kind == RES_CMP)
            loadCmp(ResidentBuffers[i], size, e.path);
        else
            loadRawFile(e.path, ResidentBuffers[i], size);
    }
}

void initHardwareAndResources() {
    checkDisc();
    if (SoundCard != 0) startSound(); // registers its removal with the exit path
    setVideoMode(VideoMode);
    loadResources();
    // residentData gives null until loadResources has filled the slots, so these lookups have to
    // follow it.
    MenuImages.pointer = residentData("mouse.cmp");
    MenuImages.displayIcon = residentData("display.cmp");
    // The middle of the 640 by 400 screen.
    PointerX = 320;
    PointerY = 200;
    setGrabKeyHandler(grabScreen);
    installKeyboardHandler();
    installCriticalErrorHandler();
    detectInput();
    // The version in shot_wiring.cpp fetches the ball pictures through residentData, so this too
    // must come after loadResources.
    startupClearShotState();
}

// The largest block the machine gives, held while WorkBuffer is allocated.
static void probeMemory() {
    // Coarse search: from 16 MiB down in steps of 4096 bytes until malloc succeeds.
    long size = 16777216;
    void* block = nullptr;
    while (size > 0 && !(block = std::malloc(size_t(size)))) size -= 4096;
    if (!block) fatalExit("help\n");
    std::free(block);
    block = nullptr;
    // Fine search, byte by byte, over the last coarse step. If 16773120 bytes was the first size
    // granted, this tries 16777216 down to 16773120 and keeps the first block it gets.
    for (long s = size + 4096; s >= size && !block; s--) block = std::malloc(size_t(s));
    if (!block) {
        pcPrint("Error unable to remalloc\n");
        fatalExit("help\n");
    }
    WorkBuffer = static_cast<uint8_t*>(std::calloc(WorkBufferSize, 1));
    if (!WorkBuffer) pcPrint("Error \n");
    std::free(block);
}

void gameMain(int argc, char** argv, bool configReport) {
    // Defaults come before the command line and golf.cfg are read, so whatever those set later
    // stands.
    SbPort = 0x220;
    SbIrq = 5;
    SbDma = 1;
    FlybyAvailable = false;
    SoundCard = 0;
    applyCommandLine(argc, argv);
    probeMemory();
    DosFile* cfg = dosOpen("golf.cfg", "r");
    if (!cfg) fatalExit("cannot open config file\n");
    // These four are set after the command line and before golf.cfg, so values read from the file
    // replace them.
    LandingViewOn = true;
    FlybyOn = EffectsOn = CommentaryOn = false;
    const char* wrong = readConfigLines(cfg);
    dosCloseAll();
    if (!LanguageRead) Language = languageFromLocale();
    // The error text is held back until the files are closed and the language is settled.
    if (wrong) fatalExit(wrong);
    // The report ends here, before the screen buffers, the sound driver and the video mode are
    // touched.
    if (configReport) {
        printConfigReport();
        pcExit(0);
    }
    ScreenArray = static_cast<uint8_t*>(std::calloc(ScreenArraySize, 1));
    if (!ScreenArray) pcPrint("not enough memory for screenarray\n");
    GroundMap = static_cast<uint8_t*>(std::calloc(GroundMapSize, 1));
    if (!GroundMap) {
        pcPrint("Not enough memory for ground map.\n");
        // Gives up the flyby to make room: its buffer is freed, the feature is marked unavailable,
        // and the ground map is tried once more before the game stops.
        std::free(FlybyBuffer);
        FlybyBuffer = nullptr;
        FlybyAvailable = false;
        GroundMap = static_cast<uint8_t*>(std::calloc(GroundMapSize, 1));
        if (!GroundMap) fatalExit("Fatal memory problems not enough menory for ground_map.\n");
    }
    // A failed allocation of either buffer has only printed a message so far; this is where it
    // ends the program.
    if (!WorkBuffer || !ScreenArray) fatalExit("Not enough memory for the work buffers.\n");
    if (!LanguageRead) LanguageRead = saveLanguage(); // the first start keeps its choice
    // In shot_wiring.cpp this hands over residentData and residentSize as functions, not the
    // buffers themselves, so it can run before the resources are loaded.
    startupWireSprites();
    startupWireComputer();
    pcSetCloseHandler(normalEnd);
    initHardwareAndResources();
    initRoster();
    calibrateJoystick();
    resetConditions();                                     // wind strength 100, ground firmness 0
    if (CurrentDisc < 2 && !HoleEntryNumber) showSplash(); // --hole goes straight to its hole
    loadRosterAtStartUp();
    if (Demo.asked) playDemo();
    // playHoleEntry does not return, so the menus are reached only when no hole was asked for.
    if (HoleEntryNumber) playHoleEntry(HoleEntryNumber);
    runMenus(MENU_TITLE);
}
