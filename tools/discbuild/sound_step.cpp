// Samples, speech, the CD audio track and the sound driver files; a montage of the samples.
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/sound/sample_format.h"
#include "game/startup/resource_table.h"
#include "tools/discbuild/sound_files.h"
#include "tools/discbuild/sound_holes.h"
#include "tools/discbuild/sound_music.h"
#include "tools/discbuild/sound_speech.h"
#include "tools/discbuild/sound_synth.h"
#include "tools/discbuild/steps.h"

namespace {

const int Rate = SampleDefaultRate;

struct Effect {
    const char* name;
    double seconds; // for samples that are not read at start-up
    std::function<Wave(int rate, int samples)> make;
};

const Effect Effects[] = {
    {"tweets1", 0, [](int r, int n) { return synthBirds(0, r, n); }},
    {"tweets2", 0, [](int r, int n) { return synthBirds(1, r, n); }},
    {"tweets3", 0, [](int r, int n) { return synthBirds(2, r, n); }},
    {"tweets4", 0, [](int r, int n) { return synthBirds(3, r, n); }},
    {"hitbark", 0, synthTreeHit},
    {"waves2lp", 0, synthWaves},
    {"pswood1", 0, [](int r, int n) { return synthClubHit(0, r, n); }},
    {"pswood2", 0, [](int r, int n) { return synthClubHit(1, r, n); }},
    {"chip1", 0, [](int r, int n) { return synthClubHit(2, r, n); }},
    {"chip2", 0, [](int r, int n) { return synthClubHit(3, r, n); }},
    {"puttball", 0, [](int r, int n) { return synthClubHit(4, r, n); }},
    {"sink1", 0, synthCupDrop},
    {"splash", 0, synthSplash},
    {"claps", 3.2, [](int r, int n) { return synthApplause(false, r, n); }},
    {"cheers", 2.8, [](int r, int n) { return synthApplause(true, r, n); }},
};

struct Remark {
    const char* name;
    const char* text;
};

const Remark Remarks[] = {
    {"intro", "Welcome to the championship. Let's play golf."},
    {"ballmile", "That ball went a mile!"},
    {"ahook", "Oh, that's a hook."},
    {"aslice", "A slice, I'm afraid."},
    {"insandto", "Into the sand, too."},
    {"inwoods", "That's in the woods."},
    {"sand", "In the sand."},
    {"ilikeit", "I like it!"},
    {"beaushot", "Beautiful shot!"},
    {"gratshot", "Great shot!"},
    {"greatsht", "What a great shot!"},
    {"eagle", "An eagle! Superb golf."},
    {"birdy", "Birdie! Well played."},
    {"bogey", "Bogey."},
    {"bitomess", "A bit of a mess, that one."},
    {"disasthl", "A disaster of a hole."},
    {"disthole", "Now that was quite a hole."},
    {"gotwet2", "That one got wet."},
    {"betaluck", "Better luck next time."},
    {"congrats", "Congratulations! You have won the cup."}, // the cup winner's screen
};

const char* const Numbers[] = {"zero",    "one",     "two",       "three",    "four",
                               "five",    "six",     "seven",     "eight",    "nine",
                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};

std::string holeIntroText(int hole) {
    const HoleFacts& h = HoleIntroFacts[hole - 1];
    if (h.par == 0) return "The driving range.";
    return std::string("Hole ") + Numbers[hole] + ". Par " + Numbers[h.par] + ". " +
           std::to_string(h.yards) + " yards.";
}

bool writeBoth(const BuildContext& ctx, const std::string& rel, const std::vector<uint8_t>& bytes) {
    for (const std::string& disc : {ctx.disc1(), ctx.disc2()})
        if (!writeBytes(disc + "/" + rel, bytes)) {
            std::fprintf(stderr, "discbuild: cannot write %s/%s\n", disc.c_str(), rel.c_str());
            return false;
        }
    return true;
}

// Sample bytes as -1..1, for the montage.
void appendToMontage(std::vector<float>& montage, const std::vector<uint8_t>& file) {
    for (size_t i = SampleHeaderBytes; i < file.size(); i++)
        montage.push_back((file[i] - 128) / 128.0f);
    montage.insert(montage.end(), size_t(Rate * 0.35), 0.0f);
}

} // namespace

int buildSoundData(const BuildContext& ctx) {
    std::string missing;
    if (!speechToolsPresent(&missing)) {
        std::fprintf(stderr,
                     "discbuild: %s is not installed; it is needed for the spoken commentary "
                     "(install espeak-ng and sox)\n",
                     missing.c_str());
        return 1;
    }
    std::vector<float> montage;
    for (const Effect& e : Effects) {
        const std::string path = std::string("\\golf\\data\\sounds\\") + e.name + ".u8";
        const ResourceEntry* res = findResource(path.c_str());
        int samples = res ? int(res->size - SampleHeaderBytes) : int(e.seconds * Rate);
        std::vector<uint8_t> file = sampleFileImage(e.make(Rate, samples), Rate);
        if (!writeBoth(ctx, std::string("golf/data/sounds/") + e.name + ".u8", file)) return 1;
        appendToMontage(montage, file);
    }
    const std::string cache = ctx.out + "/.cache/speech";
    auto spoken = [&](const std::string& name, const std::string& text, bool toMontage) {
        std::vector<uint8_t> bytes;
        if (!speak(text, Rate, cache, bytes)) return false;
        std::vector<uint8_t> file = sampleFileFromU8(bytes, Rate);
        if (toMontage) appendToMontage(montage, file);
        return writeBoth(ctx, "golf/data/sounds/" + name + ".u8", file);
    };
    for (const Remark& r : Remarks)
        if (!spoken(r.name, r.text, true)) return 1;
    for (int hole = 1; hole <= IntroHoleCount; hole++)
        if (!spoken("hole" + std::to_string(hole), holeIntroText(hole), hole == 1 || hole == 19))
            return 1;

    // CD audio: the menu music as track 2 of both discs.
    std::vector<uint8_t> track = wavFileImage(composeMenuMusic(MusicRate), 2, MusicRate);
    if (!writeBoth(ctx, "tracks/track02.wav", track)) return 1;

    for (auto [name, card] :
         {std::pair{"sbl0.bin", DRIVER_CARD_SB}, std::pair{"gus0.bin", DRIVER_CARD_GUS}})
        if (!writeBytes(ctx.gameFolder() + "/" + name, driverFileImage(card))) {
            std::fprintf(stderr, "discbuild: cannot write %s\n", name);
            return 1;
        }
    if (!writeBytes(ctx.out + "/sheets/samples_montage.wav", wavFileImage(montage, 1, Rate))) {
        std::fprintf(stderr, "discbuild: cannot write the sample montage\n");
        return 1;
    }
    if (ctx.verbose)
        std::printf(
            "sound: %zu effects, %zu remarks, %d hole introductions, track 2 of %zu bytes\n",
            std::size(Effects), std::size(Remarks), IntroHoleCount, track.size());
    return 0;
}
