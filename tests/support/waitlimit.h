#pragma once

// How long a test waits for what another process does for it: the X server showing a window
// or giving it the keyboard, a bus carrying a call and its answer. That takes well under a
// second; the limit is for a machine so busy that it takes many seconds, where a shorter one
// would fail a sound program.
inline constexpr int kWaitLimit = 30000; // milliseconds
