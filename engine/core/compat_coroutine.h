// The coroutine library names under one spelling for every build: the browser build's standard
// library (libc++ 14) has them only in <experimental/coroutine>, which clang 14 still accepts.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::compat {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace engine::compat
#else
#include <experimental/coroutine>
namespace engine::compat {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace engine::compat
#endif
