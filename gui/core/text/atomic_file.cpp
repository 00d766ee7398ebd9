/*
 * Writes text to a temporary file that mkstemp creates beside the target, flushes it with fsync
 * and closes it, then renames it over the target. The optional hook is called after the first half
 * is written and again after the close, before the rename. Each failure after mkstemp removes the
 * temporary file. Every failure throws EFileWriteError carrying the system's reason.
 */
#include "text/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace keldor::gui {

namespace {

[[noreturn]] void Fail(const std::string& file_name, int error) {
  throw EFileWriteError("Cannot write file \"" + file_name + "\": " + std::strerror(error));
}

// Removes the temporary file, then reports the failure.
[[noreturn]] void FailDiscarding(const std::string& file_name, const std::string& temporary, int error) {
  ::unlink(temporary.c_str());
  Fail(file_name, error);
}

// Loops because write may accept only part of the text; a call interrupted by a signal is retried.
bool WriteAll(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

void WriteFileAtomically(const std::string& file_name, const std::string& text, const TReplaceStepHook& step) {
  const std::filesystem::path target(file_name);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // A hidden name in the target's own folder keeps the rename within one file system; mkstemp
  // replaces the six X characters in place.
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) Fail(file_name, errno);
  // The umask can only be read by setting it, so it is set and restored at once. The file then
  // gets the permissions a newly created file would have, instead of mkstemp's owner-only ones.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const std::string_view whole(text);
  const std::size_t half = whole.size() / 2;
  bool written = WriteAll(fd, whole.substr(0, half));
  if (written && step) step(TReplaceStep::TemporaryHalfWritten);
  if (!written || !WriteAll(fd, whole.substr(half)) || ::fsync(fd) != 0) {
    // errno is saved before close can change it.
    const int error = errno;
    ::close(fd);
    FailDiscarding(file_name, temporary, error);
  }
  if (::close(fd) != 0) FailDiscarding(file_name, temporary, errno);
  if (step) step(TReplaceStep::TemporaryWritten);
  if (std::rename(temporary.c_str(), file_name.c_str()) != 0) FailDiscarding(file_name, temporary, errno);
}

}  // namespace keldor::gui
