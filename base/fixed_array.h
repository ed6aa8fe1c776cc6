#pragma once

#include <array>
#include <cstddef>

#include "base/fatal_error.h"

// `Count` items, numbered from 1, that never move. Any other number is a fatal error.
template <class Item, int Count>
class FixedArray {
public:
    static constexpr int kCount = Count;

    Item& operator[](int number) { return items[OffsetOf(number)]; }
    const Item& operator[](int number) const { return items[OffsetOf(number)]; }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    static std::size_t OffsetOf(int number) {
        if (number < 1 || number > Count) FatalIndexError(number, Count);
        return static_cast<std::size_t>(number - 1);
    }

    std::array<Item, std::size_t{Count}> items{};
};
