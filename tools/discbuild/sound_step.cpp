// Samples, speech, the CD audio track and the sound driver files; a montage of the samples.
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/base/config.h"
#include "game/base/texts.h"
#include "game/sound/sample_format.h"
#include "game/startup/resource_table.h"
#include "tools/discbuild/sound_files.h"
#include "tools/discbuild/sound_holes.h"
#include "tools/discbuild/sound_music.h"
#include "tools/discbuild/sound_speech.h"
#include "tools/discbuild/sound_synth.h"
#include "tools/discbuild/steps.h"

namespace {

// Shared by effects, speech and montage, so they can be joined without resampling; the music has
// its own rate.
const int Rate = SampleDefaultRate;

// `name` is the file name without folder or ending. `make` receives the rate and the number of
// samples wanted.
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

// Pairs a sample file name with the text spoken in it; the text is looked up anew for each
// language.
struct Remark {
    const char* name;
    TextId text;
};

const Remark Remarks[] = {
    {"intro", SPEECH_INTRO},       {"ballmile", SPEECH_BALLMILE}, {"ahook", SPEECH_AHOOK},
    {"aslice", SPEECH_ASLICE},     {"insandto", SPEECH_INSANDTO}, {"inwoods", SPEECH_INWOODS},
    {"sand", SPEECH_SAND},         {"ilikeit", SPEECH_ILIKEIT},   {"beaushot", SPEECH_BEAUSHOT},
    {"gratshot", SPEECH_GRATSHOT}, {"greatsht", SPEECH_GREATSHT}, {"eagle", SPEECH_EAGLE},
    {"birdy", SPEECH_BIRDY},       {"bogey", SPEECH_BOGEY},       {"bitomess", SPEECH_BITOMESS},
    {"disasthl", SPEECH_DISASTHL}, {"disthole", SPEECH_DISTHOLE}, {"gotwet2", SPEECH_GOTWET2},
    {"betaluck", SPEECH_BETALUCK}, {"congrats", SPEECH_CONGRATS},
};

// `hole` counts from 1 to 19, and a par of 0 selects the range text, which has no numbers to fill
// in.
std::string holeIntroText(int hole) {
    const HoleFacts& h = HoleIntroFacts[hole - 1];
    if (h.par == 0) return gameText(SPEECH_RANGE);
    char text[64];
    // The format comes from the text table, so each translation must take three integers in this
    // order: hole, par, yards. Hole 1 passes 1, 4 and 392. Results over 63 characters are cut.
    std::snprintf(text, sizeof text, gameText(SPEECH_HOLE), hole, h.par, h.yards);
    return text;
}

// `rel` is relative to the disc folder. The first failure ends the loop, so the first disc may
// already hold a file the second lacks.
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
    // Starts behind the header, whose bytes would sound as a click. 128 becomes 0 and 0 becomes
    // -1.
    for (size_t i = SampleHeaderBytes; i < file.size(); i++)
        montage.push_back((file[i] - 128) / 128.0f);
    // A gap of 0.35 seconds separates the samples.
    montage.insert(montage.end(), size_t(Rate * 0.35), 0.0f);
}

} // namespace

// Returns 0 on success and 1 at the first failure, after a message on stderr; files written up to
// then stay. The montage grows along the way, effects first, then the German and the English
// speech, and is written near the end.
int buildSoundData(const BuildContext& ctx) {
    std::string missing;
    // Checked before anything is written, so a missing program does not leave a half-built set of
    // sounds.
    if (!speechToolsPresent(&missing)) {
        std::fprintf(stderr,
                     "discbuild: %s is not installed; it is needed for the spoken commentary "
                     "(install espeak-ng and sox)\n",
                     missing.c_str());
        return 1;
    }
    std::vector<float> montage;
    for (const Effect& e : Effects) {
        // The resource table is searched by the game's own path with backslashes, while the output
        // path below uses forward slashes.
        const std::string path = std::string("\\golf\\data\\sounds\\") + e.name + ".u8";
        const ResourceEntry* res = findResource(path.c_str());
        // The size in the table includes the header, so that is taken off to get the number of
        // samples. Effects without an entry use their seconds instead: "claps" gets 3.2 times the
        // rate. A new effect with neither would ask for no samples at all.
        int samples = res ? int(res->size - SampleHeaderBytes) : int(e.seconds * Rate);
        std::vector<uint8_t> file = sampleFileImage(e.make(Rate, samples), Rate);
        if (!writeBoth(ctx, std::string("golf/data/sounds/") + e.name + ".u8", file)) return 1;
        appendToMontage(montage, file);
    }
    const std::string cache = ctx.out + "/.cache/speech";
    // Each edition in its voice: the German files in their place, the English ones below en/.
    const int chosen = Language;
    for (int language : {LANGUAGE_GERMAN, LANGUAGE_ENGLISH}) {
        // Must be set before any text is fetched: the remarks, the hole introductions and the
        // voice name all come through gameText.
        Language = language;
        const std::string folder = language == LANGUAGE_ENGLISH ? "en/" : "";
        auto spoken = [&](const std::string& name, const std::string& text, bool toMontage) {
            std::vector<uint8_t> bytes;
            // The voice is itself an entry of the text table, so it changes along with the
            // language.
            if (!speak(text, gameText(SPEECH_VOICE), Rate, cache, bytes)) return false;
            std::vector<uint8_t> file = sampleFileFromU8(bytes, Rate);
            if (toMontage) appendToMontage(montage, file);
            return writeBoth(ctx, folder + "golf/data/sounds/" + name + ".u8", file);
        };
        bool ok = true;
        // Once one remark fails, `ok &&` skips the rest without running the speech programs again.
        for (const Remark& r : Remarks) ok = ok && spoken(r.name, gameText(r.text), true);
        // All nineteen introductions are written, but just the first hole and the range go into
        // the montage, as the others differ from hole 1 in their numbers alone.
        for (int hole = 1; hole <= IntroHoleCount && ok; hole++)
            ok =
                spoken("hole" + std::to_string(hole), holeIntroText(hole), hole == 1 || hole == 19);
        // Restored before the failure check, so both ways out leave the global as it was.
        Language = chosen;
        if (!ok) return 1;
    }

    // CD audio: the menu music as track 2 of both discs.
    std::vector<uint8_t> track = wavFileImage(composeMenuMusic(MusicRate), 2, MusicRate);
    if (!writeBoth(ctx, "tracks/track02.wav", track)) return 1;

    // The driver files go to the game folder alone, not to both discs like the sounds.
    for (auto [name, card] :
         {std::pair{"sbl0.bin", DRIVER_CARD_SB}, std::pair{"gus0.bin", DRIVER_CARD_GUS}})
        if (!writeBytes(ctx.gameFolder() + "/" + name, driverFileImage(card))) {
            std::fprintf(stderr, "discbuild: cannot write %s\n", name);
            return 1;
        }
    // One channel, since the collected samples are mono.
    if (!writeBytes(ctx.out + "/sheets/samples_montage.wav", wavFileImage(montage, 1, Rate))) {
        std::fprintf(stderr, "discbuild: cannot write the sample montage\n");
        return 1;
    }
    // Remarks and introductions are counted once here, though each is written in two languages.
    if (ctx.verbose)
        std::printf(
            "sound: %zu effects, %zu remarks, %d hole introductions, track 2 of %zu bytes\n",
            std::size(Effects), std::size(Remarks), IntroHoleCount, track.size());
    return 0;
}
