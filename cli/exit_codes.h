#pragma once
// The exit codes of quorin-booster.
enum ExitCode : int {
  kExitSuccess = 0,     // also when nothing qualifies
  kExitFailure = 1,     // anything else: an output that could not be written, say
  kExitInvalid = 2,     // an invalid entry, a duty error, a warning that stops a search, a bad argument
  kExitUnanswered = 3,  // a question of a search left unanswered without --yes
};
