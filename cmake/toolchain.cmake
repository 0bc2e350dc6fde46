# Compiler and linker settings that hold for the whole build.

# A warning fails the build with the compiler that the project is built with; another compiler may
# warn of more, which should not stop a build of it.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  set(warnings_fail ON)
else()
  set(warnings_fail OFF)
endif()
option(PLOVIK_WARNINGS_AS_ERRORS "Make every warning in our own code an error" ${warnings_fail})

set(PLOVIK_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(PLOVIK_SANITIZERS)
  add_compile_options(-fsanitize=${PLOVIK_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PLOVIK_SANITIZERS})
endif()

find_program(PLOVIK_CCACHE ccache)
if(PLOVIK_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PLOVIK_CCACHE})
endif()

find_program(PLOVIK_MOLD mold)
if(PLOVIK_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
