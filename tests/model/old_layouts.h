/*
 * Builds old-format files in memory with two writers. CRecordBytes appends tagged sections in
 * sequence, and COldBlock is a zero-filled buffer whose fields are written at fixed byte offsets,
 * the way the old records lay in memory. OldFile writes a profile's values block, its level
 * records and a short template. Version11File writes every template section as tag word, DWORD
 * length and block. Each stream closes with the tag word 1.
 */
#pragma once
// Files in the layouts of earlier versions, built byte by byte: a .DPD from
// before version 2.0 (bare numbers, short level records) and a version-1.1
// template (raw memory images of the old records). The tests read them, and
// the fuzz seeds include them.

#include "model/duvra_doc.h"
#include "tests/model/record_bytes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace old_layouts {

// valuesLength must be at least 52, the bytes the values block writes itself, and recordLength at
// least 122, one level record. metric is written as a byte into template tag 3 and algorithm as an
// int into tag 23.
struct OldForm {
    DWORD valuesLength;
    DWORD recordLength;
    int metric;
    int algorithm = 0;
};

// An old file: bare numbers in the values block, records without a version
// word padded to their stored size, and a version-1.1 template.
inline std::vector<BYTE> OldFile(const OldForm& form)
{
    CRecordBytes b;
    b.Raw("Duvra Profile Data Version 1.50").Byte(0x1A);
    // The six doubles (48 bytes) and two words (4 bytes) give the 52 bytes subtracted below. For
    // example, a valuesLength of 60 leaves 8 filler bytes.
    b.Word(2).Dword(form.valuesLength);
    b.Double(1200.0).Double(99.0).Double(130.0).Double(45.5).Double(0.97).Double(0.93);
    b.Word(0xFFFF).Word(1);
    b.Fill(form.valuesLength - 52, 0xEE);

    // The section length counts both records at their padded size, not at 122.
    b.Word(3).Dword(2 * form.recordLength);
    for (int i = 0; i < 2; ++i) {
        const std::size_t start = b.Bytes().size();
        // The second record's values differ from the first's by i, so a reader that swaps or
        // repeats records shows up.
        b.Word(static_cast<WORD>(i == 0 ? kLevelUser : kLevelDecoStop));
        b.Double(i == 0 ? 100.0 : 20.0).Double(60.0 + i).Double(25.0 + i);
        for (WORD w = 0; w < 7; ++w)
            b.Word(static_cast<WORD>(10 * i + w));
        b.Double(0.21).Double(0.79).Double(0.0).Double(0.0).Double(0.0).Double(0.0);
        b.Double(55.0 + i).Word(static_cast<WORD>(i)).Double(1.05).Double(0.95).Double(0.85);
        // The fields add up to 2 + 24 + 14 + 48 + 8 + 2 + 24 = 122 bytes. The check throws if a
        // field is added or dropped.
        if (b.Bytes().size() - start != 122)
            throw std::logic_error("old level record of the wrong size");
        // Filler takes each record up to its stored size.
        b.Fill(form.recordLength - 122, 0xCD);
    }
    b.Word(1);

    b.Raw("Duvra Template Data Version 1.10").Byte(0x1A);
    // Tag 2 holds the name with its terminator, six bytes in all.
    b.Word(2).Dword(6).Raw("OLDPL").Byte(0);
    b.Word(3).Dword(2).Byte(static_cast<BYTE>(form.metric)).Byte(0);
    b.Word(23).Dword(4).Int(form.algorithm);
    b.Word(1);
    return b.Bytes();
}

// An old record's memory image.
class COldBlock {
public:
    // Bytes never written stay zero, which also terminates any text shorter than its field.
    explicit COldBlock(std::size_t size) : m_bytes(size, 0) {}
    COldBlock& Double(std::size_t at, double v) { return Put(at, std::bit_cast<std::uint64_t>(v), 8); }
    COldBlock& Int(std::size_t at, int v) { return Put(at, static_cast<std::uint32_t>(v), 4); }
    COldBlock& Byte(std::size_t at, BYTE v) { return Put(at, v, 1); }
    COldBlock& Text(std::size_t at, std::string_view text)
    {
        // Copies no terminator. The offset plus the text length must fit inside the block.
        std::copy(text.begin(), text.end(), m_bytes.begin() + static_cast<long>(at));
        return *this;
    }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    // Stores the low n bytes least significant first. Int(8, 1) puts 01 00 00 00 at bytes 8 to 11,
    // and a negative int keeps its two's-complement bits.
    COldBlock& Put(std::size_t at, std::uint64_t v, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            m_bytes[at + i] = static_cast<BYTE>(v >> (8 * i));
        return *this;
    }
    std::vector<BYTE> m_bytes;
};

inline void Section(CRecordBytes& b, WORD tag, const std::vector<BYTE>& block)
{
    // The length word is the block's full size, so a reader can skip a section it does not know.
    b.Word(tag).Dword(static_cast<DWORD>(block.size())).Raw(block);
}

inline CRecordBytes Version11Header(bool secondBlock)
{
    CRecordBytes b;
    b.Raw("Duvra Template Data Version 1.10").Byte(0x1A);
    // The 33 filler bytes sit between the header and the first section.
    if (secondBlock)
        b.Raw(std::string(33, '?'));
    return b;
}

// Every section of a version-1.1 file, each value distinct.
inline std::vector<BYTE> Version11File(bool secondBlock)
{
    CRecordBytes b = Version11Header(secondBlock);
    Section(b, 2, COldBlock(12).Text(0, "OLDNAME").Bytes());
    Section(b, 3, COldBlock(2).Byte(0, 1).Bytes());

    // The 17 doubles fill bytes 0 to 135, so the double at 136 and the int at 144 follow with no
    // gap.
    COldBlock cns(152);
    for (int i = 0; i < 17; ++i)
        cns.Double(i * 8, 0.01 * (i + 1));
    Section(b, 4, cns.Double(136, 90).Int(144, 0).Bytes());

    // Four 88-byte entries: five doubles, then a name starting at byte 40.
    COldBlock custom(352);
    for (int i = 0; i < 4; ++i)
        for (int f = 0; f < 5; ++f)
            custom.Double(i * 88 + f * 8, 0.1 * i + 0.01 * f);
    // The second name covers bytes 128 to 175, exactly up to the next entry at 176, so it has no
    // terminator inside its field.
    custom.Text(40, "Mix one").Text(88 + 40, std::string(48, 'L'));  // no terminator at all
    Section(b, 5, custom.Bytes());

    COldBlock heliox(256);
    for (int i = 0; i < 4; ++i)
        heliox.Double(i * 64, 0.2 + 0.01 * i).Double(i * 64 + 8, 0.8 - 0.01 * i).Text(i * 64 + 16, "Hlx old " + std::to_string(i));
    Section(b, 6, heliox.Bytes());

    COldBlock trimix(360);
    for (int i = 0; i < 5; ++i)
        trimix.Double(i * 72, 0.1 + 0.01 * i).Double(i * 72 + 8, 0.2 + 0.01 * i).Double(i * 72 + 16, 0.3 + 0.01 * i)
            .Text(i * 72 + 24, "Tmx old " + std::to_string(i));
    Section(b, 7, trimix.Bytes());

    // Four 64-byte rows, each an int, five doubles from byte 8 and doubles at 48 and 56. The
    // single fields after them start at 256.
    COldBlock deco(304);
    for (int r = 0; r < 4; ++r) {
        deco.Int(r * 64, r % 2);
        for (int f = 0; f < 5; ++f)
            deco.Double(r * 64 + 8 + f * 8, 0.05 * (r + 1) + 0.001 * f);
        deco.Double(r * 64 + 48, 100 + r).Double(r * 64 + 56, 50 + r);
    }
    deco.Int(256, 2).Double(264, 5).Double(272, 15).Double(280, 0.3).Double(288, 0.7).Int(296, 4).Int(300, 15);
    Section(b, 8, deco.Bytes());

    COldBlock personal(48);
    for (int i = 0; i < 12; ++i)
        personal.Int(i * 4, i % 3);
    Section(b, 9, personal.Bytes());

    // Tags 10 and 11 share one layout. Their values are offset by the tag, so the first double is
    // 100 for tag 10 and 110 for tag 11.
    for (WORD tag : {WORD{10}, WORD{11}}) {
        COldBlock limits(144);
        for (int i = 0; i < 12; ++i)
            limits.Double(i * 8, tag * 10 + i);
        for (int i = 0; i < 6; ++i)
            limits.Double(96 + i * 8, tag + 0.5 * i);
        Section(b, tag, limits.Bytes());
    }

    // Ten 32-byte rows: an int, then three doubles from byte 8.
    COldBlock rates(320);
    for (int i = 0; i < 10; ++i)
        rates.Int(i * 32, i % 2).Double(i * 32 + 8, 10 * i).Double(i * 32 + 16, 10 * i + 5).Double(i * 32 + 24, 30 + i);
    Section(b, 12, rates.Bytes());

    COldBlock rebreather(80);
    for (int i = 0; i < 4; ++i)
        rebreather.Double(i * 16, 1.1 + 0.1 * i).Double(i * 16 + 8, 0.02 * (i + 1));
    Section(b, 13, rebreather.Int(64, 1).Int(68, 20).Int(72, 25).Int(76, 30).Bytes());

    COldBlock rmv(64);
    rmv.Double(0, 0.7).Int(8, 1).Int(12, 1);
    for (int i = 0; i < 6; ++i)
        rmv.Double(16 + i * 8, 0.1 * (i + 1));
    Section(b, 14, rmv.Bytes());

    Section(b, 15, COldBlock(32).Int(0, 2).Int(4, 10).Double(8, 20).Int(16, 3).Int(20, 1).Int(24, 1).Bytes());

    COldBlock thermal(48);
    for (int i = 0; i < 10; ++i)
        thermal.Int(i * 4, i % 2);
    Section(b, 16, thermal.Double(40, 55.5).Bytes());

    Section(b, 17, COldBlock(24).Int(0, 0).Int(4, 0).Int(8, 1).Int(12, 2).Int(16, 3).Int(20, 4).Bytes());

    COldBlock jfactor(72);
    for (int i = 0; i < 6; ++i)
        jfactor.Double(i * 8, 0.05 * i - 0.2);
    Section(b, 18, jfactor.Double(48, 0.35).Double(56, 8.5).Double(64, 9.5).Bytes());

    COldBlock gasopt(240);
    for (int i = 0; i < 4; ++i) {
        gasopt.Double(i * 24, 1.4 - 0.01 * i).Double(i * 24 + 8, 0.8 + 0.01 * i).Double(i * 24 + 16, 1.5 + 0.01 * i);
        gasopt.Double(96 + i * 16, 100 + i).Double(96 + i * 16 + 8, 140 + i);
        for (int g = 0; g < 5; ++g)
            gasopt.Int(160 + i * 20 + g * 4, (i + g) % 2);
    }
    Section(b, 19, gasopt.Bytes());

    // 768 doubles of 8 bytes fill the 6144-byte block exactly.
    COldBlock table(6144);
    for (int i = 0; i < 768; ++i)
        table.Double(i * 8, 0.5 * i + 0.25);
    Section(b, 20, table.Bytes());

    Section(b, 21, COldBlock(40).Int(0, 0).Double(8, 4).Double(16, 50).Double(24, 2).Int(32, 1).Int(36, 40).Bytes());
    Section(b, 22, COldBlock(40).Double(0, 1000).Double(8, 2000).Double(16, 45).Double(24, 3000).Double(32, 0.8).Bytes());
    Section(b, 23, COldBlock(4).Int(0, 2).Bytes());

    COldBlock nitrox(256);
    for (int i = 0; i < 4; ++i)
        nitrox.Double(i * 64, 0.5 + 0.1 * i).Double(i * 64 + 8, 0.5 - 0.1 * i).Text(i * 64 + 16, "EANx old " + std::to_string(i));
    Section(b, 24, nitrox.Bytes());

    b.Word(1);
    return b.Bytes();
}

}  // namespace old_layouts
