#pragma once
// A shared library opened when it is first needed, so that a game that never speaks never loads
// the audio stack behind it (a sound server's client libraries and their own dependencies).
// It is never closed: the library's own threads and exit handlers may run until the process ends.

#include <string>

namespace orlimond::speech {

class SharedLibrary {
 public:
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }

  // The function of that name, or nullptr when the library or the function is missing.
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* handle_ = nullptr;
};

}  // namespace orlimond::speech
