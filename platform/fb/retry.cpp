#include "platform/fb/retry.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace fb::detail {

void backOff(int attempt)
{
    thread_local std::minstd_rand random{std::random_device{}()};
    const int ceilingMs = 1 << std::clamp(attempt, 1, 6);
    std::uniform_int_distribution<int> pick(1, ceilingMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(pick(random)));
}

}  // namespace fb::detail
