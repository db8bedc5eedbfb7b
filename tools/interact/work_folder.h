// A folder of one run's own, for the files a judge gives its programs
// (ICPC's feedback folder, ejudge's output file, CMS's named pipes), removed
// with all it holds at the end of the run.
#pragma once

#include <string>

namespace interact {

class WorkFolder {
 public:
  // In TMPDIR, or /tmp; throws std::runtime_error when it cannot be made.
  WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  ~WorkFolder();

  std::string path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The first bytes of a file, at most `limit` of them; empty when it cannot
// be read.
std::string fileStart(const std::string& path, std::size_t limit = 4096);

// Its first line, without the line end.
std::string firstLine(const std::string& text);

}  // namespace interact
