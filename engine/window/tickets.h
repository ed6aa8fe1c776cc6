#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/win32.h"

// Holds the records that travel with a window's private messages. The message carries only a
// ticket, so a number that some other program made up leads nowhere, and what is still in the
// message queue when the window goes leaks nothing. Places are used again, so once the tickets
// in flight at one time have had room, issuing one allocates nothing.
template <class Record>
class Tickets {
public:
    LPARAM Issue(Record record) {
        if (vacant.empty()) {
            places.emplace_back();
            vacant.push_back(places.size() - 1);
        }
        const std::size_t index = vacant.back();
        vacant.pop_back();
        Place& place = places[index];
        place.record = std::move(record);
        return TicketOf(index, place.issue);
    }

    // A ticket is good once.
    std::optional<Record> Redeem(LPARAM ticket) {
        const auto number = static_cast<std::uint64_t>(ticket);
        const std::size_t index = number & kIndexMask;
        if ((number & ~kIssueAndIndexMask) != kMark || index >= places.size()) return {};
        Place& place = places[index];
        if (!place.record || TicketOf(index, place.issue) != ticket) return {};

        std::optional<Record> record = std::exchange(place.record, std::nullopt);
        ++place.issue;
        vacant.push_back(index);
        return record;
    }

    void Clear() {
        vacant.clear();
        for (std::size_t index = 0; index < places.size(); ++index) {
            places[index].record.reset();
            ++places[index].issue;
            vacant.push_back(index);
        }
    }

private:
    struct Place {
        std::optional<Record> record;
        std::uint32_t issue = 0;  // so that an old ticket for the same place is refused
    };

    // Far above the small numbers that messages commonly carry.
    static constexpr std::uint64_t kMark = std::uint64_t{1} << 62;
    // Room for many more than a message queue can hold.
    static constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << 20) - 1;
    static constexpr std::uint64_t kIssueAndIndexMask = (std::uint64_t{1} << 52) - 1;

    static LPARAM TicketOf(std::size_t index, std::uint32_t issue) {
        return static_cast<LPARAM>(kMark | std::uint64_t{issue} << 20 | index);
    }

    std::vector<Place> places;
    std::vector<std::size_t> vacant;
};
