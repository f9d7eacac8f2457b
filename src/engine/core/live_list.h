#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The members of a facility, in the order they joined. They may join and leave during a walk:
/// one that has left is not visited, and one that joins waits for the next walk.
template <class T>
class LiveList {
public:
    void Add(T* member) { _members.push_back(member); }

    /// Outside a walk.
    bool IsEmpty() const { return _members.empty(); }

    void Remove(T* member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), member);
        if (found == _members.rend()) return;
        if (_walks > 0)
            *found = nullptr;
        else
            _members.erase(std::next(found).base());
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i)
            if (T* member = _members[i]) visit(*member);
    }

private:
    struct Walk {
        explicit Walk(LiveList& walked) : list(walked) { ++list._walks; }
        ~Walk() {
            if (--list._walks == 0) std::erase(list._members, nullptr);
        }
        LiveList& list;
    };

    std::vector<T*> _members;
    int _walks = 0;
};

} // namespace engine
