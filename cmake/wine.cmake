# Runs the tests of a Windows cross build under Wine: every test program goes
# through wine-run.sh, and the tests share one Wine session that a fixture
# starts before them and ends after them.
find_program(NOLU_WINESERVER wineserver REQUIRED)
find_program(NOLU_WINE wine REQUIRED)

set(NOLU_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

add_test(NAME wine_session_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit)
# wineserver -k exits with 1 when the session has already ended by itself.
add_test(NAME wine_session_end COMMAND ${NOLU_WINESERVER} -k)
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine LABELS windows)
set_tests_properties(wine_session_end PROPERTIES FIXTURES_CLEANUP wine LABELS windows
                     ENVIRONMENT WINEPREFIX=${NOLU_WINE_PREFIX} SKIP_RETURN_CODE 1)
