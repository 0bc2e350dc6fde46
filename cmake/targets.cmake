# The few shapes of target that the project has.

# Our own code includes from the root of the project and compiles without a warning: no name hides
# another, and no conversion loses a value unsaid.
function(plovik_own_code target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wno-missing-field-initializers)
  if(PLOVIK_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 reports overlaps in std::string that cannot happen (its bug 105329).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# Every source and header below `folder`, but for a program's main.cpp.
function(plovik_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# plovik_library(NAME [PUBLIC libraries...] [PRIVATE libraries...])
# The library plovik_NAME, made of the current folder.
function(plovik_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  plovik_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(plovik_${name} STATIC ${sources})
  plovik_own_code(plovik_${name})
  target_link_libraries(plovik_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# plovik_program(NAME libraries...)
# The program NAME, made of the current folder's main.cpp.
function(plovik_program name)
  add_executable(${name} main.cpp)
  plovik_own_code(${name})
  target_compile_definitions(${name} PRIVATE PLOVIK_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# plovik_tests(FOLDER libraries...)
# The test program FOLDER_tests, made of that folder; CTest runs each case in its own process.
function(plovik_tests folder)
  string(REPLACE "/" "_" target ${folder}_tests)
  plovik_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  add_executable(${target} ${sources})
  plovik_own_code(${target})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_compile_definitions(${target} PRIVATE PLOVIK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               PLOVIK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 900 LABELS ${folder})
endfunction()

# For a target with Qt's classes: runs moc, and precompiles the headers that every source needs.
function(plovik_uses_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  # Left to itself, CMake does not run moc for a header that a glob has newly found.
  file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  target_precompile_headers(${target} PRIVATE <QQmlComponent> <QQuickItem> <chrono> <coroutine>
                                              <fmt/core.h> <functional> ${ARGN})
endfunction()
