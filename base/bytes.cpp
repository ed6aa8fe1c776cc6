#include "base/bytes.h"

#include "base/win32.h"

ByteView ResourceBytes(int id) {
    const HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (!resource) return {};
    const void* data = LockResource(LoadResource(nullptr, resource));
    return {static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, resource)};
}
