/*
 * Feeds the file to libogg in chunks and lets through only the pages whose serial number is that
 * of the first track of the wanted kind.
 */
#include "engine/movie/ogg_pages.h"

namespace engine {
namespace {

constexpr std::size_t kChunkBytes = 16'384;

std::string_view Bytes(const unsigned char* data, long size) {
    return {reinterpret_cast<const char*>(data), std::size_t(size)};
}

} // namespace

OggPages::OggPages(std::string_view file, std::string_view kind) : _unread(file), _kind(kind) { ogg_sync_init(&_sync); }

OggPages::~OggPages() { ogg_sync_clear(&_sync); }

bool OggPages::Next(ogg_page& page) {
    while (NextOfAnyTrack(page)) {
        const bool opensTrack = ogg_page_bos(&page) && Bytes(page.body, page.body_len).starts_with(_kind);
        if (!_serial && opensTrack) _serial = ogg_page_serialno(&page);
        // An empty `_serial` equals no number, so pages that come before the track is found are
        // passed over.
        if (_serial == ogg_page_serialno(&page)) return true;
    }
    return false;
}

std::string OggPages::Rest() {
    std::string file;
    for (ogg_page page; Next(page);)
        file.append(Bytes(page.header, page.header_len)).append(Bytes(page.body, page.body_len));
    return file;
}

bool OggPages::NextOfAnyTrack(ogg_page& page) {
    for (int result; (result = ogg_sync_pageout(&_sync, &page)) != 1;) {
        if (result < 0) continue; // it has skipped some damage
        if (_unread.empty()) return false;
        // A file of 40,000 bytes goes in as 16,384, 16,384 and 7,232. More is copied only when
        // libogg has no whole page left.
        const std::size_t size = _unread.copy(ogg_sync_buffer(&_sync, kChunkBytes), kChunkBytes);
        ogg_sync_wrote(&_sync, long(size));
        _unread.remove_prefix(size);
    }
    return true;
}

} // namespace engine
