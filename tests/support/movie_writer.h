/*
 * Encodes two-colour pictures with Theora and collects the Ogg pages that carry them in memory.
 * The constructor puts out the header packets and Add encodes one picture at a time; both hand
 * their packets to Write, so the pages stand in stream order, headers first. The last picture must
 * be added with its flag set, which marks the end of the stream.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <theora/theoraenc.h>

/// Writes a square movie of ten pictures a second, one page each. Its picture is cut from a larger, black frame.
class MovieWriter {
public:
    struct Shade {
        unsigned char luma, blue, red;
    };
    // Dark is video black: luma 16, with both colour differences at their neutral 128.
    static constexpr Shade kRed{81, 90, 240}, kBlue{41, 240, 110}, kDark{16, 128, 128};
    // The margin is the same on both sides, 6 + 20 + 6 = 32. Theora needs frame sides that are
    // multiples of 16.
    static constexpr int kFrameSide = 32, kMargin = 6, kSide = 20;

    MovieWriter() {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.frame_height = kFrameSide;
        info.pic_width = info.pic_height = kSide;
        info.pic_x = info.pic_y = kMargin;
        info.fps_numerator = 10;
        info.fps_denominator = 1;
        info.quality = 63;
        _encoder = th_encode_alloc(&info);
        ogg_stream_init(&_stream, 7);
        th_comment comment{};
        for (ogg_packet packet; th_encode_flushheader(_encoder, &comment, &packet) > 0;) Write(packet);
    }
    ~MovieWriter() {
        th_encode_free(_encoder);
        ogg_stream_clear(&_stream);
    }

    /// The lower half stays dark.
    void Add(Shade upperHalf, bool last) {
        std::vector<unsigned char> planes[3];
        th_ycbcr_buffer picture;
        for (int index = 0; const auto part : {&Shade::luma, &Shade::blue, &Shade::red}) {
            // The two colour planes have half the side of the luma plane, 16 against 32.
            const int side = index == 0 ? kFrameSide : kFrameSide / 2;
            planes[index].assign(side * side, kDark.*part);
            // Rows run from the top, so the first half of the bytes is the upper half: 512 of 1024
            // for luma.
            std::fill_n(planes[index].begin(), side * side / 2, upperHalf.*part);
            picture[index] = {side, side, side, planes[index].data()};
            ++index;
        }
        th_encode_ycbcr_in(_encoder, picture);
        for (ogg_packet packet; th_encode_packetout(_encoder, last, &packet) > 0;) Write(packet);
    }

    std::vector<std::string> pages;

private:
    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&_stream, &packet);
        // A flush gives out a page without waiting for it to fill, so packets do not share pages.
        for (ogg_page page; ogg_stream_flush(&_stream, &page);)
            pages.emplace_back(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }

    th_enc_ctx* _encoder;
    ogg_stream_state _stream;
};
