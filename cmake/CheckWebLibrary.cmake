# Fails, naming file and line, where the sources use what the web's C++ library (the one the
# web build compiles against) lacks: <format>, the ranges algorithms and views, from_chars into
# a floating-point value, and to_chars from one (integers convert both ways). The desktop
# compilers take them all, so without this the web build would break long after the change.
# Any std::chars_format is floating-point conversion; a value whose type is declared apart from
# its from_chars or to_chars call is left to the web compiler, which refuses it.
# Run with -DSOURCE_DIR=<the repository>.
set(patterns
  "#[ \t]*include[ \t]*<format>|std::v?format[ \t]*\\("
  "std::ranges::|std::views::|#[ \t]*include[ \t]*<ranges>"
  "from_chars[ \t]*\\([^;]*(float|double)"
  "to_chars[ \t]*\\([^;]*(float|double)"
  "chars_format")
set(reasons
  "<format> is not in the web's C++ library: build the text with std::to_string or a stream"
  "the ranges algorithms and views are not in the web's C++ library: use the iterator forms"
  "from_chars into a floating-point value is not in the web's C++ library: use a classic-locale stream"
  "to_chars from a floating-point value is not in the web's C++ library: use std::snprintf or a classic-locale stream"
  "std::chars_format goes with floating-point from_chars and to_chars, which the web's C++ library lacks")

file(GLOB_RECURSE sources ${SOURCE_DIR}/engine/*.cpp ${SOURCE_DIR}/engine/*.h
     ${SOURCE_DIR}/game/*.cpp ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/app/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
list(FILTER sources EXCLUDE REGEX "/android/")

# Lines become list items: semicolons and brackets (which CMake lists treat specially) are
# replaced first; no pattern needs them.
string(ASCII 1 stand_in)
list(LENGTH patterns kinds)
math(EXPR last "${kinds} - 1")
set(found "")
foreach(source ${sources})
  file(READ ${source} text)
  string(REGEX REPLACE "[][;]" "${stand_in}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    foreach(i RANGE ${last})
      list(GET patterns ${i} pattern)
      if(line MATCHES "${pattern}")
        list(GET reasons ${i} reason)
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
        string(APPEND found "${rel}:${number}: ${reason}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "The web build cannot compile these:\n${found}")
endif()
