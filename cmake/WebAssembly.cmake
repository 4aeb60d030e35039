# SPDX-License-Identifier: GPL-3.0-or-later

# The WebAssembly build with Debian's emscripten (emcmake cmake, scripts/build-web.sh). The
# libraries it links with are looked up in VELLORIN_WEB_DEPS as well, where build-web.sh installs
# MPFR, GMP's interface and GoogleTest built for WebAssembly; the programs of the tests run under
# node.
set(VELLORIN_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for WebAssembly")
list(APPEND CMAKE_FIND_ROOT_PATH ${VELLORIN_WEB_DEPS})

# A failure of a handler is a C++ exception, which emscripten leaves off by default (a throw
# aborts): the JavaScript-based kind, whose C++ libraries Debian ships prebuilt, at compile and
# link alike (build-web.sh builds GoogleTest with the same).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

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
