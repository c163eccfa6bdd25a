#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace Vantor::apps {

/// How every program of ours reads its command line. Describe the options on a CLI::App (it gives each
/// program and subcommand its --help), then:
///
///     CLI::App app("leveltool: packs and dumps level files", "leveltool");
///     auto* pack = app.add_subcommand("pack", "...");
///     pack->add_option("LEVEL", input, "...")->required();
///     if (auto stop = ParseCommandLine(app, argc, argv)) return *stop;
///
/// Exit codes are the same in every program: 0 after --help, kBadCommandLine for a command line that does
/// not parse (the reason, the usage line and a pointer to --help go to standard error), kBadInput for input
/// the program refuses (see Refuse).
inline constexpr int kBadInput = 1;
inline constexpr int kBadCommandLine = 2;

/// Parses into `app`; the exit code to stop with, or nothing when the program goes on.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

/// Writes "<program>: <message>" to standard error and gives kBadInput, for `return Refuse(...)`.
int Refuse(const std::string& program, const std::string& message);

/// Options that name existing folders or files, with messages that name the option.
extern const CLI::Validator kExistingFolder;
extern const CLI::Validator kExistingFile;

}  // namespace Vantor::apps
