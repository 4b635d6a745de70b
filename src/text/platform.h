#pragma once
// What the core needs of the system beneath its files: making a write durable and telling
// whether another process still runs. On Linux a write is synced to the disk; the web build
// keeps its files in memory and notes every change, which the page writes through to the
// browser's store before it reports the action done.

#include <filesystem>
#include <string>
#include <vector>

namespace orlimond::text {

// Puts the data of the open file on the disk; false on failure (errno says why).
bool SyncFile(int fd);

// Puts the names in the folder (a rename, a new file) on the disk.
bool SyncFolder(const std::filesystem::path& folder);

// This process's number, which names its temporary files.
long ThisProcessId();

// Whether another process of that number runs now.
bool ProcessRuns(long processId);

// A file was written whole, appended to or removed.
void NoteFileChanged(const std::filesystem::path& path);

// The files changed since the last call, oldest change first, each once (web build; the Linux
// build keeps no list and returns none).
std::vector<std::string> TakeChangedFiles();

}  // namespace orlimond::text
