#pragma once

namespace push {

// Puts every process-wide variable of the daemon back as at process start
// (tests, and nothing else, call it).
void resetState();

}  // namespace push
