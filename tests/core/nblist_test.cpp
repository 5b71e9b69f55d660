/*
 * Exercises NbList, a list of untyped pointers with a built-in cursor, and the NB_ASSERT macro.
 * Adding, walking, positional lookup and removal all work on the one cursor, so the order of calls
 * within a test matters, and the checks follow the cursor's node, the find index and the count
 * together. Most items are addresses in a static array, so their removals pass false to keep the
 * list from freeing them; one test uses allocated blocks and passes true.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "NbAssert.h"
#include "NbList.h"

namespace {

// Only the addresses are used, as distinct item pointers; the values are not read.
int g_items[4];

void* Item(int n) {
    return &g_items[n];
}

// A failed ASSERT_TRUE returns from Fill alone, not from the calling test. The count must not
// exceed 4, the size of g_items. Afterwards the cursor is on the last item added.
void Fill(NbList& list, int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(list.Add(Item(i)));
}

// The items from GetFirst/GetNext, checking on every step that the cursor's node carries the
// position the list says it is at, and that every node is numbered by its place.
std::vector<void*> Walk(NbList& list) {
    std::vector<void*> items;
    for (void* p = list.GetFirst(); p; p = list.GetNext()) {
        EXPECT_EQ(list.GetCursor()->nIndex, list.GetFindIndex());
        // The size is read before the push, so it equals the position of p: 0 for the head, 1 for
        // the next.
        EXPECT_EQ(list.GetFindIndex(), items.size());
        items.push_back(p);
    }
    return items;
}

TEST(NbListTest, EmptyListAnswersNullAndStaysZero) {
    NbList list;
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetFindIndex(), 0u);
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_FALSE(list.Remove(Item(0), false));
    // Null is also the answer for "no item", so a stored null would look like the end of a walk.
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCursor(), nullptr);
}

TEST(NbListTest, WalkStopsOnTheLastItemWithoutMoving) {
    NbList list;
    Fill(list, 3);
    EXPECT_EQ(Walk(list), (std::vector<void*>{Item(0), Item(1), Item(2)}));
    // Walk has already met the end once; asking again must still give null and leave the cursor on
    // the last item.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetCursor()->pData, Item(2));
    EXPECT_EQ(list.GetFindIndex(), 2u);
}

TEST(NbListTest, AddMovesTheCursorToTheNewTail) {
    NbList list;
    Fill(list, 2);
    list.GetFirst();
    ASSERT_TRUE(list.Add(Item(2)));
    // GetFirst had put the cursor on item 0, from where item 1 would follow. Null shows that Add
    // moved it to item 2.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(0), Item(0));  // walks back to the head
    EXPECT_EQ(list.GetFindIndex(), 0u);
    EXPECT_EQ(list.GetNext(), Item(1));
}

TEST(NbListTest, GetAtOutOfRangeLeavesTheCursor) {
    NbList list;
    Fill(list, 3);
    EXPECT_EQ(list.GetAt(1), Item(1));
    EXPECT_EQ(list.GetAt(3), nullptr);
    // The largest index is what 0 - 1 wraps to in unsigned arithmetic.
    EXPECT_EQ(list.GetAt(UINT32_MAX), nullptr);
    EXPECT_EQ(list.GetFindIndex(), 1u);
    EXPECT_EQ(list.GetCursor()->pData, Item(1));
}

// What one removal must leave behind. Removing item 1 of 0, 1, 2 puts the cursor on item 2, now
// numbered 1. Removing the tail leaves no follower, so the cursor becomes null while the find
// index stays 2, one past the last item.
struct RemoveCase {
    const char* pszName;
    int nFilled;
    int nRemoved;
    std::vector<int> remaining;
    int nCursorItem;  // -1: no cursor
    uint32_t nFindIndex;
};

class NbListRemoveTest : public testing::TestWithParam<RemoveCase> {};

TEST_P(NbListRemoveTest, RenumbersAndPutsTheCursorOnTheFollower) {
    const RemoveCase& c = GetParam();
    NbList list;
    Fill(list, c.nFilled);
    ASSERT_TRUE(list.Remove(Item(c.nRemoved), false));
    EXPECT_EQ(list.GetCount(), c.remaining.size());
    if (c.nCursorItem < 0) {
        EXPECT_EQ(list.GetCursor(), nullptr);
    } else {
        EXPECT_EQ(list.GetCursor()->pData, Item(c.nCursorItem));
    }
    EXPECT_EQ(list.GetFindIndex(), c.nFindIndex);
    // Positional lookups work from the cursor left by the removal, also a null one.
    for (size_t i = c.remaining.size(); i-- > 0;) {
        // Counting down makes the first lookup ask for the last position, and the test before the
        // decrement still reaches 0 and skips an empty list.
        EXPECT_EQ(list.GetAt(static_cast<uint32_t>(i)), Item(c.remaining[i])) << i;
    }
    std::vector<void*> expected;
    for (int n : c.remaining) expected.push_back(Item(n));
    EXPECT_EQ(Walk(list), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NbListRemoveTest,
                         testing::Values(RemoveCase{"Middle", 3, 1, {0, 2}, 2, 1},
                                         RemoveCase{"Head", 3, 0, {1, 2}, 1, 0},
                                         RemoveCase{"Tail", 3, 2, {0, 1}, -1, 2},
                                         RemoveCase{"Only", 1, 0, {}, -1, 0}),
                         [](const testing::TestParamInfo<RemoveCase>& info) {
                             return info.param.pszName;
                         });

TEST(NbListTest, AfterRemovingTheMiddleGetNextEndsAndGetAtStays) {
    NbList list;
    Fill(list, 3);
    ASSERT_TRUE(list.Remove(Item(1), false));
    // The cursor already sits on the follower, item 2, which is now the last. A loop that removes
    // while walking must therefore read the item at the cursor; calling GetNext would skip one.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(1), Item(2));
    EXPECT_EQ(list.GetFindIndex(), 1u);
}

TEST(NbListTest, AfterRemovingTheTailGetNextAndGetAtDoNotFail) {
    NbList list;
    Fill(list, 3);
    ASSERT_TRUE(list.Remove(Item(2), false));
    // The cursor is null here although two items remain, so GetNext has nowhere to go on from, and
    // the GetAt after it must find its item without a cursor.
    EXPECT_EQ(list.GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(1), Item(1));
    ASSERT_TRUE(list.Remove(Item(1), false));
    EXPECT_EQ(list.GetAt(0), Item(0));
}

TEST(NbListTest, SamePointerTwiceIsRemovedOnceFromTheHead) {
    NbList list;
    list.Add(Item(0));
    list.Add(Item(1));
    list.Add(Item(0));
    // The list 0, 1, 0 becomes 1, 0: the match nearest the head goes, and the later duplicate is
    // renumbered from 2 to 1.
    ASSERT_TRUE(list.Remove(Item(0), false));
    EXPECT_EQ(Walk(list), (std::vector<void*>{Item(1), Item(0)}));
    EXPECT_EQ(list.FindContainer(Item(0))->nIndex, 1u);
}

TEST(NbListTest, RemovingTheOnlyItemZeroesTheList) {
    NbList list;
    Fill(list, 1);
    ASSERT_TRUE(list.Remove(Item(0), false));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCursor(), nullptr);
    EXPECT_EQ(list.GetFindIndex(), 0u);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_TRUE(list.Add(Item(1)));
    EXPECT_EQ(Walk(list), (std::vector<void*>{Item(1)}));
}

// Released items are checked by the leak and double-free checks of the sanitizer builds.
TEST(NbListTest, FreeingRemovalsReleaseTheItems) {
    NbList list;
    for (int i = 0; i < 3; ++i) list.Add(std::malloc(8));
    void* pFirst = list.GetFirst();
    ASSERT_TRUE(list.Remove(pFirst, true));
    EXPECT_EQ(list.GetCount(), 2u);
    // The first block was freed by the removal above, so this must free just the two that remain.
    list.RemoveAll(true);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCursor(), nullptr);
    EXPECT_EQ(list.GetFirst(), nullptr);
}

TEST(NbAssertTest, ReportsConditionFileAndLineAndEndsTheProcess) {
    // In this style the child process runs the test binary afresh up to the death test instead of
    // carrying on from a plain fork, which matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const void* pInfo = nullptr;
    EXPECT_DEATH(NB_ASSERT(pInfo != nullptr),
                 "^Assertion failed: pInfo != nullptr, file .*nblist_test\\.cpp, line [0-9]+\n");
}

}  // namespace
