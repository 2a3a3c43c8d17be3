#pragma once
// Captures what the code under test prints to standard output: file
// descriptor 1 goes to a temporary file while the capture lasts.

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvarin::test_support {

class Stdout_Capture {
 public:
  Stdout_Capture() {
    std::fflush(stdout);
    file_ = std::tmpfile();
    saved_fd_ = dup(STDOUT_FILENO);
    if (file_ == nullptr || saved_fd_ < 0 || dup2(fileno(file_), STDOUT_FILENO) < 0)
      throw std::runtime_error("cannot redirect standard output");
  }
  Stdout_Capture(const Stdout_Capture&) = delete;
  Stdout_Capture& operator=(const Stdout_Capture&) = delete;
  ~Stdout_Capture() {
    restore();
    if (file_ != nullptr) std::fclose(file_);
  }

  /// Ends the capture and gives everything printed during it.
  std::string text() {
    restore();
    std::string text;
    std::rewind(file_);
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, n);
    return text;
  }

 private:
  void restore() {
    if (saved_fd_ < 0) return;
    std::fflush(stdout);
    dup2(saved_fd_, STDOUT_FILENO);
    close(saved_fd_);
    saved_fd_ = -1;
  }

  std::FILE* file_ = nullptr;
  int saved_fd_ = -1;
};

/// What `action` prints to standard output.
template <class Action>
std::string printed_by(Action&& action) {
  Stdout_Capture capture;
  std::forward<Action>(action)();
  return capture.text();
}

/// One expected line: its indent (two blanks per level) and its text.
struct Line {
  std::size_t indent;
  const char* text;
};

/// The text of `lines`, each indented and ended with a line feed.
inline std::string lines_text(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) {
    text.append(2 * line.indent, ' ');
    text += line.text;
    text += '\n';
  }
  return text;
}

}  // namespace tolvarin::test_support
