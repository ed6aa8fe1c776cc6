#include "app/runtime/in_place.h"

#include <algorithm>

namespace {

Bytes Blank(const Padding& padding, std::uint64_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = padding.blank[i % padding.blank.size()];
    }
    return bytes;
}

Bytes Joined(ByteView first, ByteView second, ByteView third = {}) {
    Bytes bytes(first.begin(), first.end());
    bytes.insert(bytes.end(), second.begin(), second.end());
    bytes.insert(bytes.end(), third.begin(), third.end());
    return bytes;
}

// Takes a file of this size to the content. Either the file holds one whole content, old or new,
// with padding after it, and every call leaves it so again; or it holds what a write that failed
// in the middle left, which is no shorter than the content that it is taken back to, so that the
// first write covers all of it.
bool Overwrite(FileInPlace& file, std::uint64_t size, ByteView content, const Padding& padding) {
    const auto kept = std::min<std::uint64_t>({padding.kept, content.size(), size});
    const ByteView body = content.first(content.size() - kept);
    const ByteView last = content.last(kept);
    if (content.size() > size) {
        // The kept bytes of the old content are written over by padding, which the new ones
        // follow: none of them may be followed by anything.
        const Bytes room = Joined(Blank(padding, content.size() - size), last);
        return file.Write(size - kept, room) && file.Write(0, content);
    }
    if (content.size() == size) return file.Write(0, content);
    const Bytes padded = Joined(body, Blank(padding, size - content.size()), last);
    return file.Write(0, padded) && file.Cut(content.size()) &&
           (last.empty() || file.Write(body.size(), last));
}

}  // namespace

bool WriteInPlace(FileInPlace& file, ByteView content, const Padding& padding) {
    if (padding.blank.empty()) return false;
    const std::optional<Bytes> old = file.Read();
    if (!old) return false;
    if (Overwrite(file, old->size(), content, padding) && file.Flush()) return true;
    // From wherever the failed call stopped, which the file's size tells.
    if (const std::optional<std::uint64_t> size = file.Size()) {
        Overwrite(file, *size, *old, padding);
    }
    return false;
}
