#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// Reads the pictures of an Ogg Theora file in their order. Throws `std::runtime_error` for a file that is no such
/// movie, or is damaged or cut short.
class TheoraReader {
public:
    explicit TheoraReader(std::string fileBytes);
    ~TheoraReader();

    double SecondsPerPicture() const;
    /// Moves to the first picture, or to the next. False after the last.
    bool Advance();
    /// The picture that it has moved to.
    void CopyPicture(Bitmap& bitmap) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
