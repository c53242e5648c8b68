#pragma once

// Two tiers of errors. Bad data (a missing resource, a malformed document or value) is a Fault:
// thrown, logged at the callback's boundary, and the game goes on. A programmer's error, a
// misuse of the engine that no data can cause (destroying an object at once from inside its own
// callback, unbalanced template builds, a second body on one object), is an assertion: in a
// debug build a failed WF_ASSERT logs `assert what="..." at=FILE:LINE` and aborts, so the
// mistake shows where it is made; a release build compiles the check away.

namespace eng::detail {
[[noreturn]] void AssertFailed(const char* what, const char* file, int line);
}  // namespace eng::detail

#ifdef NDEBUG
#define WF_ASSERT(condition, what) ((void)sizeof((condition) ? 1 : 0))
#else
#define WF_ASSERT(condition, what) \
  ((condition) ? (void)0 : ::eng::detail::AssertFailed((what), __FILE__, __LINE__))
#endif
