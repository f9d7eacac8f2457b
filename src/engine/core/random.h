#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0) : _state(seed) {}

    /// From `first` up to but not including `last`. A reversed range counts down from `first`; an empty one gives it.
    int Range(int first, int last);
    /// Between the two, both included.
    float Range(float first, float last) { return first + (last - first) * Value(); }
    /// From 0 to 1, both included.
    float Value();
    std::uint64_t Bits();

private:
    std::uint64_t _state;
};

/// The one source of chance in the game. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed) { _dice = Dice(seed); }
    static int Range(int first, int last) { return _dice.Range(first, last); }
    static float Range(float first, float last) { return _dice.Range(first, last); }
    static float Value() { return _dice.Value(); }
    static std::uint64_t Bits() { return _dice.Bits(); }

private:
    static inline Dice _dice;
};

} // namespace engine
