#pragma once

#include <map>
#include <optional>
#include <utility>

#include "base/win32.h"

// Holds the records that travel with a window's private messages. The message carries only a
// ticket, so a number that some other program made up leads nowhere, and what is still in the
// message queue when the window goes leaks nothing.
template <class Record>
class Tickets {
public:
    LPARAM Issue(Record record) {
        records.emplace(++lastTicket, std::move(record));
        return lastTicket;
    }

    // A ticket is good once.
    std::optional<Record> Redeem(LPARAM ticket) {
        auto node = records.extract(ticket);
        if (!node) return {};
        return std::move(node.mapped());
    }

    void Clear() { records.clear(); }

private:
    std::map<LPARAM, Record> records;
    // Far above the small numbers that messages commonly carry.
    LPARAM lastTicket = LPARAM{1} << 40;
};
