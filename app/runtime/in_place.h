// A file written in place, the old content overwritten by the new one, and what the file holds at
// each moment of it.
#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"

// What the file may hold, for a moment, where neither the old content nor the new one lies: a line
// end of the file's encoding, say, which its reader passes over as a blank line. Only the writer of
// the content knows its encoding, so it is that writer who says.
struct Padding {
    Bytes blank;  // not empty; repeated to fill the room
    // The number of bytes at the end of the content that have to stay the last ones, such as the
    // odd byte of a UTF-16 file cut short, which no line end can follow without being read with
    // it. The old content ends with the same bytes.
    std::size_t kept = 0;
};

// The calls that a save in place makes on its file. Each either does all of its work or fails,
// though a failed write may have written part of its bytes.
class FileInPlace {
public:
    virtual std::optional<std::uint64_t> Size() = 0;
    virtual std::optional<Bytes> Read() = 0;  // the whole file
    virtual bool Write(std::uint64_t offset, ByteView bytes) = 0;
    virtual bool Cut(std::uint64_t length) = 0;
    virtual bool Flush() = 0;

protected:
    ~FileInPlace() = default;
};

// Overwrites the file with the content, so that whichever of its calls a kill comes before, the
// file holds the whole old content or the whole new one, with padding after it, ahead of the kept
// bytes. The next save finds that padding as part of the content, blank lines say, and keeps it.
//
// Where the content is longer, the room that it needs is taken first, by padding after the old
// content: a full disk refuses it before a byte of the old content changes. (Windows could reserve
// the room without writing, but Wine refuses that.) Where the content is shorter, it is written
// with padding after it up to the old length, and the file is then cut. The kept bytes stay last
// throughout, but for the moment between the cut and their write, in which the file ends in a
// byte of padding in their place.
//
// False when a call fails. The file then gets the old content back, in the same way, and holds it
// byte for byte unless a call of that fails too.
bool WriteInPlace(FileInPlace& file, ByteView content, const Padding& padding);
