# Helpers that give every folder of the tree the same shape: one library of its sources, one test
# program of its *_test.cpp files, registered with CTest.
include_guard(GLOBAL)
include(GoogleTest)

# hexisle_module(NAME <target> [RECURSE] [DEPS <targets...>] [TEST_DEPS <targets...>])
# Sources are the .cpp files of the calling folder (with RECURSE, of its subfolders too) that are
# not tests; the *_test.cpp files make one test program. Files under a testing/ folder belong to
# the test-only library that folder declares for itself.
function(hexisle_module)
  cmake_parse_arguments(M "RECURSE" "NAME" "DEPS;TEST_DEPS" ${ARGN})
  if(M_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  endif()
  if(tests)
    list(REMOVE_ITEM srcs ${tests})
  endif()
  if(M_RECURSE)
    # A testing/ subfolder is a test-only library of its own, never part of the product.
    foreach(f ${srcs} ${tests})
      file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
      if(rel MATCHES "(^|/)testing/")
        list(REMOVE_ITEM srcs ${f})
        list(REMOVE_ITEM tests ${f})
      endif()
    endforeach()
  endif()
  if(srcs)
    add_library(${M_NAME} STATIC ${srcs})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} hexisle_options)
  else()
    add_library(${M_NAME} INTERFACE)
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS} hexisle_options)
  endif()
  if(tests AND BUILD_TESTING)
    add_executable(${M_NAME}_tests ${tests})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_TEST_DEPS} hexisle_testmain)
    target_compile_definitions(${M_NAME}_tests PRIVATE
      HEXISLE_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata"
      HEXISLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      HEXISLE_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${M_NAME}_tests DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, so a new module needs no edit here.
function(hexisle_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Every test program under `dir` (an executable that links hexisle_testmain) reuses the one
# precompiled header of the test framework instead of parsing it in each of its files.
set(HEXISLE_TEST_PCH_DEFINES _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
function(hexisle_share_test_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND NOT t STREQUAL "hexisle_test_pch" AND "hexisle_testmain" IN_LIST libs)
      set_property(TARGET ${t} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM hexisle_test_pch)
      # Some libraries' flags define these, and the C library's headers in the precompiled header
      # look at them: every test program and the header's owner define them alike.
      target_compile_definitions(${t} PRIVATE ${HEXISLE_TEST_PCH_DEFINES})
      add_dependencies(${t} hexisle_test_pch)
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    hexisle_share_test_pch(${child})
  endforeach()
endfunction()
