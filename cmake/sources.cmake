# Source conventions: in each subsystem folder under src/, "*_win.cpp" is Win32 glue,
# "*_posix.cpp" stands in for it in the native build, and everything else is portable.
set(TOVENK_SUBSYSTEMS app store find icons ui view commands desktop reminders platform resources)

function(tovenk_collect_sources core_var win_var posix_var)
  set(core "")
  set(win "")
  set(posix "")
  foreach(dir IN LISTS TOVENK_SUBSYSTEMS)
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    foreach(f IN LISTS files)
      if(f MATCHES "_win\\.cpp$")
        list(APPEND win ${f})
      elseif(f MATCHES "_posix\\.cpp$")
        list(APPEND posix ${f})
      else()
        list(APPEND core ${f})
      endif()
    endforeach()
  endforeach()
  set(${core_var} ${core} PARENT_SCOPE)
  set(${win_var} ${win} PARENT_SCOPE)
  set(${posix_var} ${posix} PARENT_SCOPE)
endfunction()

# The exit code of a GoogleTest program whose tests passed but some skipped themselves
# (tests/test_main.cpp): CTest lists it as skipped, not passed.
set(TOVENK_TEST_SKIPPED_CODE 77)

# The main of every GoogleTest program, built once per tree.
function(tovenk_add_test_main)
  add_library(tovenk_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/test_main.cpp)
  target_link_libraries(tovenk_test_main PUBLIC gtest)
endfunction()

# One test program per "*_test.cpp" file of a folder, one CTest entry per program.
function(tovenk_add_gtest_dir dir lib)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  get_filename_component(kind ${dir} NAME)
  foreach(t IN LISTS tests)
    get_filename_component(name ${t} NAME_WE)
    set(target ${kind}_${name})
    add_executable(${target} ${t})
    target_link_libraries(${target} PRIVATE ${lib} tovenk_test_main)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE TOVENK_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 300 LABELS ${kind} SKIP_RETURN_CODE ${TOVENK_TEST_SKIPPED_CODE})
  endforeach()
endfunction()
