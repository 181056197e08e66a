#pragma once
// Binary archive compatible with the stored .DPD and .DPT formats: little-endian
// fixed-size numbers, length-prefixed strings and object lists that name each
// class once and refer back to it by index afterwards.
//
// An archive works on a byte buffer held in memory. Loading never reads outside
// that buffer: a short read, an unknown class, a bad tag or a schema mismatch
// throws CArchiveException.

#include "platform/types.h"

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArchive;
class CObject;

class CArchiveException : public std::runtime_error {
public:
    enum Cause { generic, endOfFile, badIndex, badClass, badSchema, readOnly, writeOnly };
    CArchiveException(Cause cause, const std::string& what);
    Cause m_cause;
};

// Class description used to write a class's name and schema and to create
// instances while loading. m_pfnCreateObject is null for classes that carry a
// runtime class but cannot be loaded from an archive.
struct CRuntimeClass {
    const char* m_lpszClassName;
    WORD m_wSchema;
    CObject* (*m_pfnCreateObject)();
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const = 0;
    virtual void Serialize(CArchive& ar);
};

// Classes that can be read back from an archive, by their stored name.
class CClassRegistry {
public:
    static void Register(const CRuntimeClass& cls);
    static const CRuntimeClass* Find(std::string_view name);
};

// In the class body:        DUVRA_DECLARE_SERIAL(CDescentData)
// In one source file:       DUVRA_IMPLEMENT_SERIAL(CDescentData, 13)
#define DUVRA_DECLARE_SERIAL(cls)                                         \
public:                                                                   \
    static const CRuntimeClass classInfo;                                 \
    static CObject* CreateObject();                                       \
    const CRuntimeClass* GetRuntimeClass() const override { return &classInfo; }

#define DUVRA_IMPLEMENT_SERIAL(cls, schema)                               \
    CObject* cls::CreateObject() { return new cls; }                      \
    const CRuntimeClass cls::classInfo{#cls, schema, &cls::CreateObject}; \
    static const bool cls##_registered =                                  \
        (CClassRegistry::Register(cls::classInfo), true);

// A runtime class that is not loadable (schema 0xFFFF, no factory).
#define DUVRA_DECLARE_DYNAMIC(cls)                                        \
public:                                                                   \
    static const CRuntimeClass classInfo;                                 \
    const CRuntimeClass* GetRuntimeClass() const override { return &classInfo; }

#define DUVRA_IMPLEMENT_DYNAMIC(cls) \
    const CRuntimeClass cls::classInfo{#cls, 0xFFFF, nullptr};

class CArchive {
public:
    // A storing archive writing into its own buffer.
    CArchive();
    // A loading archive reading the given bytes.
    explicit CArchive(std::vector<BYTE> data);

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(WORD v);
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(std::int32_t v);
    CArchive& operator<<(double v);
    CArchive& operator<<(const std::string& s);

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(std::string& s);

    // Raw blocks.
    void Write(const void* data, std::size_t size);
    void Read(void* data, std::size_t size);  // all or CArchiveException

    // Element counts of object lists: a WORD, or 0xFFFF and a DWORD.
    void WriteCount(std::size_t count);
    std::size_t ReadCount();

    // Single objects with their class tag; null is written as index 0.
    void WriteObject(const CObject* object);
    // The returned object is owned by the caller. When `expected` is given,
    // an object of another class throws badClass.
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* expected = nullptr);

    // Object lists: the count, then each object.
    void WriteObjectList(std::span<const CObject* const> objects);
    std::vector<std::unique_ptr<CObject>> ReadObjectList(const CRuntimeClass* expected = nullptr);

    template <class T>
    std::vector<std::unique_ptr<T>> ReadObjectListOf()
    {
        std::vector<std::unique_ptr<T>> result;
        for (auto& object : ReadObjectList(&T::classInfo))
            result.emplace_back(static_cast<T*>(object.release()));
        return result;
    }

    // The bytes written so far (storing) or the whole input (loading).
    const std::vector<BYTE>& GetBuffer() const { return m_buffer; }
    std::size_t GetPosition() const { return m_pos; }
    std::size_t GetRemaining() const { return m_buffer.size() - m_pos; }

private:
    void RequireStoring() const;
    void RequireLoading() const;
    void WriteClass(const CRuntimeClass* cls);

    bool m_storing;
    std::vector<BYTE> m_buffer;
    std::size_t m_pos = 0;
    // Classes and objects share one index sequence; 0 stands for null.
    DWORD m_nextIndex = 1;
    std::unordered_map<const void*, DWORD> m_storeIndex;  // storing
    // Loading: the class behind each index; null for indexes taken by objects.
    // Objects are handed to their owner, so a back reference to an object read
    // earlier cannot be loaded and throws badIndex.
    std::vector<const CRuntimeClass*> m_loadIndex;
};
