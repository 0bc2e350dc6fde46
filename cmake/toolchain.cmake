# Compiler and linker settings that hold for the whole build.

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
