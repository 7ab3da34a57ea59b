/*
 * Holds the golfer's per-pose numbers and turns an eye distance into a size class, using one row
 * of limits for putts and another for the other swings. The resulting class, less one, is the
 * index into the scale table.
 */
#include "game/shot/golfer_anim_table.h"

const GolferAnimation GolferAnimations[GolferAnimationCount] = {
    {30, 14, 143, 182, 182}, {30, 14, 140, 177, 177}, {30, 16, 131, 178, 169},
    {20, 14, 110, 180, 180}, {30, 14, 108, 176, 176}, {30, 14, 112, 183, 170},
    {25, 12, 100, 182, 182}, {25, 15, 100, 176, 176}, {25, 15, 101, 183, 173},
    {25, 13, 51, 180, 180},  {25, 14, 55, 177, 177},  {25, 15, 56, 184, 174},
    {30, 16, 127, 175, 175}, {30, 17, 122, 167, 167}, {30, 20, 131, 177, 169},
    {25, 8, 101, 189, 189},  {30, 14, 98, 176, 176},  {30, 15, 100, 186, 170},
    {25, 11, 93, 182, 182},  {25, 12, 93, 179, 179},  {25, 12, 92, 184, 173},
    {25, 14, 58, 181, 181},  {25, 13, 61, 178, 178},  {25, 13, 61, 183, 174},
};

const int32_t GolferSizeScale[GolferSizeCount] = {100, 90, 80, 70, 60, 50, 45, 40, 35, 30};
const int32_t GolferSwingSizeThreshold[GolferSizeCount] = {0,    2000, 2400, 2800, 3200,
                                                           3600, 4200, 4800, 5600, 6800};
const int32_t GolferPuttSizeThreshold[GolferSizeCount] = {0,    1500, 2000, 3000,  4000,
                                                          5000, 7000, 9000, 11000, 13000};

int golferSizeClass(int32_t d, bool putt) {
    const int32_t* limits = putt ? GolferPuttSizeThreshold : GolferSwingSizeThreshold;
    int size = 1;
    // The limits ascend, so the last one exceeded decides, and a distance equal to a limit stays
    // in the lower class. For a swing, 2400 gives class 2 and 2401 gives 3.
    for (int k = 1; k < GolferSizeCount; k++)
        if (d > limits[k]) size = k + 1;
    return size;
}
