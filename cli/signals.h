// Interruption of tw-init: SIGINT, SIGTERM and SIGHUP remove the temporary
// file of an output being written and end the program with 128 + the signal
// (130, 143, 129), so that Ctrl-C or a kill during the write leaves the old
// output as it was and nothing beside it. A signal ignored when the program
// started (as under nohup) stays ignored.
#pragma once

namespace tw::cli {

void remove_temporary_file_on_signals();

}  // namespace tw::cli
