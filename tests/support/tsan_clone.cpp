// In the ThreadSanitizer build only. Qt's QProcess starts a child with
// clone(CLONE_VM | CLONE_VFORK); the sanitizer's clone takes every clone for a fork, and
// the bookkeeping it does in the child, in memory the child shares with the parent, leaves
// the parent looking like a forked child: it dies at its next thread, or, told not to,
// checks nothing from then on. A clone that shares the memory goes to the C library's own.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) {
  va_list rest;
  va_start(rest, arg);
  pid_t* parentTid = va_arg(rest, pid_t*);
  void* tls = va_arg(rest, void*);
  pid_t* childTid = va_arg(rest, pid_t*);
  va_end(rest);
  using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
  static const Clone sanitizers = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
  static const Clone libcs = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "clone"));
  return ((flags & CLONE_VM) ? libcs : sanitizers)(fn, stack, flags, arg, parentTid, tls, childTid);
}
