#pragma once
// Ending the run from wherever the decision is taken (a cancelled company
// chooser, a failure the handler cannot live with). The request quits every
// running event loop; code that runs before the loop starts asks
// endRequested() and returns instead of entering it.

namespace dav {

void requestEnd(int exitCode);
bool endRequested();
int requestedExitCode();
// Forgets a request (tests).
void clearEndRequest();

}  // namespace dav
