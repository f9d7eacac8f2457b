#pragma once

#include <vector>

#include "framework/core/collections.h"

namespace MOX::Utility {

/// A list that hands out its items in a shuffled round, and shuffles again once it has grown or shrunk by two.
template <class T>
class RandomList : public std::vector<T> {
public:
    explicit RandomList(int capacity) { this->reserve(std::size_t(std::max(capacity, 0))); }
    template <std::ranges::input_range Source>
    explicit RandomList(const Source& source) : std::vector<T>(std::begin(source), std::end(source)) {}

    int index() const { return _index; }

    /// The default value for an empty list.
    T Get() {
        const int count = int(this->size());
        if (count == 0) return T{};
        if (std::abs(count - last_shuffled) >= 2) {
            Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
            last_shuffled = count;
            _index = 0;
        }
        _index = (_index + 1) % count;
        return (*this)[std::size_t(_index)];
    }

    void ForceShuffle() { last_shuffled = kUnshuffled; }

private:
    static constexpr int kUnshuffled = -3;
    int last_shuffled = kUnshuffled;
    int _index = 0;
};

} // namespace MOX::Utility
