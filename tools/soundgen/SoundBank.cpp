/*
 * Holds the score of every sound and turns it into file bytes. The table in Recipes is the one
 * source for the effects: ClipName derives a file name from it, and Paths, ConfigText and Make all
 * go through ClipName, so names, configuration and files agree. Make draws a recipe on a new
 * Synth, sets level and edges, and encodes; the music takes its own way through MusicSamples.
 * Seeds and timings are fixed, so editing them changes the bytes the committed files are compared
 * with.
 */
#include "tools/soundgen/SoundBank.h"

#include <array>
#include <functional>

#include "tools/soundgen/AudioFile.h"
#include "tools/soundgen/Synth.h"

namespace tools {
namespace {

using game::SoundId;

// Note number to hertz: N(69) is 440 and N(84), 15 semitones higher, about 1046.5.
double N(int32_t midi) {
    return Synth::MidiToHz(midi);
}

// The seconds fix the clip's length whatever the strokes ask for, and ogg picks both the encoder
// and the file extension.
struct Recipe {
    SoundId id;
    double seconds;
    bool ogg;
    std::function<void(Synth&)> draw;
};

// Each sound in a few strokes. Levels are relative: every clip is brought to the same peak.
const std::vector<Recipe>& Recipes() {
    // Built once on first use and never changed, so the pointers RecipeOf gives out stay valid.
    static const std::vector<Recipe> recipes = {
        {SoundId::ui_click, 0.07, false,
         [](Synth& s) {
             // The last argument of Wood and NoiseSweep seeds their noise; each stroke has its own
             // seed so that no two share the same noise.
             s.Wood(0.0, 1700.0, 0.6, 11);
             s.Bell(0.0, 3400.0, 0.12, 0.008);
         }},
        {SoundId::nut_up, 0.2, false,
         [](Synth& s) {
             s.Glide(0.0, 420.0, 780.0, 0.6, 0.17);
             s.Wood(0.0, 900.0, 0.35, 12);
         }},
        {SoundId::nut_down, 0.16, false,
         [](Synth& s) {
             s.Wood(0.0, 520.0, 0.8, 13);
             s.Wood(0.004, 1240.0, 0.22, 14);
         }},
        {SoundId::nut_hit, 0.3, false,
         [](Synth& s) {
             s.Metal(0.0, 1350.0, 0.6, 0.05);
             s.Wood(0.0, 700.0, 0.3, 15);
         }},
        {SoundId::nut_complete, 0.9, true,
         [](Synth& s) {
             s.Bell(0.0, N(84), 0.5, 0.22);
             s.Bell(0.08, N(88), 0.5, 0.22);
             s.Bell(0.16, N(91), 0.5, 0.25);
             // This bell asks for 5 × 0.3 = 1.5 s from 0.26, past the 0.9 s of the clip;
             // Synth::Add drops such samples when wrap is off, and Finish fades the cut.
             s.Bell(0.26, N(96), 0.35, 0.3);
         }},
        {SoundId::prop_add, 0.45, false,
         [](Synth& s) {
             s.Pop(0.0, 600.0, 0.6);
             s.Glide(0.04, 500.0, 1000.0, 0.4, 0.25);
             s.Bell(0.2, N(91), 0.35, 0.12);
         }},
        {SoundId::game_win, 1.6, true,
         [](Synth& s) {
             s.Mallet(0.0, N(72), 0.45, 0.18);
             s.Mallet(0.12, N(76), 0.45, 0.18);
             s.Mallet(0.24, N(79), 0.45, 0.18);
             // The chord lands at 0.36, one more 0.12 step after the three mallet notes, so the
             // run leads straight into it.
             for (int32_t note : {60, 64, 67, 72}) s.Keys(0.36, N(note), 0.18, 0.8);
             s.Bell(0.36, N(84), 0.5, 0.4);
             s.Bell(0.48, N(91), 0.25, 0.35);
             s.NoiseSweep(0.36, 0.7, 4000.0, 9000.0, 3500.0, 0.12, 21);
         }},
        {SoundId::giftbox_open, 1.0, true,
         [](Synth& s) {
             s.Pop(0.0, 300.0, 0.7);
             s.NoiseSweep(0.0, 0.4, 800.0, 6000.0, 1500.0, 0.25, 22);
             const std::array<int32_t, 5> notes = {79, 84, 88, 91, 96};
             for (size_t i = 0; i < notes.size(); ++i) s.Bell(0.1 + 0.07 * i, N(notes[i]), 0.35, 0.2);
         }},
        {SoundId::fly_nut, 0.4, false,
         [](Synth& s) {
             s.NoiseSweep(0.0, 0.38, 600.0, 4000.0, 300.0, 0.7, 23);
             s.Glide(0.0, 300.0, 600.0, 0.15, 0.35);
         }},
        {SoundId::fly_coin, 0.5, false,
         [](Synth& s) {
             s.Bell(0.0, N(96), 0.5, 0.07);
             s.Bell(0.07, N(100), 0.5, 0.11);
         }},
        {SoundId::island_building, 0.4, false,
         [](Synth& s) {
             s.Wood(0.0, 330.0, 0.8, 24);
             s.Metal(0.0, 900.0, 0.12, 0.03);
             s.Wood(0.16, 360.0, 0.7, 25);
         }},
        {SoundId::island_built, 0.8, true,
         [](Synth& s) {
             s.Bell(0.0, N(88), 0.5, 0.22);
             s.Bell(0.12, N(93), 0.5, 0.3);
             s.Keys(0.0, N(69), 0.2, 0.4);
         }},
        {SoundId::island_finish, 1.8, true,
         [](Synth& s) {
             const std::array<int32_t, 5> run = {67, 72, 76, 79, 84};
             for (size_t i = 0; i < run.size(); ++i) s.Mallet(0.1 * i, N(run[i]), 0.4, 0.16);
             // An F chord at 0.5 and a C chord at 0.9 close the run; the first is held to 0.85 and
             // its 0.4 s release rings into the second.
             for (int32_t note : {65, 69, 72}) s.Keys(0.5, N(note), 0.16, 0.35);
             for (int32_t note : {60, 64, 67, 72}) s.Keys(0.9, N(note), 0.18, 0.7);
             s.Bell(0.9, N(96), 0.4, 0.45);
             s.NoiseSweep(0.9, 0.8, 4000.0, 9000.0, 3500.0, 0.1, 26);
         }},
        {SoundId::island_hello, 0.45, false,
         [](Synth& s) {
             s.Glide(0.0, 500.0, 700.0, 0.5, 0.14);
             s.Glide(0.16, 650.0, 950.0, 0.5, 0.2);
         }},
        {SoundId::island_new, 1.4, true,
         [](Synth& s) {
             for (int32_t note : {48, 55, 64}) s.Keys(0.0, N(note), 0.15, 1.0);
             const std::array<int32_t, 6> notes = {84, 86, 88, 91, 93, 96};
             for (size_t i = 0; i < notes.size(); ++i) s.Bell(0.05 + 0.08 * i, N(notes[i]), 0.3, 0.3);
             s.NoiseSweep(0.1, 0.9, 3000.0, 9000.0, 3000.0, 0.08, 27);
         }},
        {SoundId::fly_prop, 0.6, false,
         [](Synth& s) {
             s.NoiseSweep(0.0, 0.35, 500.0, 5000.0, 400.0, 0.45, 28);
             s.Bell(0.3, N(88), 0.5, 0.11);
         }},
        {SoundId::items_appear, 0.5, false,
         [](Synth& s) {
             s.Pop(0.0, 500.0, 0.6);
             s.Pop(0.12, 650.0, 0.6);
             s.Pop(0.24, 800.0, 0.6);
             s.Bell(0.3, N(96), 0.2, 0.06);
         }},
    };
    return recipes;
}

// Null means the id has no recipe, which ClipName turns into an empty name.
const Recipe* RecipeOf(SoundId id) {
    for (const Recipe& r : Recipes())
        if (r.id == id) return &r;
    return nullptr;
}

// 96 beats a minute, eight bars of C, Am, F and G twice, so the music loops every 20 seconds.
constexpr double kBeat = 60.0 / 96.0;
constexpr int32_t kBars = 8;

std::vector<uint8_t> ConfigText() {
    std::string text = "[\n";
    bool first = true;
    // Walks the id values from 0 through None. Those without a recipe are skipped, so the comma
    // goes before an entry, not after it, and no trailing one can appear.
    for (int32_t i = 0; i <= static_cast<int32_t>(SoundId::None); ++i) {
        const auto id = static_cast<SoundId>(i);
        const std::string name = SoundBank::ClipName(id);
        if (name.empty()) continue;
        if (!first) text += ",\n";
        first = false;
        // Names go in without JSON escaping, so they must hold no quotes or backslashes.
        text += " {\"id\": \"" + game::SoundIdName(id) + "\", \"path\": \"" + SoundBank::kEffectsBundle +
                "\", \"name\": \"" + name + "\", \"isLocal\": true}";
    }
    text += "\n]\n";
    return {text.begin(), text.end()};
}

} // namespace

std::string SoundBank::ClipName(SoundId id) {
    const Recipe* recipe = RecipeOf(id);
    if (recipe == nullptr) return {};
    return game::SoundIdName(id) + (recipe->ogg ? ".ogg" : ".wav");
}

double SoundBank::MusicSeconds() {
    // Four beats a bar: 8 × 4 × 0.625 = 20 s, or 441000 samples at kRate.
    return kBars * 4 * kBeat;
}

std::vector<double> SoundBank::MusicSamples() {
    Synth s(kRate, MusicSeconds());
    // Wrap must be on before the first note: the tails of the last bar then fold onto the start,
    // where they belong when the music loops.
    s.SetWrap(true);
    // Per bar: the chord (a low voicing), its bass root, and eight eighth-note melody steps (0 rests).
    struct Bar {
        std::array<int32_t, 3> chord;
        int32_t root;
        std::array<int32_t, 8> melody;
    };
    static constexpr std::array<Bar, kBars> bars = {{
        {{60, 64, 67}, 48, {76, 0, 79, 0, 81, 79, 76, 0}},
        {{57, 60, 64}, 45, {84, 0, 81, 0, 79, 0, 76, 0}},
        {{53, 57, 60}, 41, {77, 0, 81, 0, 84, 0, 81, 79}},
        {{55, 59, 62}, 43, {79, 0, 0, 0, 74, 76, 79, 0}},
        {{60, 64, 67}, 48, {76, 79, 84, 0, 86, 84, 81, 0}},
        {{57, 60, 64}, 45, {81, 0, 84, 0, 88, 0, 86, 84}},
        {{53, 57, 60}, 41, {81, 0, 77, 0, 79, 81, 84, 0}},
        {{55, 59, 62}, 43, {86, 0, 0, 0, 83, 0, 79, 0}},
    }};
    for (int32_t b = 0; b < kBars; ++b) {
        const double bar = b * 4 * kBeat;
        const Bar& spec = bars[static_cast<size_t>(b)];
        // The chord is struck on beats 1 and 3 and held for 90% of two beats, 1.125 of 1.25 s, so
        // its release runs under the next one.
        for (int32_t half = 0; half < 2; ++half)
            for (int32_t note : spec.chord) s.Keys(bar + half * 2 * kBeat, N(note), 0.09, 2 * kBeat * 0.9);
        s.Bass(bar, N(spec.root), 0.32, kBeat * 1.5);
        s.Bass(bar + 2 * kBeat, N(spec.root), 0.26, kBeat * 1.5);
        // Seven semitones up is the fifth, played half a beat before the next bar: in a C bar 48
        // becomes 55.
        s.Bass(bar + 3.5 * kBeat, N(spec.root + 7), 0.16, kBeat * 0.4);
        // Steps are half a beat, 0.3125 s. The shaker seeds run from 101 to 163 without a repeat,
        // so each hit has its own noise.
        for (int32_t step = 0; step < 8; ++step) {
            const double at = bar + step * 0.5 * kBeat;
            if (const int32_t note = spec.melody[static_cast<size_t>(step)]; note != 0) s.Mallet(at, N(note), 0.22, 0.22);
            // A soft shaker on the off-beats.
            if (step % 2 == 1)
                s.NoiseSweep(at, 0.05, 7000.0, 9000.0, 5000.0, 0.05, static_cast<uint32_t>(100 + b * 8 + step));
        }
    }
    // Normalize and not Finish, since fading the edges would leave a dip at the loop point.
    s.Normalize(0.55);
    return s.samples();
}

std::vector<std::string> SoundBank::Paths() {
    std::vector<std::string> paths;
    for (int32_t i = 0; i <= static_cast<int32_t>(SoundId::None); ++i)
        if (std::string name = ClipName(static_cast<SoundId>(i)); !name.empty())
            paths.push_back(std::string(kEffectsBundle) + "/" + name);
    paths.push_back(std::string(kMusicBundle) + "/" + kMusicName);
    paths.push_back(kConfigPath);
    return paths;
}

bool SoundBank::Make(const std::string& path, GeneratedFile& out, std::string& error) {
    // Set before the path is checked, so it is filled in on failure too.
    out.path = path;
    if (path == kConfigPath) {
        out.bytes = ConfigText();
        return true;
    }
    if (path == std::string(kMusicBundle) + "/" + kMusicName) {
        out.bytes = EncodeOgg(MusicSamples(), kRate, 0.1f, error);
        return !out.bytes.empty();
    }
    for (const Recipe& r : Recipes()) {
        if (path != std::string(kEffectsBundle) + "/" + ClipName(r.id)) continue;
        Synth s(kRate, r.seconds);
        r.draw(s);
        // An effect is brought to a peak of 0.7, then faded out over 0.02 s, 441 samples at 22050
        // Hz.
        s.Finish(0.7, 0.02);
        // Only the Ogg branch can come back empty, with error set by the encoder; a WAV has at
        // least its 44-byte header.
        out.bytes = r.ogg ? EncodeOgg(s.samples(), kRate, 0.3f, error) : EncodeWav(s.samples(), kRate);
        return !out.bytes.empty();
    }
    error = "the sound bank makes no file " + path;
    return false;
}

} // namespace tools
