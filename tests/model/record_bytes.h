#pragma once
// Builds stored records and streams byte by byte, little-endian, independently
// of the archive writer, so that writers and readers are both held to the file
// layout itself.

#include "model/units.h"
#include "platform/types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CRecordBytes {
public:
    CRecordBytes& Raw(std::string_view text)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    CRecordBytes& Raw(const std::vector<BYTE>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    CRecordBytes& Fill(std::size_t count, BYTE value)
    {
        m_bytes.insert(m_bytes.end(), count, value);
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
    CRecordBytes& Little(std::uint64_t v, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            m_bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
        return *this;
    }
    std::vector<BYTE> m_bytes;
};
