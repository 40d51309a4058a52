/*
 * Decides once per process whether long walks are sampled: an environment value of "whole" or
 * "sample" wins, and otherwise only sanitizer builds sample. walkTakes keeps every step unless
 * walks are sampled.
 */
#include "support/walksample.h"

#include <QtGlobal>

namespace {

constexpr bool sanitizedBuild()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

}  // namespace

bool walksAreSampled()
{
    static const bool sampled = [] {
        const QByteArray chosen = qgetenv("TAVRIX_TEST_WALKS");
        if (chosen == "whole")
            return false;
        if (chosen == "sample")
            return true;
        return sanitizedBuild();
    }();
    return sampled;
}

bool walkTakes(int index, int count, int every)
{
    if (!walksAreSampled() || every <= 1)
        return true;
    // With count 10 and every 4, steps 0, 4, 8 and 9 are taken.
    return index == 0 || index == count - 1 || index % every == 0;
}
