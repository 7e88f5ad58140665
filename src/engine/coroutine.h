#pragma once

// The standard coroutine library under its standard names on every toolchain the app is
// built with. GCC's libstdc++ has <coroutine>; the libc++ that the WebAssembly build uses
// (LLVM 13) has the same types in <experimental/coroutine> only, so they are brought into
// std here and the timed sequences are written once against std::coroutine_handle.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
