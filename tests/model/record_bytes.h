#pragma once
// Builds stored records byte by byte, little-endian, independently of the
// archive writer, so that readers are checked against the file layout itself.

#include "platform/types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class CRecordBytes {
public:
    CRecordBytes& Word(WORD v) { return Little(v, 2); }
    CRecordBytes& Int32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
    CRecordBytes& Double(double v) { return Little(std::bit_cast<std::uint64_t>(v), 8); }
    // A stored length: its own schema word, then the unit value's form.
    CRecordBytes& Length(double value, std::int32_t units) { return Word(2).Word(2).Double(value).Int32(units); }

    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    CRecordBytes& Little(std::uint64_t v, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            m_bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
        return *this;
    }
    std::vector<BYTE> m_bytes;
};
