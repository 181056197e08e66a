#pragma once
// Fixed-size integer names used by the stored file formats.
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
