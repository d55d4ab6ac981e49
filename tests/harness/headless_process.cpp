/*
 * Runs the headless program through a shell command and turns what it printed into an exit code,
 * output lines and error text. The script and the error output go through files in a temporary
 * folder that lasts for the call, while standard output comes back through a pipe. Trace lines are
 * parsed from the captured output anew on each request.
 */
#include "tests/harness/headless_process.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/files/whole_file.h"
#include "platform/headless/temp_folder.h"

namespace harness {

std::vector<TraceLine> HeadlessRun::trace() const {
  std::vector<TraceLine> lines;
  for (const std::string& line : out) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    char* end = nullptr;
    const double time = std::strtod(line.c_str(), &end);
    // The number must fill the whole first word: "1.5 scene A" gives 1.5 and "scene A", while "3rd
    // try" stops at the r and is skipped.
    if (end != line.c_str() + blank) continue;
    lines.push_back({time, line.substr(blank + 1)});
  }
  return lines;
}

std::optional<TraceLine> HeadlessRun::first(const std::string& prefix, double after) const {
  for (const TraceLine& line : trace()) {
    if (line.time >= after && line.event.starts_with(prefix)) return line;
  }
  return std::nullopt;
}

HeadlessRun runHeadlessBinary(const std::string& args, const std::string& script,
                              const HeadlessProgram& program) {
  engine::TempFolder folder("headless-run");
  const auto scriptFile = folder.path() / "script.txt";
  const auto errFile = folder.path() / "stderr.txt";
  std::ofstream(scriptFile) << script;
  std::string command;
  // The shell counts this limit in KiB, so 512 becomes 524288; the && keeps the program from
  // running uncapped if the limit cannot be set.
  if (program.memoryCapMegabytes)
    command = "ulimit -v " + std::to_string(*program.memoryCapMegabytes * 1024) + " && ";
  if (!program.workingFolder.empty()) command += "cd '" + program.workingFolder.string() + "' && ";
  command += "'" + program.file.string() + "' " + args;
  if (args.find("--store") == std::string::npos) {
    command += " --store '" + (folder.path() / "settings.json").string() + "'";
  }
  const auto input = program.input.empty() ? scriptFile : program.input;
  command += " < '" + input.string() + "' 2> '" + errFile.string() + "' " + program.outputTo;

  HeadlessRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) run.out.push_back(line);
  // Read after pclose() has waited for the command, so the error text is complete.
  run.err = engine::readWholeFile(errFile).value_or("");
  return run;
}

}  // namespace harness
