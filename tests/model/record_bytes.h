#pragma once
// Builds stored records and streams byte by byte, little-endian, independently
// of the archive writer, so that writers and readers are both held to the file
// layout itself. Bytes are appended by one copy into grown storage:
// GCC 12 at -O3 takes a vector's range insert for an overflow of the
// destination and stops the build.

#include "model/units.h"
#include "platform/types.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class CRecordBytes {
public:
    CRecordBytes& Raw(std::string_view text) { return Append(text.data(), text.size()); }
    CRecordBytes& Raw(const std::vector<BYTE>& bytes) { return Append(bytes.data(), bytes.size()); }
    CRecordBytes& Fill(std::size_t count, BYTE value)
    {
        m_bytes.resize(m_bytes.size() + count, value);
        return *this;
    }
    CRecordBytes& Byte(BYTE v) { return Little(v, 1); }
    CRecordBytes& Word(WORD v) { return Little(v, 2); }
    CRecordBytes& Dword(DWORD v) { return Little(v, 4); }
    CRecordBytes& Int(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
    CRecordBytes& Int32(std::int32_t v) { return Int(v); }
    CRecordBytes& Double(double v) { return Little(std::bit_cast<std::uint64_t>(v), 8); }
    // Names here are all shorter than 255 characters: a one-byte length.
    CRecordBytes& String(const std::string& s) { return Byte(static_cast<BYTE>(s.size())).Raw(s); }
    // A stored length: its own schema word, then the unit value's form.
    CRecordBytes& Length(double value, std::int32_t units) { return Word(2).Word(2).Double(value).Int(units); }
    // The same with the unit value's version given: from version 2 on it
    // carries the unit code.
    CRecordBytes& Length(const CLength& length, WORD version = 2)
    {
        CLength copy(length);
        const int units = copy.GetUnits();
        Word(2).Word(version).Double(copy.GetValueIn(units));
        return version >= 2 ? Int(units) : *this;
    }

    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    CRecordBytes& Append(const void* data, std::size_t count)
    {
        if (count == 0)
            return *this;
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + count);
        std::memcpy(m_bytes.data() + at, data, count);
        return *this;
    }
    CRecordBytes& Little(std::uint64_t v, std::size_t n)
    {
        std::array<BYTE, 8> bytes{};
        for (std::size_t i = 0; i < n && i < bytes.size(); ++i)
            bytes[i] = static_cast<BYTE>(v >> (8 * i));
        return Append(bytes.data(), std::min(n, bytes.size()));
    }
    std::vector<BYTE> m_bytes;
};
