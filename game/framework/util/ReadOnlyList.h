// A live read-only view of a list owned by someone else: every read goes to the current content,
// nothing is copied, nothing can be written through it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace game {

template <class T> class ReadOnlyList {
public:
    // The viewed list, or none (an unbound view).
    const std::vector<T>* items = nullptr;

    // Walks the list in order; fails, as the list's own walk would, when the list changes size
    // during the walk.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const std::vector<T>* list, size_t index)
            : list_(list), index_(index), size_(list->size()) {}
        const T& operator*() const {
            Check();
            return (*list_)[index_];
        }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        void Check() const {
            if (list_->size() != size_)
                throw std::logic_error("Collection was modified; enumeration may not go on.");
        }
        const std::vector<T>* list_ = nullptr;
        size_t index_ = 0;
        size_t size_ = 0;
    };

    ReadOnlyList() = default;
    explicit ReadOnlyList(const std::vector<T>& InList) : items(&InList) {}
    explicit ReadOnlyList(const std::vector<T>* InList) : items(InList) {}

    void SetList(const std::vector<T>* InList) { items = InList; }

    // Outside 0 to Count - 1: std::out_of_range.
    const T& operator[](int32_t index) const {
        const auto& list = List();
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        return list[static_cast<size_t>(index)];
    }
    const T& LastItem() const { return (*this)[Count() - 1]; }
    int32_t Count() const { return static_cast<int32_t>(List().size()); }
    bool IsNull() const { return items == nullptr; }
    bool Contains(const T& InItem) const {
        const auto& list = List();
        return std::find(list.begin(), list.end(), InItem) != list.end();
    }

    Iterator begin() const { return Iterator(&List(), 0); }
    Iterator end() const { return Iterator(&List(), List().size()); }

private:
    // Every read but IsNull needs a bound view.
    const std::vector<T>& List() const {
        if (items == nullptr) throw std::logic_error("Object reference not set to an instance of an object.");
        return *items;
    }
};

} // namespace game
