/*
 * Encodes both channels into one MP3 held in memory: a freshly set up LAME encoder takes all the
 * samples in one call, is flushed, and then supplies the tag frame that replaces the start of the
 * output.
 */
#include "content/audio/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace brannoc::content {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)>;

constexpr int QUALITY = 4;
constexpr int FLUSH_ROOM = 16384;

int checked(int result) {
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder openEncoder() {
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), QUALITY);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

std::string encodeMp3(const Stereo& samples) {
    const Encoder encoder = openEncoder();
    const int count = static_cast<int>(samples[0].size());
    // One second, 44100 samples, gets 44100 + 11025 + 16384 = 71509 bytes; the flush shares this
    // buffer and gets what the first call left.
    const int room = count + count / 4 + FLUSH_ROOM;
    std::vector<unsigned char> bytes(room);
    int size = checked(
        lame_encode_buffer_ieee_float(encoder.get(), samples[0].data(), samples[1].data(), count, bytes.data(), room));
    // A negative code throws before it is added, so size stays a true byte count.
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);  // fills the frame left blank at the start
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace brannoc::content
