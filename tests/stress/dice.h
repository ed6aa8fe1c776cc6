/*
 * Turns the output of one seeded 64-bit engine into bounded numbers and picks, so the same seed
 * and the same calls give the same choices.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <span>

// Random choices. The standard's distributions differ between libraries, so they are not used.
class Dice {
public:
    void Seed(std::uint64_t seed) { engine.seed(seed); }

    std::uint64_t Bits() { return engine(); }
    // A limit of zero or less gives 0 and draws nothing, so OneIn(0) is true.
    int Below(int limit) { return limit > 0 ? static_cast<int>(Bits() % unsigned(limit)) : 0; }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int cases) { return Below(cases) == 0; }

    auto OneOf(const auto& choices) { return std::data(choices)[Bits() % std::size(choices)]; }
    template <class Choice>
    Choice OneOf(std::initializer_list<Choice> choices) {
        return OneOf(std::span(choices));
    }

private:
    std::mt19937_64 engine;
};
