/*
 * Packs bytes into a zlib stream held whole in memory, and unpacks one in steps of 16384 bytes
 * under a size limit.
 */
#include "platform/core/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace brannoc {

std::string zlibCompress(std::string_view bytes) {
    // `size` goes in as the room there is, enough for the worst case, and comes out as the length
    // used.
    uLongf size = compressBound(bytes.size());
    std::string compressed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    compressed.resize(size);
    return compressed;
}

Inflated zlibInflate(std::string_view compressed, std::size_t maxBytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    if (inflateInit(&stream) != Z_OK) {
        throw std::bad_alloc();
    }
    // Frees what inflateInit allocated on each return below; the stream itself is on the stack.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);

    Inflated result;
    std::array<char, 16384> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that breaks off early gives Z_BUF_ERROR once nothing more can be unpacked, so it
        // counts as damaged.
        if (status != Z_OK && status != Z_STREAM_END) {
            return {Inflated::Status::Damaged, {}};
        }
        // Checked before appending, so `bytes` never exceeds the limit; exactly `maxBytes` still
        // passes.
        if (stream.total_out > maxBytes) {
            return {Inflated::Status::TooLarge, {}};
        }
        result.bytes.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    return result;
}

}  // namespace brannoc
