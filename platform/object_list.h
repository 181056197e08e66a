#pragma once
// An owning, doubly linked list of heap records, walked by position. The plan
// algorithms insert and remove records next to a place they hold on to while
// they walk, so a position must survive inserts and removals elsewhere in the
// list; only removing its own record ends it.
//
// A null position means "none": past either end, or nothing found. The list
// never holds a null record, so a null record returned means "none" too.
// Records are deleted when the list is emptied or destroyed; RemoveAt and its
// kin hand the record back to the caller instead.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

struct CListNode {
    CListNode* m_pPrev = nullptr;
    CListNode* m_pNext = nullptr;
    // The chain of nodes holding the node: a position taken from one list
    // and used on another would otherwise unlink nodes from the wrong chain.
    const void* m_pOwner = nullptr;
};

// What a list's nodes name as their owner. It belongs to the chain, not to
// the list object, so lists that swap their nodes swap it too.
struct CListChain {
    char m_unused = 0;
};

// A place in an object list, or null.
using POSITION = CListNode*;

template <class T>
class CObjectList {
public:
    CObjectList() = default;
    ~CObjectList() { RemoveAll(); }
    CObjectList(const CObjectList&) = delete;
    CObjectList& operator=(const CObjectList&) = delete;

    bool IsEmpty() const { return m_nCount == 0; }
    int GetCount() const { return m_nCount; }

    POSITION GetHeadPosition() const { return m_pHead; }
    POSITION GetTailPosition() const { return m_pTail; }
    T* GetHead() const { return m_pHead ? Data(m_pHead) : nullptr; }
    T* GetTail() const { return m_pTail ? Data(m_pTail) : nullptr; }

    // The record at `pos`, then `pos` moves on (null past the end). A null
    // position gives null and stays null.
    T* GetNext(POSITION& pos) const
    {
        if (!pos)
            return nullptr;
        Check(pos);
        T* record = Data(pos);
        pos = pos->m_pNext;
        return record;
    }
    T* GetPrev(POSITION& pos) const
    {
        if (!pos)
            return nullptr;
        Check(pos);
        T* record = Data(pos);
        pos = pos->m_pPrev;
        return record;
    }
    T* GetAt(POSITION pos) const
    {
        if (!pos)
            return nullptr;
        Check(pos);
        return Data(pos);
    }

    POSITION AddHead(std::unique_ptr<T> record) { return Link(std::move(record), nullptr, m_pHead); }
    POSITION AddTail(std::unique_ptr<T> record) { return Link(std::move(record), m_pTail, nullptr); }
    // Before a null position is at the head, after it at the tail.
    POSITION InsertBefore(POSITION pos, std::unique_ptr<T> record)
    {
        if (!pos)
            return AddHead(std::move(record));
        Check(pos);
        return Link(std::move(record), pos->m_pPrev, pos);
    }
    POSITION InsertAfter(POSITION pos, std::unique_ptr<T> record)
    {
        if (!pos)
            return AddTail(std::move(record));
        Check(pos);
        return Link(std::move(record), pos, pos->m_pNext);
    }

    // Unlinks the record and hands it over; `pos` is no longer valid. A null
    // position removes nothing.
    std::unique_ptr<T> RemoveAt(POSITION pos)
    {
        if (!pos)
            return nullptr;
        Check(pos);
        Node* node = static_cast<Node*>(pos);
        (node->m_pPrev ? node->m_pPrev->m_pNext : m_pHead) = node->m_pNext;
        (node->m_pNext ? node->m_pNext->m_pPrev : m_pTail) = node->m_pPrev;
        --m_nCount;
        std::unique_ptr<T> record = std::move(node->m_pRecord);
        delete node;
        return record;
    }
    std::unique_ptr<T> RemoveHead() { return RemoveAt(m_pHead); }
    std::unique_ptr<T> RemoveTail() { return RemoveAt(m_pTail); }
    // Exchanges the records at `pos` in this list and at `otherPos` in
    // `other` (which may be this list); both positions stay where they are.
    void ExchangeAt(POSITION pos, CObjectList& other, POSITION otherPos)
    {
        if (!pos || !otherPos)
            throw std::invalid_argument("no record to exchange");
        Check(pos);
        other.Check(otherPos);
        std::swap(static_cast<Node*>(pos)->m_pRecord, static_cast<Node*>(otherPos)->m_pRecord);
    }
    // Exchanges the two lists' records without copying, reallocating or
    // walking a node; a position moves with its record to the other list.
    void Swap(CObjectList& other)
    {
        std::swap(m_pHead, other.m_pHead);
        std::swap(m_pTail, other.m_pTail);
        std::swap(m_nCount, other.m_nCount);
        std::swap(m_pChain, other.m_pChain);
    }
    // Deletes every record.
    void RemoveAll()
    {
        while (m_pHead)
            RemoveAt(m_pHead);
    }

    // The position of `record`, searching after `startAfter` (from the head
    // when null); null when it is not there.
    POSITION Find(const T* record, POSITION startAfter = nullptr) const
    {
        if (!record)
            return nullptr;
        POSITION pos = m_pHead;
        if (startAfter) {
            Check(startAfter);
            pos = startAfter->m_pNext;
        }
        for (; pos; pos = pos->m_pNext) {
            if (Data(pos) == record)
                return pos;
        }
        return nullptr;
    }
    // Null when `index` is outside 0 .. count - 1.
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        POSITION pos = m_pHead;
        while (index-- > 0)
            pos = pos->m_pNext;
        return pos;
    }

    // Walks the records head to tail: for (T* record : list).
    class Iterator {
    public:
        explicit Iterator(POSITION pos) : m_pos(pos) {}
        T* operator*() const { return Data(m_pos); }
        Iterator& operator++()
        {
            m_pos = m_pos->m_pNext;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_pos == other.m_pos; }

    private:
        POSITION m_pos;
    };
    Iterator begin() const { return Iterator(m_pHead); }
    Iterator end() const { return Iterator(nullptr); }

private:
    struct Node : CListNode {
        std::unique_ptr<T> m_pRecord;
    };

    static T* Data(POSITION pos) { return static_cast<Node*>(pos)->m_pRecord.get(); }

    void Check(POSITION pos) const
    {
        if (!m_pChain || pos->m_pOwner != m_pChain.get())
            throw std::invalid_argument("list position belongs to another list");
    }

    POSITION Link(std::unique_ptr<T> record, CListNode* prev, CListNode* next)
    {
        if (!record)
            throw std::invalid_argument("a list record cannot be null");
        if (!m_pChain)
            m_pChain = std::make_unique<CListChain>();
        Node* node = new Node;
        node->m_pRecord = std::move(record);
        node->m_pOwner = m_pChain.get();
        node->m_pPrev = prev;
        node->m_pNext = next;
        (prev ? prev->m_pNext : m_pHead) = node;
        (next ? next->m_pPrev : m_pTail) = node;
        ++m_nCount;
        return node;
    }

    CListNode* m_pHead = nullptr;
    CListNode* m_pTail = nullptr;
    int m_nCount = 0;
    // Made when the list first holds a node.
    std::unique_ptr<CListChain> m_pChain;
};
