# SPDX-License-Identifier: GPL-3.0-or-later

# The WebAssembly build with Debian's emscripten (emcmake cmake, scripts/build-web.sh). The
# libraries it links with are looked up in VELLORIN_WEB_DEPS as well, where build-web.sh installs
# MPFR, GMP's interface and GoogleTest built for WebAssembly; the programs of the tests run under
# node.
set(VELLORIN_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for WebAssembly")
list(APPEND CMAKE_FIND_ROOT_PATH ${VELLORIN_WEB_DEPS})

# A failure of a handler is a C++ exception, which emscripten leaves off by default (a throw
# aborts): WebAssembly's own, at compile and link alike (build-web.sh builds GoogleTest with the
# same). Every engine the page runs in has them (Chromium 95, Firefox 100, Safari 15.2, node 17),
# and they cost less than the JavaScript-based kind, which wraps every call that may throw in a
# call out to JavaScript and back.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Optimised for size: every visit downloads the program, and a conversion takes microseconds
# however it is compiled. emscripten's smaller allocator, for the same reason (the page makes a
# few small allocations, and one of a long field's length).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_link_options(-sMALLOC=emmalloc)

# emcc optimises what it links with node's acorn, which Debian keeps in /usr/share/nodejs.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# node from version 18 loads a program's .wasm with fetch, which takes no file path.
find_program(VELLORIN_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELLORIN_NODE} --no-experimental-fetch)

# The page's stack (web/), small, as every tab keeps it. The tests under node run with the same
# stack and emscripten's check of every write to it, so that whatever the engine, the number
# routines and the behaviour do within the page's stack, or a test aborts.
set(VELLORIN_WEB_STACK 32KB)

# node_programs(): the programs made in the calling folder run under node, never in a browser:
# they read the build's files straight from the disk (a fuzz corpus), grow their memory as they
# need and end with their exit status.
function(node_programs)
  add_link_options(-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                   -sTOTAL_STACK=${VELLORIN_WEB_STACK} -sSTACK_OVERFLOW_CHECK=2)
endfunction()
