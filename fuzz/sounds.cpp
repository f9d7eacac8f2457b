// A sound as a bundle brings it: its format, the check of every page, and the first stretch of it decoded. Each input
// is tried as it stands, and again with the checksum of every page made right, so that damage past the checksums
// reaches the decoder too.
#include <array>
#include <memory>

#include "engine/sound/decoder.h"
#include "engine/sound/ogg_file.h"
#include "support.h"

namespace {

constexpr std::size_t kChecksumAt = 22, kSegmentCountAt = 26, kSegmentsAt = 27;

std::uint32_t PageChecksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        sum ^= std::uint32_t(i < kChecksumAt || i >= kSegmentCountAt ? std::uint8_t(page[i]) : 0) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31) * 0x04C11DB7U;
    }
    return sum;
}

std::string WithChecksums(std::string bytes) {
    for (std::size_t at = 0; bytes.compare(at, 4, "OggS") == 0 && at + kSegmentsAt <= bytes.size();) {
        const std::size_t segments = std::uint8_t(bytes[at + kSegmentCountAt]);
        std::size_t size = kSegmentsAt + segments;
        for (std::size_t i = 0; i < segments && at + kSegmentsAt + i < bytes.size(); ++i)
            size += std::uint8_t(bytes[at + kSegmentsAt + i]);
        if (at + size > bytes.size()) break;
        const std::uint32_t sum = PageChecksum(std::string_view(bytes).substr(at, size));
        for (std::size_t i = 0; i < 4; ++i) bytes[at + kChecksumAt + i] = char(sum >> (8 * i));
        at += size;
    }
    return bytes;
}

void Read(std::string bytes) {
    const auto file = std::make_shared<engine::OggFile>();
    file->bytes = std::move(bytes);
    try {
        file->format = file->ReadFormat();
        engine::CheckOgg(file->bytes);
    } catch (const std::runtime_error&) {
        return;
    }
    engine::Decoder decoder(file, 0, false);
    std::array<float, 2 * 4096> stereo{};
    for (int piece = 0; piece < 8 && decoder.Read(stereo).size() == stereo.size(); ++piece) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(fuzz::Bytes(data, size));
    Read(bytes);
    Read(WithChecksums(bytes));
    return 0;
}
