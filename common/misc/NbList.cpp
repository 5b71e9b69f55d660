/*
 * Keeps a doubly linked chain whose nodes carry their own positions, numbered from 0 without gaps,
 * and a cursor made of a node and its index. Add and Remove keep numbering and cursor in step, so
 * GetAt can walk from the cursor in either direction. GetFirst and GetNext share that cursor, so
 * an Add or Remove during a walk moves it.
 */
#include "NbList.h"

#include <cstdlib>
#include <new>

#include "NbAssert.h"

NbList::~NbList() {
    // Only the nodes are released; the stored items stay with their owner.
    RemoveAll(false);
}

void* NbList::GetFirst() {
    m_pCurr = m_pHead;
    m_nFindIndex = 0;
    return m_pHead ? m_pHead->pData : nullptr;
}

void* NbList::GetNext() {
    // Unsigned on purpose: with an empty list the test passes and GetAt refuses.
    if (m_nFindIndex < m_nCount - 1) return GetAt(m_nFindIndex + 1);
    return nullptr;
}

void* NbList::GetAt(uint32_t n) {
    if (n >= m_nCount) return nullptr;
    if (!m_pCurr) {
        // The tail was removed under the cursor: start again from the head.
        m_pCurr = m_pHead;
        m_nFindIndex = 0;
    }
    // The condition's text is the message.
    // clang-format off
    NB_ASSERT(m_pCurr->nIndex==m_nFindIndex);
    // clang-format on
    const bool bForward = n > m_nFindIndex;
    while (m_pCurr && m_pCurr->nIndex != n) m_pCurr = bForward ? m_pCurr->pNext : m_pCurr->pPrev;
    if (!m_pCurr) return nullptr;
    m_nFindIndex = n;
    return m_pCurr->pData;
}

bool NbList::Add(void* p) {
    if (!p) return false;
    // The count before the increment is the new tail's index: a fourth item gets 3.
    ListContainer* pContainer = new (std::nothrow) ListContainer{p, m_nCount, m_pTail, nullptr};
    NB_ASSERT(pContainer);
    if (m_pTail) {
        m_pTail->pNext = pContainer;
    } else {
        m_pHead = pContainer;
    }
    m_pTail = pContainer;
    m_pCurr = pContainer;
    m_nFindIndex = pContainer->nIndex;
    ++m_nCount;
    return true;
}

bool NbList::Remove(void* p, bool bFree) {
    ListContainer* pNode = FindContainer(p);
    if (!pNode) return false;
    if (pNode->pPrev) pNode->pPrev->pNext = pNode->pNext;
    if (pNode->pNext) pNode->pNext->pPrev = pNode->pPrev;
    // Closes the gap in the numbering: removing index 1 of four turns 2 and 3 into 1 and 2.
    for (ListContainer* pAfter = pNode->pNext; pAfter; pAfter = pAfter->pNext) --pAfter->nIndex;
    m_pCurr = pNode->pNext;
    // The follower now bears the removed node's index, which GetAt's assertion relies on.
    m_nFindIndex = pNode->nIndex;
    if (pNode == m_pHead) m_pHead = pNode->pNext;
    if (pNode == m_pTail) m_pTail = pNode->pPrev;
    if (bFree) std::free(p);
    --m_nCount;
    delete pNode;
    return true;
}

void NbList::RemoveAll(bool bFree) {
    ListContainer* pNode = m_pHead;
    while (pNode) {
        // Read before the delete, since the link goes with the node.
        ListContainer* pNext = pNode->pNext;
        if (bFree && pNode->pData) std::free(pNode->pData);
        delete pNode;
        pNode = pNext;
    }
    m_pHead = m_pTail = m_pCurr = nullptr;
    m_nCount = 0;
    m_nFindIndex = 0;
}

ListContainer* NbList::FindContainer(void* p) const {
    for (ListContainer* pNode = m_pHead; pNode; pNode = pNode->pNext) {
        if (pNode->pData == p) return pNode;
    }
    return nullptr;
}
