# SPDX-License-Identifier: GPL-3.0-or-later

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
endif()
