# TIKO_SANITIZE: every target built with the address and undefined-behaviour
# sanitizers, for running the whole test suite under them. An undefined-
# behaviour report stops the program, so a test that triggers one fails.
#
# TIKO_FUZZ: the same sanitizers plus libFuzzer's coverage instrumentation,
# for the fuzz targets in fuzz/. libFuzzer comes with clang, so that build is
# configured with CMAKE_CXX_COMPILER=clang++.
if(NOT (TIKO_SANITIZE OR TIKO_FUZZ))
  return()
endif()
if(MSVC)
  message(FATAL_ERROR "TIKO_SANITIZE and TIKO_FUZZ are for GCC and clang builds")
endif()
if(TIKO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "TIKO_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
if(TIKO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
