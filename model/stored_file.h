#pragma once
// Whole-file reads and safe replacement of the program's stored files.
//
// A file is written to a temporary file beside its target and renamed over
// the target only once every byte reached the disk, so a failure at any point
// leaves the old file exactly as it was.

#include "platform/types.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class StoredFileRead {
    Read,
    CannotOpen,  // missing, unreadable, not a plain file, or a read error
    TooLarge,    // larger than the caller's limit; nothing was read
};

StoredFileRead ReadStoredFile(const std::string& path, std::size_t limit, std::vector<BYTE>& data);

enum class StoredFileWrite {
    Written,
    CannotCreate,   // no temporary file could be made beside the target
    WriteFailed,    // writing or flushing the temporary file failed
    CannotReplace,  // the finished file could not be renamed over the target
};

StoredFileWrite WriteStoredFile(const std::string& path, std::span<const BYTE> bytes);

// Whether the file's own name (not a folder above it) ends in `extension`,
// compared without regard to case.
bool HasFileExtension(const std::string& path, std::string_view extension);
