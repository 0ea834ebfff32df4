#pragma once

#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace tessaly {

// Memory for large arrays of numbers that start at zero. The block comes zeroed from the
// system (calloc hands out fresh pages for blocks this large), and constructing an element
// without a value writes nothing, so a page costs memory and time only once something is
// written into it. Only for types whose all-zero bytes are the value 0.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count)
    {
        if (void* memory = std::calloc(count, sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

    // The zeroed block already holds value-initialised elements.
    template <class U>
    void construct(U*) noexcept
    {
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using ZeroedArray = std::vector<T, ZeroedAllocator<T>>;

}  // namespace tessaly
