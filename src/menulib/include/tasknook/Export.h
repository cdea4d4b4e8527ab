#pragma once
// Marks what the Tasknook library offers to its host; everything else stays inside it.
#if defined(TASKNOOK_BUILDING)
#define TASKNOOK_EXPORT __attribute__((visibility("default")))
#else
#define TASKNOOK_EXPORT
#endif
