#include "bench/counting_allocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> mallocs{0};
std::atomic<long> newAllocations{0};

// Out of line so the compiler does not pair the replaced new and delete with malloc and free.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

extern "C" void* __libc_malloc(size_t size);  // NOLINT: glibc's own allocator
extern "C" void* malloc(size_t size) {        // NOLINT: counts and hands on
  mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* operator new(std::size_t size) {
  newAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace bench {

long Mallocs() { return mallocs.load(std::memory_order_relaxed); }
long NewAllocations() { return newAllocations.load(std::memory_order_relaxed); }

}  // namespace bench
