/*
 * Decodes an Ogg Theora file held in memory. Pages are joined into packets; the constructor gives
 * the first three to the header parser and creates the decoder, and each later packet moves it on
 * by one picture. Copying a picture converts the decoder's current planes to pixels, so a first
 * advance has to come before it. Failed checks throw.
 */
#include "engine/movie/theora_reader.h"

#include <theora/theoradec.h>

#include "engine/movie/ogg_pages.h"

namespace engine {
namespace {

/// A header may claim any size, and the decoder would allocate it.
constexpr unsigned kLongestSide = 4096;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

/// The packets of an Ogg file's Theora track.
class Packets {
public:
    explicit Packets(std::string file) : _file(std::move(file)), _pages(_file, OggPages::kTheora) {
        ogg_page page;
        // This page gives the stream its serial number, and it also carries the first header, so
        // it must be fed in below and not merely looked at.
        Require(_pages.Next(page), "it is no Theora movie");
        ogg_stream_init(&_stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&_stream, &page);
    }
    ~Packets() { ogg_stream_clear(&_stream); }

    /// False at the track's proper end.
    bool Next(ogg_packet& packet) {
        while (true) {
            const int result = ogg_stream_packetout(&_stream, &packet);
            Require(result >= 0, "it is damaged");
            // Zero means that the stream needs another page. That is the end only if the page
            // marked as the last has been seen; a file that runs out before it is cut short.
            if (result > 0 || ogg_stream_eos(&_stream)) return result > 0;
            ogg_page page;
            Require(_pages.Next(page), "it is cut short");
            ogg_stream_pagein(&_stream, &page);
        }
    }

private:
    // Declared before `_pages`, which keeps a view of it and so must be made later and destroyed
    // earlier.
    std::string _file;
    OggPages _pages;
    ogg_stream_state _stream{};
};

/// The studio-range conversion of ITU-R BT.601, in 256ths.
Pixel ToPixel(int luma, int blue, int red) {
    // The 128 rounds to nearest before the shift by 8. With both colours at 128, luma 16 gives 128
    // >> 8 = 0 and luma 235 gives 65390 >> 8 = 255. Strong colours leave the range, hence the
    // clamp.
    const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
    const auto byte = [](int value) { return std::uint8_t(std::clamp(value >> 8, 0, 255)); };
    return {byte(y + 409 * v), byte(y - 100 * u - 208 * v), byte(y + 516 * u), 255};
}

const unsigned char* RowOf(const th_img_plane& plane, int row) {
    // Rows lie a stride apart, which may be more than the width, or negative.
    return plane.data + std::ptrdiff_t(row) * plane.stride;
}

} // namespace

struct TheoraReader::State {
    explicit State(std::string file) : packets(std::move(file)) {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // Also cleans up after a reader whose constructor has thrown, as `_state` is complete by then.
    ~State() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    Packets packets;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

TheoraReader::TheoraReader(std::string fileBytes) : _state(std::make_unique<State>(std::move(fileBytes))) {
    constexpr int kHeaders = 3;
    State& state = *_state;
    for (int header = 0; header < kHeaders; ++header) {
        ogg_packet packet;
        Require(state.packets.Next(packet) &&
                    th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) > 0,
                "its headers are damaged");
    }
    // Checked before the decoder is allocated. The frame is the coded size, in multiples of 16;
    // the picture is the part of it to be shown.
    Require(std::max(state.info.frame_width, state.info.frame_height) <= kLongestSide, "its picture is too large");
    Require(state.info.pic_width > 0 && state.info.pic_height > 0, "its picture is empty");
    state.decoder = th_decode_alloc(&state.info, state.setup);
    Require(state.decoder, "its headers are damaged");
}

// Defined here because the unique pointer needs the whole of `State` to delete it.
TheoraReader::~TheoraReader() = default;

double TheoraReader::SecondsPerPicture() const {
    // The cast comes first, or 1001 / 30000 would be zero instead of about 0.033.
    return double(_state->info.fps_denominator) / _state->info.fps_numerator;
}

bool TheoraReader::Advance() {
    ogg_packet packet;
    if (!_state->packets.Next(packet)) return false;
    // A packet that repeats the last picture gives a positive result and counts as a step like any
    // other.
    Require(th_decode_packetin(_state->decoder, &packet, nullptr) >= 0, "it is damaged");
    return true;
}

void TheoraReader::CopyPicture(Bitmap& bitmap) const {
    const th_info& info = _state->info;
    const glm::ivec2 size(info.pic_width, info.pic_height), offset(info.pic_x, info.pic_y);
    if (bitmap.width != size.x || bitmap.height != size.y) bitmap = Bitmap(size.x, size.y);
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_state->decoder, planes);

    // The two colour planes may have half the columns, and half the rows.
    const glm::ivec2 shift(planes[1].width < planes[0].width, planes[1].height < planes[0].height);
    for (int row = 0, y = offset.y; row < size.y; ++row, ++y) {
        const unsigned char* luma = RowOf(planes[0], y);
        // The planes cover the whole frame, so the picture's offset is added first and halved with
        // the rest: with an offset of 8 and half the rows, picture row 5 takes luma row 13 and
        // colour row 6.
        const unsigned char* blue = RowOf(planes[1], y >> shift.y);
        const unsigned char* red = RowOf(planes[2], y >> shift.y);
        Pixel* pixels = &bitmap.At(0, row);
        for (int column = 0, x = offset.x; column < size.x; ++column, ++x)
            pixels[column] = ToPixel(luma[x], blue[x >> shift.x], red[x >> shift.x]);
    }
}

} // namespace engine
