// The map of WorkBuffer: every region its users keep there, and which regions are in use at
// the same time (those must not overlap; the others may share bytes).
#pragma once

#include "game/base/buffers.h"

struct WorkRegion {
    int offset, size;
};

inline uint8_t* workRegion(const WorkRegion& r) {
    return WorkBuffer + r.offset;
}

// ---- the shot screen ---------------------------------------------------------------------

// The open panel's picture: the zoom map's panel (153 x 336) is the largest, then the club
// panel (152 x 336), the options (168 x 200), the swing meter (232 x 88), the information
// panel (177 x 94) and the putting meter (71 x 142).
constexpr WorkRegion PanelPictureRegion = {0, 51408};
// The putting meter's picture (71 x 142), and its seven scales of 40 x 24 beside it.
constexpr WorkRegion PuttPictureRegion = {0, 10082};
constexpr WorkRegion PuttScaleRegion = {20000, 6720};
// A sub-panel of the club panel (152 x 100), drawn over the club panel's middle.
constexpr WorkRegion ClubSubPanelRegion = {52000, 15200};
// The pixels under the zoom effect's sixteen dotted outlines; an outline of a rectangle on
// the screen holds at most 1,042 pixels.
constexpr int OutlineMostPixels = 1042;
constexpr WorkRegion ZoomOutlineRegion = {54000, 16 * OutlineMostPixels};
// The same pixels while a panel or an icon is dragged: one outline.
constexpr WorkRegion DragOutlineRegion = {54000, OutlineMostPixels};
// The information panel's value box (68 x 65) and slope compass (73 x 73).
constexpr WorkRegion InfoValueRegion = {69000, 4420};
constexpr WorkRegion InfoCompassRegion = {80000, 5329};
// The zoom map of the hole, decoded whole: the rest of the buffer after the information
// panel's pictures (a narrow hole's map holds up to 110,000 pixels).
constexpr int ZoomMapOffset = InfoCompassRegion.offset + InfoCompassRegion.size;
constexpr WorkRegion ZoomMapRegion = {ZoomMapOffset, WorkBufferSize - ZoomMapOffset};
// The out-of-play message picture, decoded with this much room.
constexpr WorkRegion MessagePictureRegion = {0, 100000};
// The fly-over decoder's tables.
constexpr WorkRegion FlyoverDecodeRegion = {0, 40000};

// ---- the menu screens --------------------------------------------------------------------

// A backdrop file read by drawCmpToScreen.
constexpr WorkRegion BackdropFileRegion = {0, 20000};
// One flag of 48 x 48, and the strip of ten flags.
constexpr WorkRegion FlagRegion = {54000, 2304};
constexpr WorkRegion FlagStripRegion = {69000, 10 * 2304};
// The small font (352 x 8).
constexpr WorkRegion SmallFontRegion = {60000, 2816};
// The help text's 70 slots of 72 characters.
constexpr WorkRegion HelpPageRegion = {140000, 70 * 72};

// ---- in use together ---------------------------------------------------------------------

constexpr int RegionSetMost = 8;
struct WorkRegionSet {
    const char* what;
    int count;
    const WorkRegion* regions[RegionSetMost];
};

inline constexpr WorkRegionSet RegionsInUseTogether[] = {
    // A panel opens and closes with the zoom effect after its picture is decoded.
    {"panel zoom", 2, {&PanelPictureRegion, &ZoomOutlineRegion}},
    {"club sub-panel", 2, {&PanelPictureRegion, &ClubSubPanelRegion}},
    // The value box is written after the zoom has opened the panel, and unused at its close.
    {"information panel zoom", 3, {&PanelPictureRegion, &InfoCompassRegion, &ZoomOutlineRegion}},
    {"information panel",
     4,
     {&PanelPictureRegion, &InfoCompassRegion, &InfoValueRegion, &DragOutlineRegion}},
    {"zoom map", 3, {&PanelPictureRegion, &ZoomMapRegion, &ZoomOutlineRegion}},
    {"putting meter", 3, {&PuttPictureRegion, &PuttScaleRegion, &ZoomOutlineRegion}},
    {"out of play", 1, {&MessagePictureRegion}},
    {"fly-over", 1, {&FlyoverDecodeRegion}},
    {"menu screens",
     5,
     {&BackdropFileRegion, &FlagRegion, &FlagStripRegion, &SmallFontRegion, &HelpPageRegion}},
};
