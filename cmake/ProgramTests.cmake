# SPDX-License-Identifier: GPL-3.0-or-later

# Every test carries labels, so that one kind runs alone (`ctest -L a11y`; docs/testing.md): what
# it tests (rules: the number rules and the behaviour without a window; fuzz: the corpus
# replays; gui: the window, in any edition; a11y: what assistive tools get; package: what ships
# and installs; source: the tree itself), e2e where it drives a whole program from outside, and
# the build's own label where it runs the build's programs: windows under Wine, web under node
# or in a browser, arm64 under qemu.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(VELLORIN_BUILD_LABEL windows)
elseif(EMSCRIPTEN)
  set(VELLORIN_BUILD_LABEL web)
elseif(CMAKE_CROSSCOMPILING)
  set(VELLORIN_BUILD_LABEL arm64)
else()
  set(VELLORIN_BUILD_LABEL "")
endif()

# test_labels(NAME LABEL...): gives the test NAME the labels and the build's own.
function(test_labels name)
  set_property(TEST ${name} APPEND PROPERTY LABELS ${ARGN} ${VELLORIN_BUILD_LABEL})
endfunction()

# program_test(NAME SECONDS): the test NAME runs programs of this build. It is stopped after
# SECONDS, and under Wine it runs while the fixture below keeps the Wine server up. In a 32-bit
# prefix it is skipped where the machine runs no 32-bit program (cmake/wine-run.sh exits 77).
function(program_test name seconds)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${seconds} SKIP_RETURN_CODE 77)
  if(VELLORIN_WINE_FIXTURE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${VELLORIN_WINE_FIXTURE})
  endif()
endfunction()

# Cross-built for Windows, the programs run under Wine (cmake/wine-run.sh), in the build's own
# Wine prefix. Without a server that stays up every program start waits for Wine to come up
# again: one is started (and the prefix made, the first time) before the first test and stopped,
# with every Windows program of the prefix, after the last, whether tests failed or not.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(VELLORIN_WINE_FIXTURE wine_server)
  add_test(NAME wine_server_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start)
  add_test(NAME wine_server_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop)
  set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP ${VELLORIN_WINE_FIXTURE}
                                                    TIMEOUT 300 SKIP_RETURN_CODE 77)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP ${VELLORIN_WINE_FIXTURE}
                                                   TIMEOUT 60 SKIP_RETURN_CODE 77)
  test_labels(wine_server_start)
  test_labels(wine_server_stop)
endif()
