# How every test is declared. Each runs through tests/isolated.sh, in a new HOME, XDG folders,
# TMPDIR and current folder of its own, and carries one label, so that a developer can run a part
# alone (`ctest -L unit`): unit (core and terminal, fast), widgets (windows on the offscreen
# platform), x11 (a real X server), packaging (install tree and Debian package), fuzz.
set(LEXARO_TEST_ISOLATION "${CMAKE_CURRENT_LIST_DIR}/isolated.sh")
set(LEXARO_TEST_LABELS unit widgets x11 packaging fuzz)

function(lexaro_check_test_label label)
  if(NOT label IN_LIST LEXARO_TEST_LABELS)
    message(FATAL_ERROR "Test label '${label}' is not one of: ${LEXARO_TEST_LABELS}")
  endif()
endfunction()

# lexaro_add_test(NAME LABEL COMMAND...): a program is named by $<TARGET_FILE:...> or a path.
function(lexaro_add_test name label)
  lexaro_check_test_label(${label})
  add_test(NAME ${name} COMMAND "${LEXARO_TEST_ISOLATION}" ${ARGN})
  # A window left waiting for a person must fail the run, not stall it (a test may set more).
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 300)
  set_property(GLOBAL APPEND PROPERTY LEXARO_DECLARED_TESTS ${name})
endfunction()

# The GoogleTest cases of TARGET, each a test of its own, run through the same isolation.
function(lexaro_add_gtests target label)
  lexaro_check_test_label(${label})
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${LEXARO_TEST_ISOLATION}")
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} TIMEOUT 300 DISCOVERY_TIMEOUT 60)
endfunction()

# Called once at the end of the top folder: a test declared with a bare add_test() would run in
# the developer's own folders, so it stops the configuration.
function(lexaro_check_declared_tests folder)
  get_property(declared GLOBAL PROPERTY LEXARO_DECLARED_TESTS)
  get_property(tests DIRECTORY "${folder}" PROPERTY TESTS)
  foreach(test ${tests})
    if(NOT test IN_LIST declared)
      message(FATAL_ERROR "Test ${test} in ${folder} is declared with add_test(); use lexaro_add_test()")
    endif()
  endforeach()
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    lexaro_check_declared_tests("${subfolder}")
  endforeach()
endfunction()
