# Compiler flags for every target of this project (never for its users).
set(tolvarin_warning_flags)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(tolvarin_warning_flags
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough)
  if(TOLVARIN_WARNINGS_AS_ERRORS)
    list(APPEND tolvarin_warning_flags -Werror)
  endif()
endif()

function(tolvarin_apply_flags target)
  target_compile_options(${target} PRIVATE ${tolvarin_warning_flags})
endfunction()

if(TOLVARIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TOLVARIN_BUILD_FUZZ)
  # Coverage for libFuzzer everywhere; the targets add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
