# The web-library check on a scratch tree: each line that the web's C++ library would refuse is
# named with its reason, and the conversions it has (integers both ways, floating-point ones
# written with snprintf or a stream) pass.
# Run with -DCHECK=<cmake/CheckWebLibrary.cmake> -DOUT=<scratch folder>.
file(REMOVE_RECURSE ${OUT})

function(expect_check name source expected)
  file(REMOVE_RECURSE ${OUT}/${name})
  file(WRITE ${OUT}/${name}/engine/Sample.cpp "${source}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${OUT}/${name} -P ${CHECK}
                  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE out)
  if(expected STREQUAL "pass")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${name}: refused what the web builds:\n${said}")
    endif()
    return()
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "${name}: passed, but the web refuses ${expected}")
  endif()
  foreach(line ${ARGN})
    if(NOT said MATCHES "engine/Sample.cpp:${line}: ${expected}")
      message(FATAL_ERROR "${name}: line ${line} not named for ${expected}:\n${said}")
    endif()
  endforeach()
endfunction()

expect_check(float_to_chars
  "#include <charconv>
char b[32];
auto r = std::to_chars(b, b + 32, static_cast<double>(1));
auto s = std::to_chars(b, b + 32, 2.5f, std::chars_format::fixed, 3);
auto t = std::to_chars(b, b + 32, float{0.5f});
"
  "to_chars from a floating-point value" 3 5)
expect_check(chars_format
  "#include <charconv>
char b[32];
double v = 0.25;
auto r = std::to_chars(b, b + 32, v, std::chars_format::general);
"
  "std::chars_format goes with" 4)
expect_check(float_from_chars
  "#include <charconv>
const char* s = \"1.5\";
float v;
auto r = std::from_chars(s, s + 3, static_cast<float&>(v));
"
  "from_chars into a floating-point value" 4)
expect_check(format
  "#include <format>
auto s = std::format(\"{}\", 1);
"
  "<format> is not in" 1 2)
expect_check(integers_and_snprintf
  "#include <charconv>
#include <cstdio>
char b[32];
int n = 12;
auto r = std::to_chars(b, b + 32, n);
auto s = std::from_chars(b, b + 2, n);
int w = std::snprintf(b, sizeof b, \"%.3g\", 0.5);
// to_chars for floating-point values is refused on the web: snprintf above.
"
  pass)
