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
    /// Opens the library on first use, and says on the standard error if it is missing or lacks a function below.
    static const Mixer& instance();

    /// Whether it opened with every function below; `error` says why not.
    bool isOpen() const { return _library.isComplete(); }
    const std::string& error() const { return _library.error(); }

private:
    Mixer();

    SharedLibrary _library{"libSDL2_mixer-2.0.so.0"};

public:
    BRANNOC_LIBRARY_FUNCTION(openAudioDevice, Mix_OpenAudioDevice);
    BRANNOC_LIBRARY_FUNCTION(allocateChannels, Mix_AllocateChannels);
    BRANNOC_LIBRARY_FUNCTION(closeAudio, Mix_CloseAudio);
    BRANNOC_LIBRARY_FUNCTION(haltChannel, Mix_HaltChannel);
    BRANNOC_LIBRARY_FUNCTION(loadWavRw, Mix_LoadWAV_RW);
    BRANNOC_LIBRARY_FUNCTION(freeChunk, Mix_FreeChunk);
    BRANNOC_LIBRARY_FUNCTION(playChannel, Mix_PlayChannel);
    BRANNOC_LIBRARY_FUNCTION(playing, Mix_Playing);
    BRANNOC_LIBRARY_FUNCTION(registerEffect, Mix_RegisterEffect);
    BRANNOC_LIBRARY_FUNCTION(unregisterAllEffects, Mix_UnregisterAllEffects);
    BRANNOC_LIBRARY_FUNCTION(setPanning, Mix_SetPanning);
    BRANNOC_LIBRARY_FUNCTION(volume, Mix_Volume);
};

inline const Mixer& mixer() {
    return Mixer::instance();
}

}  // namespace brannoc
