/*
 * Reads a whole file into a string through a single descriptor. Type and size are checked on that
 * open descriptor, so they describe the file actually read, even if the path is replaced
 * meanwhile. A failure leaves the text empty and returns a status with a phrase that a caller can
 * put after the file's name.
 */
#include "platform/loader/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
std::string Size(size_t n) {
  // Only whole MiB are shortened, so the limit stays exact: 1048576 gives "1 MiB", 1572864 gives
  // "1572864 bytes".
  if (n >= (size_t(1) << 20) && n % (size_t(1) << 20) == 0) return std::to_string(n >> 20) + " MiB";
  return std::to_string(n) + " bytes";
}
}  // namespace

DataFileResult ReadDataFile(const std::string& path, size_t maxBytes, std::string& text, size_t slack) {
  text.clear();
  // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return {DataFileStatus::Missing, "it does not exist"};
    return {DataFileStatus::Unreadable, std::string("it cannot be opened (") + std::strerror(err) + ")"};
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    // Saved first, because close may overwrite errno.
    int err = errno;
    ::close(fd);
    return {DataFileStatus::Unreadable, std::string("it cannot be examined (") + std::strerror(err) + ")"};
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {DataFileStatus::NotRegular, S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file"};
  }
  if (st.st_size < 0 || size_t(st.st_size) > maxBytes) {
    ::close(fd);
    return {DataFileStatus::TooLarge, "it is larger than the limit of " + Size(maxBytes)};
  }
  // A regular file never blocks; clear the flag anyway for plain reads.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Slack adds capacity only; the text's size does not include it.
  text.reserve(size_t(st.st_size) + slack);
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal came before any data was read, so trying again loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      text.clear();
      return {DataFileStatus::Unreadable, std::string("it cannot be read (") + std::strerror(err) + ")"};
    }
    if (n == 0) break;
    text.append(buf, size_t(n));
    if (text.size() > maxBytes) {  // grew while being read
      ::close(fd);
      text.clear();
      return {DataFileStatus::TooLarge, "it is larger than the limit of " + Size(maxBytes)};
    }
  }
  ::close(fd);
  return {};
}

}  // namespace engine
