/*
 * Checks the binary archive format end to end: each test writes values through one CArchive,
 * compares its buffer with hand-built bytes, then reads those bytes back through a second CArchive
 * built from them. Numbers go out little-endian, and strings and counts carry short prefixes that
 * widen behind escape values. Object lists name each class once and then refer back to it by
 * index. The helpers assemble expected byte runs and capture which CArchiveException cause a read
 * raises. The serial macros register the test classes by name, which the registry test then looks
 * up.
 */
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A small serialisable class: one WORD of data.
class CSample : public CObject {
    DUVRA_DECLARE_SERIAL(CSample)
public:
    WORD m_value = 0;
    // Serialize is the one entry point for both directions; IsStoring picks writing or reading, so
    // the two branches must handle the fields in the same order.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
};
// Schema 3 is written after the class name; a stream whose schema differs from the registered one
// raises badSchema, as the failure table shows with schema 2.
DUVRA_IMPLEMENT_SERIAL(CSample, 3)

class COther : public CObject {
    DUVRA_DECLARE_SERIAL(COther)
};
// COther writes no data of its own: the expected bytes have nothing after its class record.
DUVRA_IMPLEMENT_SERIAL(COther, 1)

class CUnstorable : public CObject {
    DUVRA_DECLARE_DYNAMIC(CUnstorable)
};
// Dynamic but not serial: WriteObject refuses it, and the registry does not list it by name.
DUVRA_IMPLEMENT_DYNAMIC(CUnstorable)

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// Returns the cause of the CArchiveException the read throws; a read that finishes cleanly records
// a test failure and returns generic, so the caller's comparison fails too unless generic was
// expected.
CArchiveException::Cause CauseOf(const Bytes& bytes, void (*read)(CArchive&))
{
    CArchive ar(bytes);
    try {
        read(ar);
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    ADD_FAILURE() << "no exception";
    return CArchiveException::generic;
}

}  // namespace

TEST(Archive, NumbersAreLittleEndian)
{
    CArchive out;
    // BYTE 0xAB, WORD 0x1234 as 34 12, the DWORD low byte first, int32 -2 as FE FF FF FF and 1.0
    // as its eight IEEE bytes low first, 19 bytes in all.
    out << BYTE{0xAB} << WORD{0x1234} << DWORD{0x89ABCDEF} << std::int32_t{-2} << 1.0;
    const Bytes expected{0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};
    EXPECT_EQ(out.GetBuffer(), expected);

    CArchive in(expected);
    BYTE b;
    WORD w;
    DWORD d;
    std::int32_t i;
    double x;
    in >> b >> w >> d >> i >> x;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(d, 0x89ABCDEFu);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(Archive, StringLengthPrefixes)
{
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // One byte holds lengths below 255; 0xFF then a WORD holds lengths up to 0xFFFD; 0xFF, 0xFFFF
    // then a DWORD holds the rest, so 255 becomes FF FF 00 and 0xFFFE becomes FF FF FF FE FF 00
    // 00.
    const Case cases[] = {
        {0, {0x00}},
        {3, {0x03}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string s(c.length, 'x');
        CArchive out;
        out << s;
        EXPECT_EQ(out.GetBuffer(), Concat({c.prefix, Text(s)})) << "length " << c.length;

        CArchive in(out.GetBuffer());
        std::string back;
        in >> back;
        EXPECT_EQ(back, s) << "length " << c.length;
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

TEST(Archive, RawBlocksAndCounts)
{
    CArchive out;
    const char block[] = {'a', 'b', 'c'};
    out.Write(block, 3);
    out.WriteCount(2);
    out.WriteCount(0xFFFE);
    // Counts below 0xFFFF take one WORD; 0xFFFF itself and anything larger take the escape FF FF
    // and then a DWORD, so 0x12345 becomes FF FF 45 23 01 00.
    out.WriteCount(0xFFFF);
    out.WriteCount(0x12345);
    const Bytes expected{'a', 'b', 'c', 0x02, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0x00, 0x00, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00};
    EXPECT_EQ(out.GetBuffer(), expected);

    CArchive in(expected);
    char back[3];
    in.Read(back, 3);
    EXPECT_EQ(std::memcmp(back, block, 3), 0);
    EXPECT_EQ(in.ReadCount(), 2u);
    EXPECT_EQ(in.ReadCount(), 0xFFFEu);
    EXPECT_EQ(in.ReadCount(), 0xFFFFu);
    EXPECT_EQ(in.ReadCount(), 0x12345u);
}

// Three objects of one class and one of another, with a null between them:
// the first of each class names it, later ones refer to its index; classes
// and objects share one index sequence that starts at 1.
TEST(Archive, ObjectListNamesEachClassOnce)
{
    CSample a, b;
    COther c;
    a.m_value = 0x0101;
    b.m_value = 0x0202;
    const CObject* list[] = {&a, &b, nullptr, &c, &a};

    CArchive out;
    out.WriteObjectList(list);
    // A new class is the tag FFFF, a schema WORD, a name-length WORD and the name; a known class
    // is 0x8000 ORed with its index; an object seen before is its bare index; null is 0.
    const Bytes expected = Concat({
        {0x05, 0x00},                                      // count
        {0xFF, 0xFF, 0x03, 0x00, 0x07, 0x00}, Text("CSample"), {0x01, 0x01},  // class 1, object 2
        {0x01, 0x80, 0x02, 0x02},                          // class tag 0x8001, object 3
        {0x00, 0x00},                                      // null
        {0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}, Text("COther"),  // class 4, object 5
        {0x02, 0x00},                                      // a again: object index 2
    });
    EXPECT_EQ(out.GetBuffer(), expected);

    // A reference back to an object cannot be handed to a second owner.
    const CObject* distinct[] = {&a, &b, nullptr, &c};
    CArchive out2;
    out2.WriteObjectList(distinct);
    CArchive in(out2.GetBuffer());
    // ReadObjectList returns one smart pointer per written entry, with null where a null was
    // written.
    auto objects = in.ReadObjectList();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(static_cast<CSample*>(objects[0].get())->m_value, 0x0101);
    EXPECT_EQ(static_cast<CSample*>(objects[1].get())->m_value, 0x0202);
    EXPECT_EQ(objects[2], nullptr);
    EXPECT_EQ(objects[3]->GetRuntimeClass(), &COther::classInfo);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(Archive, TypedListRefusesAnotherClass)
{
    CSample a;
    COther c;
    const CObject* list[] = {&a, &c};
    CArchive out;
    out.WriteObjectList(list);
    CArchive in(out.GetBuffer());
    try {
        // ReadObjectListOf<CSample> checks each object's class and raises badClass at the COther
        // entry.
        in.ReadObjectListOf<CSample>();
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

TEST(Archive, LargeListCountAndLargeIndexesRoundTrip)
{
    // 0x10000 objects need a DWORD count; a class first named after index
    // 0x7FFE is referred to with the big tag 0x7FFF and a DWORD.
    std::vector<CSample> samples(0xFFFE);
    std::vector<const CObject*> list;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i].m_value = static_cast<WORD>(i);
        list.push_back(&samples[i]);
    }
    COther late1, late2;
    list.push_back(&late1);
    list.push_back(&late2);
    CArchive out;
    out.WriteObjectList(list);
    const Bytes& bytes = out.GetBuffer();
    // 0x10000 entries do not fit a WORD count, so the list opens with the escape FF FF and the
    // DWORD 0x00010000.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}));
    // Indexes: CSample 1, its objects 2..0xFFFF, COther 0x10000, late1 0x10001.
    EXPECT_EQ(Bytes(bytes.end() - 6, bytes.end()), (Bytes{0xFF, 0x7F, 0x00, 0x00, 0x01, 0x80}));

    CArchive in(bytes);
    auto back = in.ReadObjectList();
    ASSERT_EQ(back.size(), list.size());
    EXPECT_EQ(static_cast<CSample*>(back[0xFFFD].get())->m_value, 0xFFFD);
    EXPECT_EQ(back.back()->GetRuntimeClass(), &COther::classInfo);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(Archive, FailuresRaiseArchiveExceptions)
{
    using C = CArchiveException;
    struct Case {
        const char* what;
        Bytes bytes;
        void (*read)(CArchive&);
        C::Cause cause;
    };
    auto readWord = [](CArchive& ar) { WORD w; ar >> w; };
    auto readDouble = [](CArchive& ar) { double d; ar >> d; };
    auto readString = [](CArchive& ar) { std::string s; ar >> s; };
    auto readObject = [](CArchive& ar) { ar.ReadObject(); };
    auto readList = [](CArchive& ar) { ar.ReadObjectList(); };
    // Truncated values, and lengths or counts that run past the data, report endOfFile. A class
    // name cut short reports badClass instead. A tag that points at no class, or at an object
    // (index 2 is the CSample object just read), reports badIndex.
    const Case cases[] = {
        {"short WORD", {0x01}, readWord, C::endOfFile},
        {"short double", {1, 2, 3, 4, 5, 6, 7}, readDouble, C::endOfFile},
        {"string longer than the data", {0x05, 'a', 'b'}, readString, C::endOfFile},
        {"long string prefix cut short", {0xFF, 0x00}, readString, C::endOfFile},
        {"DWORD string length past the end", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, readString,
         C::endOfFile},
        {"unknown class", Concat({{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00}, Text("CNope")}), readObject,
         C::badClass},
        {"schema mismatch", Concat({{0xFF, 0xFF, 0x02, 0x00, 0x07, 0x00}, Text("CSample"), {0, 0}}),
         readObject, C::badSchema},
        {"class name cut short", Concat({{0xFF, 0xFF, 0x03, 0x00, 0x07, 0x00}, Text("CSam")}), readObject,
         C::badClass},
        {"class tag before any class", {0x01, 0x80}, readObject, C::badIndex},
        {"class tag naming an object",
         Concat({{0xFF, 0xFF, 0x03, 0x00, 0x07, 0x00}, Text("CSample"), {0, 0}, {0x02, 0x80}}),
         [](CArchive& ar) { ar.ReadObject(); ar.ReadObject(); }, C::badIndex},
        {"object reference", {0x01, 0x00}, readObject, C::badIndex},
        {"list longer than the data", {0x03, 0x00, 0x00, 0x00}, readList, C::endOfFile},
        {"huge list count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, readList, C::endOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CauseOf(c.bytes, c.read), c.cause) << c.what;
}

TEST(Archive, WrongDirectionAndUnstorableClassesAreRefused)
{
    CArchive out;
    WORD w;
    // Direction is fixed at construction: a default CArchive only writes and one built from bytes
    // only reads, and crossing it throws.
    EXPECT_THROW(out >> w, CArchiveException);
    CUnstorable u;
    EXPECT_THROW(out.WriteObject(&u), CArchiveException);

    CArchive in(Bytes{0, 0});
    EXPECT_THROW(in << WORD{1}, CArchiveException);
}

TEST(Archive, RegistryFindsClassesByName)
{
    // Find matches only a full registered name; dynamic-only classes are absent, and a prefix
    // finds nothing.
    EXPECT_EQ(CClassRegistry::Find("CSample"), &CSample::classInfo);
    EXPECT_EQ(CClassRegistry::Find("CUnstorable"), nullptr);
    EXPECT_EQ(CClassRegistry::Find("CSampl"), nullptr);
}
