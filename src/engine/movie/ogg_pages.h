#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <ogg/ogg.h>

namespace engine {

/// The pages of one track of an Ogg file, in their order. Pages that are damaged are passed over.
class OggPages {
public:
    /// The first bytes of a track of each kind.
    static constexpr std::string_view kTheora = "\x80theora", kVorbis = "\x01vorbis";

    /// Of the first track of that kind. The file's bytes must outlast this.
    OggPages(std::string_view file, std::string_view kind);
    OggPages(const OggPages&) = delete;
    ~OggPages();

    /// The page is good until the next call. False at the end of the file.
    bool Next(ogg_page& page);
    /// The remaining pages as a file of their own; empty when there is no such track.
    std::string Rest();

private:
    bool NextOfAnyTrack(ogg_page& page);

    std::string_view _unread, _kind;
    ogg_sync_state _sync{};
    std::optional<int> _serial;
};

} // namespace engine
