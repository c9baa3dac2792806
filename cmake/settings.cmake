# The language, the warnings and the arithmetic that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror)

# Results are the same to the bit on every target: no x87 intermediates, no fused multiply-add.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off)

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
  # Formats are checked in Windows' own dialect, which has %I64d.
  add_compile_options(-Wno-pedantic-ms-format)
  # The runtime is linked in, so that nothing but Windows has to be shipped beside a binary.
  add_link_options(-static)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # A 32-bit host aligns its stack to 4 bytes only.
    add_compile_options(-mstackrealign)
  endif()
endif()

option(MORVANE_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(MORVANE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
