#pragma once
// Temporary files being written, so that a process ended by SIGINT,
// SIGTERM or SIGHUP removes them on its way out instead of leaving them
// beside their targets. The handler touches only a fixed table of paths, as
// a signal handler must.
namespace quillon::platform {

// path must stay valid until it is forgotten; false when the table is full
// (the file is then only left behind on a signal, never lost).
bool RememberTemporaryFile(const char* path);
void ForgetTemporaryFile(const char* path);

// Installs the handlers: each removes the remembered files, then ends the
// process by the same signal, so that its exit status tells which.
void RemoveTemporaryFilesOnSignals();

}  // namespace quillon::platform
