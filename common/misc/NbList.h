// An ordered list of untyped pointers with a find cursor: the list remembers the node last
// reached, so walking in order or looking up nearby positions costs a step, not a walk.
#pragma once

#include <cstdint>

struct ListContainer {
    void* pData;      // the stored pointer, never null
    uint32_t nIndex;  // position in the chain, 0 for the head
    ListContainer* pPrev;
    ListContainer* pNext;
};

class NbList {
public:
    NbList() = default;
    ~NbList();
    NbList(const NbList&) = delete;
    NbList& operator=(const NbList&) = delete;

    // Moves the cursor to the head; null when empty.
    void* GetFirst();
    // The item after the cursor, or null without moving when the cursor is on the last item.
    void* GetNext();
    // The item at position n, moving the cursor there; null when n is out of range. Starts from
    // the head when the cursor is null (after the tail was removed).
    void* GetAt(uint32_t n);
    // Appends p at the tail and puts the cursor on it; false for a null p.
    bool Add(void* p);
    // Removes the first node holding p; the cursor moves to the node that followed it. With
    // bFree the item is released with free(). False when p is not stored.
    bool Remove(void* p, bool bFree);
    // Frees every node (and with bFree every item, with free()), then zeroes the list.
    void RemoveAll(bool bFree);
    uint32_t GetCount() const { return m_nCount; }
    // The first node, from the head, holding p; null when none does.
    ListContainer* FindContainer(void* p) const;

    // The cursor's node (null when none) and its position: for checks of the cursor rules.
    const ListContainer* GetCursor() const { return m_pCurr; }
    uint32_t GetFindIndex() const { return m_nFindIndex; }

private:
    ListContainer* m_pHead = nullptr;
    ListContainer* m_pTail = nullptr;
    ListContainer* m_pCurr = nullptr;
    uint32_t m_nCount = 0;
    uint32_t m_nFindIndex = 0;
};
