#pragma once
// A list the level editor works on (the tiles or the characters of a plane, the logic rectangles):
// it owns its items in drawing order, the clipboard and the item being dragged, and answers the
// verbs every such list shares: pick, drag, drop, nudge, copy, cut, paste, duplicate, delete, the
// two order verbs and the edit item's get and set. Each kind of item gives its hooks: where a point
// hits it, how it is grabbed, follows the pointer and moves, how it is copied, and what it exchanges
// with the edit item record. An item has a `name` and a `selected` flag.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ADBaseStagework.h"
#include "ADEditRecord.h"
#include "ADKeyState.h"

// How a pick selects.
enum class ADEditPick {
    TOGGLE_TOPMOST, // unless Shift is held the others are deselected; the topmost item hit toggles
    SELECT_FIRST,   // all are deselected; the first item hit in list order is selected
};

// Which selected item nudge, copy, cut and duplicate take (cut then deletes the first selected).
enum class ADEditSource { FIRST_SELECTED, LAST_SELECTED };

template <class T> class ADEditList {
public:
    // Where duplicate puts its copy, from the original.
    static constexpr int32_t kDuplicateStep = 10;

    ADEditList(ADEditPick pick, ADEditSource source) : pick(pick), source(source) {}
    ADEditList(const ADEditList&) = delete;
    ADEditList& operator=(const ADEditList&) = delete;

    int Count() const { return static_cast<int>(items.size()); }
    T* At(int index) {
        return index >= 0 && index < Count() ? items[static_cast<size_t>(index)].get() : nullptr;
    }
    T* Find(const std::string& name);
    void Clear() {
        items.clear();
        picked = nullptr;
    }
    T* FirstSelected();
    T* LastSelected();
    // Selects as the list's pick rule says; the item hit at (x, y), or none.
    T* PickAt(int32_t x, int32_t y);
    // Nothing is dragged any more (the item keeps its place).
    void Unpick() { picked = nullptr; }

protected:
    ~ADEditList() = default;

    // Answers the shared verbs; false for any other code. The record must not be empty.
    bool HandleVerb(int32_t code, ADEditRecord record);
    bool EraseFirstSelected();
    template <class Edit> void ForSelected(Edit edit) {
        for (auto& item : items) {
            if (item->selected) {
                edit(*item);
            }
        }
    }

    // The hooks of a kind.
    virtual bool Hits(const T& item, int32_t x, int32_t y) const = 0;
    // Starts a drag of the item picked at the pointer: keeps in grab what Follow needs.
    virtual void Grab(T& item, const ADEditPoint& pointer, ADEditPoint& grab) = 0;
    virtual void Follow(T& item, const ADEditPoint& pointer, const ADEditPoint& grab) = 0;
    virtual void Release(T& /*item*/) {}
    virtual void MoveBy(T& item, const ADEditPoint& delta) = 0;
    // The clipboard's copy.
    virtual std::unique_ptr<T> Clone(const T& item) const = 0;
    // The copy that paste and duplicate append, moved by the offset; none appends nothing.
    virtual std::unique_ptr<T> CopyOf(const T& item, const ADEditPoint& offset) = 0;
    virtual void FillItem(const T& item, ADEditItem& record) const = 0;
    virtual void SetItem(T& item, const ADEditItem& record) = 0;

    std::vector<std::unique_ptr<T>> items;
    T* picked = nullptr;
    ADEditPoint grab;

private:
    T* Source() { return source == ADEditSource::FIRST_SELECTED ? FirstSelected() : LastSelected(); }
    void Pick(const ADEditPoint& pointer);
    void Drop(const ADEditPoint& pointer);
    void CopySelected(bool cut);
    void AppendCopy(const T& item, const ADEditPoint& offset);
    void ToFront();
    void BackOne();

    ADEditPick pick;
    ADEditSource source;
    std::unique_ptr<T> clipboard;
};

template <class T> T* ADEditList<T>::Find(const std::string& name) {
    for (auto& item : items) {
        if (item->name == name) {
            return item.get();
        }
    }
    return nullptr;
}

template <class T> T* ADEditList<T>::FirstSelected() {
    for (auto& item : items) {
        if (item->selected) {
            return item.get();
        }
    }
    return nullptr;
}

template <class T> T* ADEditList<T>::LastSelected() {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->selected) {
            return it->get();
        }
    }
    return nullptr;
}

template <class T> T* ADEditList<T>::PickAt(int32_t x, int32_t y) {
    const bool toggle = pick == ADEditPick::TOGGLE_TOPMOST;
    if (!toggle || !ADIsKeyDown(VK_SHIFT)) {
        for (auto& item : items) {
            item->selected = false;
        }
    }
    if (!toggle) {
        for (auto& item : items) {
            if (Hits(*item, x, y)) {
                item->selected = true;
                return item.get();
            }
        }
        return nullptr;
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (Hits(**it, x, y)) {
            (*it)->selected = !(*it)->selected;
            return it->get();
        }
    }
    return nullptr;
}

template <class T> bool ADEditList<T>::HandleVerb(int32_t code, ADEditRecord record) {
    const ADEditPoint& point = record.Point();
    switch (code) {
    case EDIT_PICK:
        Pick(point);
        return true;
    case EDIT_DROP:
        Drop(point);
        return true;
    case EDIT_DRAG:
        if (picked != nullptr) {
            Follow(*picked, point, grab);
        }
        return true;
    case EDIT_NUDGE:
        if (T* item = Source()) {
            MoveBy(*item, point);
        }
        return true;
    case EDIT_COPY:
    case EDIT_CUT:
        CopySelected(code == EDIT_CUT);
        return true;
    case EDIT_PASTE:
        if (clipboard) {
            AppendCopy(*clipboard, ADEditPoint{});
        }
        return true;
    case EDIT_DUPLICATE:
        if (T* item = Source()) {
            AppendCopy(*item, ADEditPoint{kDuplicateStep, kDuplicateStep});
        }
        return true;
    case EDIT_DELETE:
        EraseFirstSelected();
        return true;
    case EDIT_TO_FRONT:
        ToFront();
        return true;
    case EDIT_BACK_ONE:
        BackOne();
        return true;
    case EDIT_GET_ITEM:
        ForSelected([&](T& item) { FillItem(item, record.Item()); });
        return true;
    case EDIT_SET_ITEM:
        ForSelected([&](T& item) { SetItem(item, record.Item()); });
        return true;
    default:
        return false;
    }
}

template <class T> void ADEditList<T>::Pick(const ADEditPoint& pointer) {
    picked = PickAt(pointer.x, pointer.y);
    if (picked != nullptr) {
        Grab(*picked, pointer, grab);
    }
}

template <class T> void ADEditList<T>::Drop(const ADEditPoint& pointer) {
    if (picked != nullptr) {
        Follow(*picked, pointer, grab);
        Release(*picked);
    }
    picked = nullptr;
}

template <class T> void ADEditList<T>::CopySelected(bool cut) {
    if (T* item = Source()) {
        clipboard = Clone(*item);
        if (cut) {
            EraseFirstSelected();
        }
    }
}

template <class T> void ADEditList<T>::AppendCopy(const T& item, const ADEditPoint& offset) {
    if (std::unique_ptr<T> copy = CopyOf(item, offset)) {
        items.push_back(std::move(copy));
    }
}

template <class T> bool ADEditList<T>::EraseFirstSelected() {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)->selected) {
            if (picked == it->get()) {
                picked = nullptr;
            }
            items.erase(it);
            return true;
        }
    }
    return false;
}

// The first selected item goes last: drawn over all the others.
template <class T> void ADEditList<T>::ToFront() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->selected) {
            for (size_t j = i; j + 1 < items.size(); ++j) {
                std::swap(items[j], items[j + 1]);
            }
            return;
        }
    }
}

// Every selected item changes place with the one before it; a selected first item stops the pass.
template <class T> void ADEditList<T>::BackOne() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->selected) {
            if (i == 0) {
                return;
            }
            std::swap(items[i], items[i - 1]);
        }
    }
}
