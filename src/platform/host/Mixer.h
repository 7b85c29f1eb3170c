#pragma once

// SDL_mixer, opened with the sound device rather than with the game: with the libraries that it needs, for music
// formats that the game does not play among them, it would hold up the first frame by some 10 ms on the software
// renderer. Its sources include <SDL_mixer.h> first, since a header of the platform names no library's header.

#ifndef SDL_MIXER_H_
#error "Include <SDL_mixer.h> before this header"
#endif

#include <string>

#include "platform/core/SharedLibrary.h"

namespace brannoc {

class Mixer {
public:
    /// Opens the library on first use.
    static const Mixer& instance();

    /// Whether it opened with every function below; `error` says why not.
    bool isOpen() const { return _library.isComplete(); }
    const std::string& error() const { return _library.error(); }

private:
    Mixer() = default;

    SharedLibrary _library{"libSDL2_mixer-2.0.so.0"};

public:
    decltype(&Mix_OpenAudioDevice) openAudioDevice =
        _library.function<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    decltype(&Mix_AllocateChannels) allocateChannels =
        _library.function<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    decltype(&Mix_CloseAudio) closeAudio = _library.function<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(&Mix_HaltChannel) haltChannel = _library.function<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    decltype(&Mix_LoadWAV_RW) loadWavRw = _library.function<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
    decltype(&Mix_FreeChunk) freeChunk = _library.function<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    decltype(&Mix_PlayChannel) playChannel = _library.function<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
    decltype(&Mix_Playing) playing = _library.function<decltype(Mix_Playing)>("Mix_Playing");
    decltype(&Mix_RegisterEffect) registerEffect =
        _library.function<decltype(Mix_RegisterEffect)>("Mix_RegisterEffect");
    decltype(&Mix_UnregisterAllEffects) unregisterAllEffects =
        _library.function<decltype(Mix_UnregisterAllEffects)>("Mix_UnregisterAllEffects");
    decltype(&Mix_SetPanning) setPanning = _library.function<decltype(Mix_SetPanning)>("Mix_SetPanning");
    decltype(&Mix_Volume) volume = _library.function<decltype(Mix_Volume)>("Mix_Volume");
};

inline const Mixer& mixer() {
    return Mixer::instance();
}

}  // namespace brannoc
