#pragma once

// The Lua 5.4 C API. Lua is built as C: its errors unwind with longjmp, which skips C++ destructors. So no
// function that Lua calls raises a Lua error while a C++ object with a destructor is alive in its frame:
// bound functions catch C++ exceptions first and raise the error after their scope has closed.

#include <lua.hpp>
