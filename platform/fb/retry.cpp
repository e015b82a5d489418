#include "platform/fb/retry.h"

#include <algorithm>
#include <random>

namespace fb {

RetryPolicy RetryPolicy::wholeUnit()
{
    using std::chrono::milliseconds;
    return {.attempts = 40,
            .firstPause = milliseconds(5),
            .longestPause = milliseconds(100),
            .totalPause = milliseconds(2000),
            .lockTimeoutSeconds = 3};
}

std::chrono::milliseconds RetryPolicy::pauseAfter(int attempt) const
{
    thread_local std::minstd_rand random{std::random_device{}()};
    const int doublings = std::clamp(attempt - 1, 0, 30);
    const auto ceiling = std::min<long long>(static_cast<long long>(firstPause.count()) << doublings,
                                             static_cast<long long>(longestPause.count()));
    std::uniform_int_distribution<long long> pick(std::max<long long>(1, ceiling / 2), std::max<long long>(1, ceiling));
    return std::chrono::milliseconds(pick(random));
}

namespace detail {

void backOff(int attempt) { std::this_thread::sleep_for(RetryPolicy{}.pauseAfter(attempt)); }

}  // namespace detail

}  // namespace fb
