// Public operations count items, lines and columns from 1. The conversion happens here.
#pragma once

#include <cstddef>
#include <iterator>

template <class Container>
int CountOf(const Container& items) {
    return static_cast<int>(std::size(items));
}

// The item with that number, or null when there is none.
template <class Container>
auto* ItemAt(Container& items, int number) {
    const bool exists = number >= 1 && number <= CountOf(items);
    return exists ? &items[static_cast<std::size_t>(number - 1)] : nullptr;
}

// Inserts before the item with that number; one past the last appends. False for any other number.
template <class Container>
bool InsertItemAt(Container& items, int number, typename Container::value_type item) {
    if (number < 1 || number > CountOf(items) + 1) return false;
    items.insert(items.begin() + (number - 1), std::move(item));
    return true;
}

template <class Container>
bool EraseItemAt(Container& items, int number) {
    if (!ItemAt(items, number)) return false;
    items.erase(items.begin() + (number - 1));
    return true;
}
