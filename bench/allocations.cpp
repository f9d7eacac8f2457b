#include "allocations.h"

#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <pthread.h>

namespace {

thread_local std::uint64_t allocations = 0, locks = 0;
thread_local int uncounted = 0;

} // namespace

std::uint64_t bench::AllocationsSoFar() { return allocations; }

std::uint64_t bench::LocksSoFar() { return locks; }

bench::LocksUncounted::LocksUncounted() { ++uncounted; }

bench::LocksUncounted::~LocksUncounted() { --uncounted; }

// Every mutex of the program and of the libraries it loads is taken through here; the library's own goes on.
extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) {
    using Lock = int (*)(pthread_mutex_t*);
    // Not a guarded static: the guard itself might take a mutex. Threads that race here find the same address.
    static Lock taken = nullptr;
    if (!taken) taken = reinterpret_cast<Lock>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
    if (uncounted == 0) ++locks;
    return taken(mutex);
}

// The library's array and no-throw forms call these.

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
