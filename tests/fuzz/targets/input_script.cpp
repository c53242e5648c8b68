// The input-script parser: the bytes as a script given with --script.
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "app/InputScript.h"

WF_FUZZ_TARGET(input_script) {
  try {
    app::ParseScript(fuzz::Text(data, size));
  } catch (const app::ScriptError&) {
    // a malformed line: the program prints it and exits with status 2
  }
}
