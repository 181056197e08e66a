/*
 * Tests CObjectList, an owning doubly linked list of records addressed by POSITION handles. Rec
 * counts live instances in a static, so each test can tell which records the list deleted and
 * which it handed out as unique_ptr. Forward and Backward walk the list with GetNext and GetPrev.
 * Comparing the two orders checks the links in both directions. The tests cover insertion around
 * held positions, removal, null and foreign handles, range-for, and moving records between lists.
 */
#include "platform/object_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Counts live records, so the tests see which ones the list deleted.
struct Rec {
    explicit Rec(int v) : value(v) { ++alive; }
    ~Rec() { --alive; }
    int value;
    // Shared by all tests, which compare it with absolute counts, so every test must end with no
    // Rec alive.
    static int alive;
};
int Rec::alive = 0;

std::unique_ptr<Rec> R(int v) { return std::make_unique<Rec>(v); }

std::vector<int> Forward(const CObjectList<Rec>& list)
{
    std::vector<int> values;
    // GetNext returns the record at pos and moves pos on, to null past the tail, which ends the
    // loop.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        values.push_back(list.GetNext(pos)->value);
    return values;
}

std::vector<int> Backward(const CObjectList<Rec>& list)
{
    std::vector<int> values;
    for (POSITION pos = list.GetTailPosition(); pos;)
        values.push_back(list.GetPrev(pos)->value);
    return values;
}

}  // namespace

TEST(ObjectList, InsertsAroundPositionsThatStayValid)
{
    {
        CObjectList<Rec> list;
        const POSITION two = list.AddTail(R(2));
        const POSITION four = list.AddTail(R(4));
        list.AddHead(R(1));
        list.InsertAfter(two, R(3));
        list.InsertBefore(four, R(35));  // between 3 and 4
        list.InsertAfter(four, R(5));    // the new tail
        // A null position inserts at the head for InsertBefore and at the tail for InsertAfter.
        list.InsertBefore(nullptr, R(0));
        list.InsertAfter(nullptr, R(6));
        EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 3, 35, 4, 5, 6}));
        EXPECT_EQ(Backward(list), (std::vector<int>{6, 5, 4, 35, 3, 2, 1, 0}));
        EXPECT_EQ(list.GetCount(), 8);

        // Removing elsewhere leaves both positions on their own records.
        list.RemoveAt(list.Find(list.GetAt(list.FindIndex(4))));
        list.RemoveHead();
        list.RemoveTail();
        EXPECT_EQ(list.GetAt(two)->value, 2);
        EXPECT_EQ(list.GetAt(four)->value, 4);
        EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(Backward(list), (std::vector<int>{5, 4, 3, 2, 1}));
        EXPECT_EQ(Rec::alive, 5);
    }
    // Leaving the scope destroys the list and with it the five records it still owns.
    EXPECT_EQ(Rec::alive, 0);
}

TEST(ObjectList, RemovedRecordsGoToTheCallerAndTheRestAreDeleted)
{
    CObjectList<Rec> list;
    list.AddTail(R(1));
    const POSITION only = list.AddTail(R(2));
    list.AddTail(R(3));

    // RemoveAt transfers ownership to the caller, so the list no longer deletes this record.
    std::unique_ptr<Rec> taken = list.RemoveAt(only);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->value, 2);
    EXPECT_EQ(Forward(list), (std::vector<int>{1, 3}));

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    EXPECT_EQ(Rec::alive, 1);  // only the one handed out

    // The last record out leaves an empty list that takes records again.
    list.AddTail(std::move(taken));
    EXPECT_EQ(list.RemoveTail()->value, 2);
    EXPECT_TRUE(list.IsEmpty());
    // Removing from an empty list returns null instead of throwing.
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(Rec::alive, 0);
}

TEST(ObjectList, NullPositionsAndMissingRecordsMeanNone)
{
    CObjectList<Rec> list;
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_EQ(list.GetTail(), nullptr);

    POSITION pos = nullptr;
    EXPECT_EQ(list.GetNext(pos), nullptr);
    EXPECT_EQ(list.GetPrev(pos), nullptr);
    EXPECT_EQ(list.GetAt(nullptr), nullptr);
    EXPECT_EQ(list.RemoveAt(nullptr), nullptr);

    list.AddTail(R(1));
    const POSITION second = list.AddTail(R(2));
    Rec elsewhere(9);
    EXPECT_EQ(list.Find(&elsewhere), nullptr);
    EXPECT_EQ(list.Find(nullptr), nullptr);
    // Find starts searching after the given position, so a record is not found from its own
    // position.
    EXPECT_EQ(list.Find(list.GetHead(), list.GetHeadPosition()), nullptr);  // searched after itself
    EXPECT_EQ(list.Find(list.GetTail(), list.GetHeadPosition()), second);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    // Indexes run from 0 to GetCount() - 1; anything outside that range gives null.
    EXPECT_EQ(list.FindIndex(2), nullptr);
    EXPECT_EQ(list.FindIndex(1), second);

    pos = second;
    list.GetNext(pos);
    EXPECT_EQ(pos, nullptr);  // past the tail
}

TEST(ObjectList, RefusesNullRecordsAndPositionsOfAnotherList)
{
    CObjectList<Rec> a;
    CObjectList<Rec> b;
    const POSITION inA = a.AddTail(R(1));
    b.AddTail(R(2));

    // Each refused call throws before changing either list, as the counts and contents afterwards
    // show.
    EXPECT_THROW(a.AddTail(nullptr), std::invalid_argument);
    EXPECT_THROW(b.RemoveAt(inA), std::invalid_argument);
    EXPECT_THROW(b.InsertAfter(inA, R(3)), std::invalid_argument);
    POSITION pos = inA;
    EXPECT_THROW(b.GetNext(pos), std::invalid_argument);
    EXPECT_EQ(a.GetCount(), 1);
    EXPECT_EQ(b.GetCount(), 1);
    EXPECT_EQ(Forward(b), (std::vector<int>{2}));
}

TEST(ObjectList, RangeForWalksHeadToTail)
{
    CObjectList<Rec> list;
    for (int v : {3, 1, 2})
        list.AddTail(R(v));
    std::vector<int> values;
    for (Rec* rec : list)
        values.push_back(rec->value);
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
}

TEST(ObjectList, SwapAndExchangeMoveRecordsWithoutTheirPositions)
{
    CObjectList<Rec> a;
    CObjectList<Rec> b;
    const POSITION one = a.AddTail(R(1));
    a.AddTail(R(2));
    const POSITION three = b.AddTail(R(3));

    // Swap moves the whole chains, and each POSITION goes with its record to the other list.
    a.Swap(b);
    EXPECT_EQ(Forward(a), (std::vector<int>{3}));
    EXPECT_EQ(Backward(b), (std::vector<int>{2, 1}));
    EXPECT_EQ(a.GetCount(), 1);
    EXPECT_EQ(b.GetCount(), 2);
    // A position now belongs to the list its record went to.
    EXPECT_EQ(b.GetAt(one)->value, 1);
    EXPECT_THROW(a.GetAt(one), std::invalid_argument);
    b.InsertAfter(one, R(4));
    EXPECT_EQ(Forward(b), (std::vector<int>{1, 4, 2}));

    // ExchangeAt swaps the records at two positions but leaves the positions in their lists: three
    // stays in a and now holds 1, and one stays in b and now holds 3.
    a.ExchangeAt(three, b, one);
    EXPECT_EQ(Forward(a), (std::vector<int>{1}));
    EXPECT_EQ(Forward(b), (std::vector<int>{3, 4, 2}));
    // Both positions may be in one list; here head and tail trade records, giving 2, 4, 3.
    b.ExchangeAt(one, b, b.GetTailPosition());
    EXPECT_EQ(Forward(b), (std::vector<int>{2, 4, 3}));
    // one belongs to b, not a, and a null position is refused; neither call changes a.
    EXPECT_THROW(a.ExchangeAt(one, b, three), std::invalid_argument);
    EXPECT_THROW(a.ExchangeAt(three, b, nullptr), std::invalid_argument);
    EXPECT_EQ(Forward(a), (std::vector<int>{1}));
    EXPECT_EQ(Rec::alive, 4);
}
