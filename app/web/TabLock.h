// TabLock: one tab of the game at a time. Two tabs share the browser's storage, and each would
// save over the other's progress, so the first tab holds a lock (the Web Locks API) for as long
// as it is open; another tab is told and neither loads nor saves the data folder.
#pragma once

namespace topten {

// Calls `held` once the lock is this tab's (at once in a browser without Web Locks); calls
// nothing and shows the page's notice when another tab holds it.
using TabLockHeld = void (*)();
void TakeTabLock(TabLockHeld held);

}  // namespace topten
