# Redraws every picture into a fresh folder and compares it, byte for byte,
# with the one committed under assets/pictures: a drawing changed without
# `cmake --build <build> --target pictures` and a commit of the result fails.
# Usage: cmake -D MAKE_PICTURES=<make_pictures> -D COMMITTED=<assets/pictures>
#              -D REDRAWN=<scratch folder> -P check_redrawn.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${REDRAWN}")
file(MAKE_DIRECTORY "${REDRAWN}")
execute_process(COMMAND "${MAKE_PICTURES}" "${REDRAWN}" RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "make_pictures failed (${drawn})")
endif()

file(GLOB redrawn_files RELATIVE "${REDRAWN}" "${REDRAWN}/*")
file(GLOB committed_files RELATIVE "${COMMITTED}" "${COMMITTED}/*")
set(stale "")
foreach(name IN LISTS redrawn_files committed_files)
  if(NOT EXISTS "${COMMITTED}/${name}" OR NOT EXISTS "${REDRAWN}/${name}")
    list(APPEND stale "${name}")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${REDRAWN}/${name}" "${COMMITTED}/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale "${name}")
  endif()
endforeach()
list(REMOVE_DUPLICATES stale)

if(stale)
  list(JOIN stale ", " names)
  message(FATAL_ERROR "assets/pictures differs from what the drawings make: ${names} "
                      "(redraw with the `pictures` target and commit)")
endif()
list(LENGTH redrawn_files count)
message(STATUS "${count} pictures, each as its drawing makes it")
