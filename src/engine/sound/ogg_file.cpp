/*
 * Finds the format and length of an Ogg Vorbis file from its pages, without decoding any sound.
 * `ReadFormat` takes channels and rate from the first page and the length from the last, while
 * `CheckOgg` also walks all the pages between. Both rely on `WholePageSize`, which accepts a page
 * only if its mark, its size and its checksum are right.
 */
#include "engine/sound/ogg_file.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

using namespace std::string_view_literals;

// The `sv` suffix keeps the zero byte in the page mark, where a plain C string would end.
constexpr std::string_view kPageMark = "OggS\0"sv, kVorbisMark = "\1vorbis"sv;
// A page has 27 fixed bytes, up to 255 segment lengths and up to 255 bytes for each: 27 + 255 +
// 255 * 255 = 65,307.
constexpr std::size_t kLongestPage = 65'307, kFirstPage = 58;
// Places in a page.
constexpr std::size_t kFlagsAt = 5, kSamplesAt = 6, kChecksumAt = 22, kSegmentCountAt = 26, kSegmentsAt = 27;
// Places in the first page, whose one packet names the format.
constexpr std::size_t kVorbisMarkAt = 28, kChannelsAt = 39, kRateAt = 40;
constexpr std::uint64_t kLastPageFlag = 4;
constexpr int kHighestRate = 192'000;

// The lowest byte comes first: 0x44, 0xAC gives 0xAC44, which is 44,100.
std::uint64_t NumberAt(std::string_view page, std::size_t place, std::size_t size) {
    std::uint64_t number = 0;
    while (size-- > 0) number = number << 8 | std::uint8_t(page[place + size]);
    return number;
}

constexpr auto kChecksumOfByte = [] {
    constexpr std::uint32_t kPolynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> sums{};
    for (std::uint32_t byte = 0; std::uint32_t & sum : sums) {
        sum = byte++ << 24;
        // The polynomial is mixed in only when the bit that is shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31) * kPolynomial;
    }
    return sums;
}();

std::uint32_t Checksum(std::string_view page) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum was made with its own four bytes at zero, so they count as zero here.
        const std::uint8_t byte = i < kChecksumAt || i >= kSegmentCountAt ? page[i] : 0;
        sum = sum << 8 ^ kChecksumOfByte[sum >> 24 ^ byte];
    }
    return sum;
}

/// The size of the page that the bytes start with; 0 unless it is whole.
std::size_t WholePageSize(std::string_view bytes) {
    if (bytes.size() < kSegmentsAt || !bytes.starts_with(kPageMark)) return 0;
    const std::size_t segments = NumberAt(bytes, kSegmentCountAt, 1);
    std::size_t size = kSegmentsAt + segments;
    // The cast matters where `char` is signed: a length of 255 would otherwise count as -1. A
    // first page with one segment of 30 bytes gives 27 + 1 + 30 = 58.
    for (const char length : bytes.substr(kSegmentsAt, segments)) size += std::uint8_t(length);
    return size <= bytes.size() && Checksum(bytes.substr(0, size)) == NumberAt(bytes, kChecksumAt, 4) ? size : 0;
}

/// The last page counts the samples up to its end.
std::int64_t CountSamples(std::string_view tail) {
    // The mark can also turn up by chance within sound data, so a find that is no whole last page
    // only moves the search further back. Testing `at > 0` keeps `at - 1` from wrapping after a
    // find at 0.
    for (std::size_t at = tail.size(); at > 0 && (at = tail.rfind(kPageMark, at - 1)) != std::string_view::npos;) {
        const std::string_view page = tail.substr(at);
        if (WholePageSize(page) > 0 && NumberAt(page, kFlagsAt, 1) & kLastPageFlag)
            return std::int64_t(NumberAt(page, kSamplesAt, 8));
    }
    throw std::runtime_error("its end is missing");
}

SoundFormat FormatOf(std::string_view head, std::string_view tail) {
    // From disk the head is just 58 bytes long, so a longer first page is refused as not whole.
    if (head.size() < kFirstPage || WholePageSize(head) == 0 || !head.substr(kVorbisMarkAt).starts_with(kVorbisMark))
        throw std::runtime_error("it is not Ogg Vorbis");
    const SoundFormat format{int(NumberAt(head, kChannelsAt, 1)), int(NumberAt(head, kRateAt, 4)), CountSamples(tail)};
    if (format.channels != 1 && format.channels != 2) throw std::runtime_error("it is neither mono nor stereo");
    if (format.rate < 1 || format.rate > kHighestRate || format.samples < 0)
        throw std::runtime_error("its rate or length is out of range");
    return format;
}

std::string ReadStretch(std::ifstream& file, std::streamoff from, std::streamoff size) {
    std::string bytes(std::size_t(size), '\0');
    // A file that did not open, or is too short, fails here as well.
    if (!file.seekg(from).read(bytes.data(), size)) throw std::runtime_error("it cannot be read");
    return bytes;
}

} // namespace

SoundFormat OggFile::ReadFormat() const {
    if (path.empty()) return FormatOf(bytes, bytes);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::string head = ReadStretch(file, 0, kFirstPage);
    const std::streamoff size = file.seekg(0, std::ios::end).tellg();
    // The longest possible page is enough to hold the last one, wherever it starts; a smaller file
    // is read whole.
    const std::streamoff tail = std::min(size, std::streamoff(kLongestPage));
    return FormatOf(head, ReadStretch(file, size - tail, tail));
}

void CheckOgg(std::string_view bytes) {
    if (FormatOf(bytes, bytes).samples == 0) throw std::runtime_error("it is empty");
    // A size of 0 throws, so each round moves on. Stray bytes after the last page are refused too.
    for (std::size_t at = 0, size = 0; at < bytes.size(); at += size) {
        size = WholePageSize(bytes.substr(at));
        if (size == 0) throw std::runtime_error("its page at byte " + std::to_string(at) + " is not whole");
    }
}

} // namespace engine
