#pragma once

#include <QList>

// A walk of a whole domain (every point of an edge's band, every language, every state
// of a row) shows the window right at each step; the plain test run takes every step.
// Under the sanitizers, which look for memory faults and make the window's code several
// times slower, the same code is run by a fixed sample of the walk instead: its first
// and last steps and every `every`-th between, the same steps at every run. A fault of
// memory shows at any step of such a walk as well as at all of them. The tests of the
// parsers, the store, the reports and the links are never sampled.
//
// Sampled by default in a build with AddressSanitizer or ThreadSanitizer; the
// environment variable TAVRIX_TEST_WALKS ("whole" or "sample") overrides the build.
bool walksAreSampled();

// Whether step `index` (from 0) of a walk of `count` steps is taken: every step of a
// whole walk; of a sampled one the first, the last and every `every`-th.
bool walkTakes(int index, int count, int every = 4);

// The steps of `all` the walk takes, in their order.
template <typename T> QList<T> walkSample(const QList<T> &all, int every = 4)
{
    QList<T> taken;
    for (int i = 0; i < all.size(); ++i)
        if (walkTakes(i, all.size(), every))
            taken << all.at(i);
    return taken;
}
