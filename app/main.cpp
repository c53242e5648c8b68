/*
 * Parses the arguments and passes them to the runner, whose result is the exit status; a bad
 * command line or a help request ends before it.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  try {
    options = app::ParseOptions(args);
  } catch (const app::OptionsError& e) {
    std::cerr << "windfist: " << e.message << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << app::HelpText();
    return 0;
  }
  return app::Run(options);
}
