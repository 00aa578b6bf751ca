// The least input and output a packer or unpacker of mod archives must do, for bench/compare.sh.
//
//   archive_io_limit pack ARCHIVE FILE...      the files' bytes, one after another, into ARCHIVE
//   archive_io_limit unpack ARCHIVE DIR FILE...  ARCHIVE's bytes into DIR, one file per FILE,
//                                              named and sized as FILE; the rest is read only
//
// Every byte goes through one 128 KiB buffer: read() once and, where it is file content, write()
// once, without parsing or framing. No sync, no temporary names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Copies bytes between files with plain system calls, giving a floor to hold real archive tools
// against. main picks Pack or Unpack and lends it one shared buffer, which ReadSome fills and
// WriteAll empties before the next read. Unpack first has OutputsLike work out paths and sizes,
// since the archive itself carries neither. Errors that reach Fail end the process there, so
// callers never see a failed result.
constexpr std::size_t kBufferSize = std::size_t{1} << 17;

struct Output {
  std::string path;
  off_t size;
};

// std::exit skips the destructors of locals, and whatever was already written to an output stays
// on disk.
[[noreturn]] void Fail(const std::string& what, const char* reason) {
  std::fprintf(stderr, "archive_io_limit: %s: %s\n", what.c_str(), reason);
  std::exit(1);
}

// Reads errno as it stands, so it has to be called straight after the failed call; callers pass a
// string that already exists, so nothing runs in between to change errno.
[[noreturn]] void Fail(const std::string& what) { Fail(what, std::strerror(errno)); }

int OpenInput(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    Fail(path);
  }
  return descriptor;
}

int CreateOutput(const std::string& path) {
  // O_TRUNC empties an existing file, so no tail of a longer earlier run is left behind the new
  // bytes. The process's umask still narrows mode 0666.
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    Fail(path);
  }
  return descriptor;
}

// Returns 0 only at end of input, which is what ends the callers' loops. A short read is a normal
// result, so callers must use the count and not the buffer's size.
std::size_t ReadSome(int descriptor, std::span<char> buffer, const std::string& path) {
  while (true) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count >= 0) {
      return static_cast<std::size_t>(count);
    }
    // A signal that arrives before any byte is read gives EINTR, which is no error of the file;
    // the read is tried again.
    if (errno != EINTR) {
      Fail(path);
    }
  }
}

void WriteAll(int descriptor, std::span<const char> bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) {
        continue;
      }
      Fail(path);
    }
    // write() may take fewer bytes than offered; the span shrinks by what was taken. With 100
    // bytes offered and 60 taken, the next turn offers the last 40.
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

void CloseOutput(int descriptor, const std::string& path) {
  // Some file systems report a delayed write error only at close, so the result is checked for
  // outputs. Inputs are closed without a check because they hold no unwritten data.
  if (close(descriptor) != 0) {
    Fail(path);
  }
}

int Pack(const std::string& archive, std::span<char* const> files, std::span<char> buffer) {
  const int out = CreateOutput(archive);
  for (const std::string file : files) {
    const int in = OpenInput(file);
    while (const std::size_t count = ReadSome(in, buffer, file)) {
      WriteAll(out, buffer.first(count), archive);
    }
    close(in);
  }
  CloseOutput(out, archive);
  return 0;
}

// Runs before Unpack opens or creates anything, so a FILE that can't be examined ends the run with
// no output made.
std::vector<Output> OutputsLike(const std::string& directory, std::span<char* const> files) {
  std::vector<Output> outputs;
  for (const std::string file : files) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
      Fail(file);
    }
    const std::size_t slash = file.find_last_of('/');
    std::string path = directory;
    path += '/';
    // Only the last path component is kept: "a/b.txt" with directory "out" has its slash at 1 and
    // becomes "out/b.txt".
    path += slash == std::string::npos ? file : file.substr(slash + 1);
    outputs.push_back({std::move(path), status.st_size});
  }
  return outputs;
}

int Unpack(const std::string& archive, const std::string& directory, std::span<char* const> files,
           std::span<char> buffer) {
  const std::vector<Output> outputs = OutputsLike(directory, files);
  const int in = OpenInput(archive);
  auto output = outputs.begin();
  // Without any FILE, out starts at -1 and the archive is still read to its end with nothing
  // written.
  int out = output == outputs.end() ? -1 : CreateOutput(output->path);
  off_t left = output == outputs.end() ? 0 : output->size;
  while (const std::size_t count = ReadSome(in, buffer, archive)) {
    std::span<const char> block = buffer.first(count);
    // One block can end one output and begin the next. Two files of 100,000 bytes with a full
    // first read of 131,072: the first file takes 100,000, the second takes 31,072 and has 68,928
    // left for the next read.
    while (!block.empty() && out >= 0) {
      const std::size_t piece =
          static_cast<std::size_t>(std::min(left, static_cast<off_t>(block.size())));
      WriteAll(out, block.first(piece), output->path);
      block = block.subspan(piece);
      left -= static_cast<off_t>(piece);
      if (left == 0) {
        CloseOutput(out, output->path);
        ++output;
        out = output == outputs.end() ? -1 : CreateOutput(output->path);
        left = output == outputs.end() ? 0 : output->size;
      }
    }
  }
  close(in);
  // out becomes -1 only after the last listed file is closed, so a descriptor still open here ends
  // the run with status 1.
  if (out >= 0) {
    Fail(archive, "shorter than the files");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
  // Static, so the 131,072 bytes don't sit on the stack.
  static char buffer[kBufferSize];
  // The count includes the program's name, so 3 means "pack" and ARCHIVE are there. The file list
  // may be empty, which makes an empty archive.
  if (arguments.size() >= 3 && std::string_view(arguments[1]) == "pack") {
    return Pack(arguments[2], arguments.subspan(3), buffer);
  }
  if (arguments.size() >= 4 && std::string_view(arguments[1]) == "unpack") {
    return Unpack(arguments[2], arguments[3], arguments.subspan(4), buffer);
  }
  std::fprintf(stderr,
               "usage: archive_io_limit pack ARCHIVE FILE...\n"
               "       archive_io_limit unpack ARCHIVE DIR FILE...\n");
  return 2;
}
