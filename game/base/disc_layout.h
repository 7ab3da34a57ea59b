// What the discs hold, as the game and the disc builder must both see it: the per-hole file
// paths, which holes each disc carries, the disc label and the sizes of the shot screen's
// pictures. Data only; includes nothing.
#pragma once

// Paths below a disc's root, DOS form (the builder writes '/' for '\'); `%d` is the hole.
constexpr const char* HoleDatPath = "\\golf\\data\\hole%d\\hole.dat";
constexpr const char* ZoomMapPath = "\\golf\\data\\hole%d\\zoom_map.cmp";
constexpr const char* ViewPicturePath = "\\golf\\data\\hole%d\\screens\\p%04d.cmp"; // view 1..
constexpr const char* ViewDepthPath = "\\golf\\data\\hole%d\\screens\\z%04d.cmp";   // view 1..
constexpr const char* GroundMapPath = "\\golf\\data\\mapfiles\\map%d";
constexpr const char* CameraFilePath = "\\golf\\data\\cameras\\cam%d";
constexpr const char* FlybyFramePath = "\\golf\\data\\flybys\\flyby%02d.bpp";
constexpr const char* FlybyFilmPath = "\\golf\\data\\flybys\\flyby%02d.out";
// The backdrops behind the hole introduction, 1..HoleBackdropCount.
constexpr const char* HoleBackdropPath = "\\golf\\data\\menus\\back%d.cmp";
constexpr int HoleBackdropCount = 8;

// The practice hole comes after the course's holes.
constexpr int PracticeHoleNumber = 19;
// The fly-over cameras in the game folder: one record per hole, the practice hole's last.
constexpr const char* FlyoverFileName = "TARNEK.DAT";
constexpr int FlyoverFileHoles = PracticeHoleNumber;

// Disc 1 carries holes 1..13 and the practice hole, disc 2 holes 6..18.
constexpr int Disc1LastHole = 13;
constexpr int Disc2FirstHole = 6;
// Whether disc 1 or 2 carries the files of `hole`.
constexpr bool holeOnDisc(int disc, int hole) {
    return disc == 1 ? (hole <= Disc1LastHole || hole == PracticeHoleNumber)
                     : hole >= Disc2FirstHole;
}

// The label file at a disc's root: a title line, then the disc number after the prefix.
constexpr const char* DiscLabelPath = "\\LABEL.TXT";
constexpr const char* DiscLabelTitle = "Orvalle CD-ROM";
constexpr char DiscLabelNumberPrefix[] = "Disc number : ";
constexpr int DiscLabelNumberColumn = sizeof DiscLabelNumberPrefix - 1;

// The list at a disc's root of every other file on it: one line per file, "%08x %ld %s" of
// its checksum (discChecksum), its size and its path (DOS form, below the root).
constexpr const char* DiscManifestPath = "\\MANIFEST.TXT";

// Sizes of the shot screen's pictures.
constexpr int ClubPanelW = 152, ClubPanelH = 336;       // clubsel.cmp
constexpr int OptionsPanelW = 168, OptionsPanelH = 200; // prf_expl.cmp
constexpr int ZoomPanelW = 153, ZoomPanelH = 336;       // expl_map.cmp
constexpr int InfoPanelW = 177, InfoPanelH = 94;        // ex_info.cmp, putinfo.cmp
constexpr int InfoBoxW = 68, InfoBoxH = 65;             // infoback.cmp
constexpr int CompassSize = 73;                         // putarr2.cmp, square
constexpr int SwingMeterW = 232, SwingMeterH = 88;      // swing.cmp
constexpr int PuttingMeterW = 71, PuttingMeterH = 142;  // putting.cmp
constexpr int FlybyBorderW = 234, FlybyBorderH = 150;   // flybor.cmp
// The fly-over film's frames (flyby*.bpp, flyby*.out), FlybyFilmInset inside the border.
constexpr int FlybyFrameW = 224, FlybyFrameH = 140;
constexpr int FlybyFilmFrames = 125;
constexpr int FlybyFilmFrameBytes = FlybyFrameW * FlybyFrameH;
constexpr int FlybyFilmInset = 3;
