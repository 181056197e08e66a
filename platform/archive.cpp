/*
 * Stores and loads the archive byte format over an in-memory buffer. Numbers go through PutLE and
 * GetLE, while strings and counts carry short or escaped length prefixes. WriteObject and
 * ReadObject number classes and objects in one sequence, in the order they are met, and the
 * loading side mirrors the storing side's numbering. A class named once is therefore written as an
 * index afterwards. Loading checks every length, index and schema before it uses them.
 */
#include "platform/archive.h"

#include <cstring>
#include <map>

namespace {

// Object tags are 0 for null, 0xFFFF before a new class's name, a class index ORed with 0x8000, or
// an object index; larger indexes are written as 0x7FFF and a DWORD whose top bit marks a class.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Capped at 0x7FFE, a class tag stays below 0xFFFF and an object index stays below the 0x7FFF
// escape.
constexpr WORD kMaxSmallIndex = 0x7FFE;

// Built on first use, so registrations made by static initialisers in other files find it;
// std::less<> lets Find search by string_view.
std::map<std::string, const CRuntimeClass*, std::less<>>& Registry()
{
    static std::map<std::string, const CRuntimeClass*, std::less<>> registry;
    return registry;
}

}  // namespace

CArchiveException::CArchiveException(Cause cause, const std::string& what)
    : std::runtime_error(what), m_cause(cause)
{
}

void CObject::Serialize(CArchive&) {}

void CClassRegistry::Register(const CRuntimeClass& cls)
{
    Registry()[cls.m_lpszClassName] = &cls;
}

const CRuntimeClass* CClassRegistry::Find(std::string_view name)
{
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

CArchive::CArchive() : m_storing(true) {}

CArchive::CArchive(std::vector<BYTE> data) : m_storing(false), m_buffer(std::move(data))
{
    m_loadIndex.push_back(nullptr);  // index 0: null
}

void CArchive::RequireStoring() const
{
    if (!m_storing)
        throw CArchiveException(CArchiveException::readOnly, "archive is open for loading");
}

void CArchive::RequireLoading() const
{
    if (m_storing)
        throw CArchiveException(CArchiveException::writeOnly, "archive is open for storing");
}

void CArchive::Write(const void* data, std::size_t size)
{
    RequireStoring();
    const auto* bytes = static_cast<const BYTE*>(data);
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    m_pos = m_buffer.size();
}

void CArchive::Read(void* data, std::size_t size)
{
    RequireLoading();
    // Checked before copying, so a failed read leaves the position unchanged.
    if (size > GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, "unexpected end of archive");
    if (size)
        std::memcpy(data, m_buffer.data() + m_pos, size);
    m_pos += size;
}

// The formats are little-endian; so is every machine this builds for, but the
// bytes are still put together explicitly so that the layout never depends on it.
namespace {
template <class T>
void PutLE(CArchive& ar, T value)
{
    BYTE bytes[sizeof(T)];
    // Zeroed first so that narrower types leave the high bits clear, and memcpy carries a double's
    // bits unchanged; WORD 0x1234 is written as 34 12.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<BYTE>(bits >> (8 * i));
    ar.Write(bytes, sizeof(T));
}

template <class T>
T GetLE(CArchive& ar)
{
    BYTE bytes[sizeof(T)];
    ar.Read(bytes, sizeof(T));
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}
}  // namespace

CArchive& CArchive::operator<<(BYTE v) { PutLE(*this, v); return *this; }
CArchive& CArchive::operator<<(WORD v) { PutLE(*this, v); return *this; }
CArchive& CArchive::operator<<(DWORD v) { PutLE(*this, v); return *this; }
CArchive& CArchive::operator<<(std::int32_t v) { PutLE(*this, v); return *this; }
CArchive& CArchive::operator<<(double v) { PutLE(*this, v); return *this; }

CArchive& CArchive::operator>>(BYTE& v) { v = GetLE<BYTE>(*this); return *this; }
CArchive& CArchive::operator>>(WORD& v) { v = GetLE<WORD>(*this); return *this; }
CArchive& CArchive::operator>>(DWORD& v) { v = GetLE<DWORD>(*this); return *this; }
CArchive& CArchive::operator>>(std::int32_t& v) { v = GetLE<std::int32_t>(*this); return *this; }
CArchive& CArchive::operator>>(double& v) { v = GetLE<double>(*this); return *this; }

CArchive& CArchive::operator<<(const std::string& s)
{
    const std::size_t n = s.size();
    if (n > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::generic, "string too long for the archive");
    // Under 255 bytes the length is one byte; up to 65533 it is 0xFF and a WORD; longer lengths
    // are 0xFF, 0xFFFF and a DWORD. A 300-byte string starts FF 2C 01.
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    }
    Write(s.data(), n);
    return *this;
}

CArchive& CArchive::operator>>(std::string& s)
{
    BYTE b;
    *this >> b;
    std::size_t n = b;
    if (b == 0xFF) {
        WORD w;
        *this >> w;
        n = w;
        if (w == 0xFFFE)  // marks wide-character text, which these files never hold
            throw CArchiveException(CArchiveException::generic, "wide-character string in archive");
        if (w == 0xFFFF) {
            DWORD d;
            *this >> d;
            n = d;
        }
    }
    // Checked against the bytes left before the text is copied out of the buffer.
    if (n > GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, "string runs past the end of the archive");
    s.assign(reinterpret_cast<const char*>(m_buffer.data() + m_pos), n);
    m_pos += n;
    return *this;
}

void CArchive::WriteCount(std::size_t count)
{
    if (count > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::generic, "too many elements for the archive");
    // A count of 70000 is written as FFFF and a DWORD; 0xFFFF itself also takes the long form,
    // since its WORD would read as the escape.
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(count);
    }
}

std::size_t CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    return d;
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    // A class already written goes out as its index, so the class numbered 3 becomes 0x8003.
    auto it = m_storeIndex.find(cls);
    if (it != m_storeIndex.end()) {
        if (it->second <= kMaxSmallIndex) {
            *this << static_cast<WORD>(kClassTag | it->second);
        } else {
            *this << kBigObjectTag << static_cast<DWORD>(kBigClassTag | it->second);
        }
        return;
    }
    const std::size_t nameLength = std::strlen(cls->m_lpszClassName);
    *this << kNewClassTag << cls->m_wSchema << static_cast<WORD>(nameLength);
    Write(cls->m_lpszClassName, nameLength);
    m_storeIndex[cls] = m_nextIndex++;
}

void CArchive::WriteObject(const CObject* object)
{
    RequireStoring();
    if (!object) {
        *this << kNullTag;
        return;
    }
    // A repeat writes only the object's index, which ReadObject refuses with badIndex.
    auto it = m_storeIndex.find(object);
    if (it != m_storeIndex.end()) {
        if (it->second <= kMaxSmallIndex) {
            *this << static_cast<WORD>(it->second);
        } else {
            *this << kBigObjectTag << static_cast<DWORD>(it->second);
        }
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    // Checked before any byte is written, so a refused class leaves no tag behind.
    if (!cls->m_pfnCreateObject)
        throw CArchiveException(CArchiveException::badClass,
                                std::string("class cannot be stored: ") + cls->m_lpszClassName);
    WriteClass(cls);
    // Numbered before Serialize runs, so nested objects number after it, in the same order
    // ReadObject uses.
    m_storeIndex[object] = m_nextIndex++;
    const_cast<CObject*>(object)->Serialize(*this);
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* expected)
{
    RequireLoading();
    WORD tag;
    *this >> tag;
    // The 0x7FFF escape takes the index and class bit from the DWORD; the new-class tag sets
    // neither; other tags split at bit 15, so tag 0 is object index 0 and is returned as null
    // below.
    DWORD index = 0;
    bool isClass = false;
    if (tag == kBigObjectTag) {
        DWORD big;
        *this >> big;
        isClass = (big & kBigClassTag) != 0;
        index = big & ~kBigClassTag;
    } else if (tag != kNewClassTag) {
        isClass = (tag & kClassTag) != 0;
        index = tag & ~kClassTag;
    }

    if (tag == kNullTag)
        return nullptr;

    const CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag) {
        WORD schema, nameLength;
        *this >> schema >> nameLength;
        // The name must be 1 to 64 bytes long and lie inside the buffer.
        if (nameLength == 0 || nameLength > 64 || nameLength > GetRemaining())
            throw CArchiveException(CArchiveException::badClass, "bad class name in archive");
        std::string name(reinterpret_cast<const char*>(m_buffer.data() + m_pos), nameLength);
        m_pos += nameLength;
        cls = CClassRegistry::Find(name);
        if (!cls)
            throw CArchiveException(CArchiveException::badClass, "unknown class in archive: " + name);
        // A class stored with another schema is refused rather than read with the current
        // Serialize.
        if (schema != cls->m_wSchema)
            throw CArchiveException(CArchiveException::badSchema,
                                    "class " + name + " stored with schema " + std::to_string(schema));
        m_loadIndex.push_back(cls);
    } else if (isClass) {
        // Index 0 and indexes taken by objects hold null, so tag 0x8000, or a tag naming an
        // object, fails here.
        if (index == 0 || index >= m_loadIndex.size() || !m_loadIndex[index])
            throw CArchiveException(CArchiveException::badIndex, "bad class index in archive");
        cls = m_loadIndex[index];
    } else {
        // A reference to an object read earlier: that object already has an owner.
        throw CArchiveException(CArchiveException::badIndex, "object reference in archive");
    }

    if (expected && cls != expected)
        throw CArchiveException(CArchiveException::badClass,
                                std::string("expected ") + expected->m_lpszClassName + ", found " +
                                    cls->m_lpszClassName);
    std::unique_ptr<CObject> object(cls->m_pfnCreateObject());
    // Pushed before Serialize so that objects nested in this one get the numbers they had when
    // stored.
    m_loadIndex.push_back(nullptr);  // the object's own index
    object->Serialize(*this);
    return object;
}

// Null elements are written as tag 0 and read back as null entries.
void CArchive::WriteObjectList(std::span<const CObject* const> objects)
{
    RequireStoring();
    WriteCount(objects.size());
    for (const CObject* object : objects)
        WriteObject(object);
}

std::vector<std::unique_ptr<CObject>> CArchive::ReadObjectList(const CRuntimeClass* expected)
{
    RequireLoading();
    const std::size_t count = ReadCount();
    std::vector<std::unique_ptr<CObject>> objects;
    // Each element takes at least two bytes: never reserve for a count the
    // archive cannot hold.
    objects.reserve(std::min(count, GetRemaining() / 2));
    for (std::size_t i = 0; i < count; ++i)
        objects.push_back(ReadObject(expected));
    return objects;
}
