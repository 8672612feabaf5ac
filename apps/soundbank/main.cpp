// bowfall-soundbank: synthesises the game's sound bank and lets a person hear it.
//   --write-wav DIR    writes every clip as DIR/<name>.wav
//   --play             plays every clip in turn through the sound output
//   --only NAME        limits --write-wav / --play to one clip
//   --max-seconds S    stops each clip after S seconds when playing (default 12)
//   --bank FILE        reads another recipe file (default assets/audio/soundbank.json)

#include "platform/audio/sound_bank.h"
#include "platform/audio/wav_writer.h"
#include "platform/sdl/audio/sdl_mixer_audio_device.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Empty members mean "not given": main fills in an empty bank, an empty wavDirectory writes
// nothing, and an empty only selects every clip.
struct Options {
    std::filesystem::path bank;
    std::filesystem::path wavDirectory;
    std::string only;
    double maxSeconds = 12.0;
    bool play = false;
};

void printUsage() {
    std::fprintf(stderr,
                 "usage: bowfall-soundbank [--write-wav DIR] [--play] [--only NAME] [--max-seconds S] [--bank FILE]\n");
}

// False makes main print the usage. A flag that needs a value but stands last matches none of the
// branches, so it ends in the final else just like an unknown flag.
bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--write-wav" && hasValue) {
            options.wavDirectory = argv[++i];
        } else if (arg == "--bank" && hasValue) {
            options.bank = argv[++i];
        } else if (arg == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (arg == "--max-seconds" && hasValue) {
            options.maxSeconds = std::atof(argv[++i]);
        } else if (arg == "--play") {
            options.play = true;
        } else {
            return false;
        }
    }
    // At least one action has to be asked for: --only or --bank alone would leave nothing to do.
    return options.play || !options.wavDirectory.empty();
}

// The working directory comes first, so a bank beside the caller wins; otherwise the path is taken
// from the source folder fixed at build time.
std::filesystem::path defaultBank() {
    const std::filesystem::path relative = "assets/audio/soundbank.json";
    if (std::filesystem::exists(relative)) return relative;
    return std::filesystem::path(BOWFALL_SOURCE_DIR) / relative;
}

// A clip that fails to write is reported and the rest are still tried; the result is false if one
// or more failed.
bool writeAll(const platform::SoundBank& bank, const Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.wavDirectory, error);
    bool ok = true;
    for (const platform::SoundEntry& entry : bank.entries()) {
        if (!options.only.empty() && entry.name != options.only) continue;
        const std::filesystem::path file = options.wavDirectory / (entry.name + ".wav");
        std::string message;
        if (platform::writeWavFile(*entry.clip, file, &message)) {
            std::printf("wrote %s (%.2f s)\n", file.string().c_str(), entry.clip->lengthSeconds());
        } else {
            std::fprintf(stderr, "%s\n", message.c_str());
            ok = false;
        }
    }
    return ok;
}

// One channel serves all clips in turn, so each is stopped before the next is set. Blocks until
// the last has been heard.
void playAll(const platform::SoundBank& bank, const Options& options) {
    auto device = platform::SdlMixerAudioDevice::open();
    // The precision argument bounds the print by the name's size, so it needs no terminating null.
    std::printf("sound output: %.*s\n", static_cast<int>(device->name().size()), device->name().data());
    auto channel = device->createChannel();
    for (const platform::SoundEntry& entry : bank.entries()) {
        if (!options.only.empty() && entry.name != options.only) continue;
        std::printf("playing %s (%.2f s%s)\n", entry.name.c_str(), entry.clip->lengthSeconds(),
                    entry.loop ? ", loops" : "");
        // Without the flush, a piped or buffered stdout could show the name long after its clip
        // was heard.
        std::fflush(stdout);
        channel->setClip(entry.clip);
        channel->setVolume(entry.volume);
        channel->setPitch(entry.pitch);
        channel->setLoop(false);  // the listener hears each piece once, up to the time limit
        channel->play();
        constexpr double kFrame = 0.02;
        // Time is counted in nominal steps of 0.02 s, not read from a clock: the default 12 s
        // allows about 600 steps. A clip that ends sooner leaves the loop at once. kFrame and the
        // 20 ms sleep belong together, so change both or the device's time drifts from the
        // listener's.
        for (double elapsed = 0.0; channel->isPlaying() && elapsed < options.maxSeconds; elapsed += kFrame) {
            device->update(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A clip cut off by the time limit is still playing here; the pause after it keeps
        // neighbouring clips apart to the ear.
        channel->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

}  // namespace

// Exit status 2 means bad arguments, 1 a bank that did not load, an unknown clip name or a failed
// write, and 0 success.
int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        printUsage();
        return 2;
    }
    if (options.bank.empty()) options.bank = defaultBank();

    const auto started = std::chrono::steady_clock::now();
    std::string error;
    std::optional<platform::SoundBank> bank = platform::SoundBank::loadFile(options.bank, &error);
    if (!bank) return 1;  // the loader has logged what is wrong
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("synthesised %zu clips in %.1f ms\n", bank->entries().size(), milliseconds);
    // Checked up front because both loops below merely skip names that differ, so a misspelt one
    // would do nothing and still report success.
    if (!options.only.empty() && !bank->find(options.only)) {
        std::fprintf(stderr, "no clip named '%s'\n", options.only.c_str());
        return 1;
    }

    bool ok = true;
    if (!options.wavDirectory.empty()) ok = writeAll(*bank, options);
    // Playing goes ahead even after a failed write, whose result is kept for the exit status.
    if (options.play) playAll(*bank, options);
    // Comes after playAll has returned, when its channel and device are already destroyed.
    SDL_Quit();
    return ok ? 0 : 1;
}
