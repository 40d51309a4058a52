#include "support/killpoints.h"

#include "sdk/xmlstore/storefiles.h"
#include "support/storefixture.h"

#include <QScopeGuard>

QList<QByteArray> contentsAKillCanLeave(const QByteArray &path, const std::function<void()> &action)
{
    QList<QByteArray> contents {StoreFixture::bytes(path)};
    // The hook runs inside the store: it reads the file directly, never through the store.
    xmlstore::setWriteHook([&contents, path](const QByteArray &written) {
        if (written == path)
            contents << StoreFixture::bytes(path);
    });
    const auto removeHook = qScopeGuard([] { xmlstore::setWriteHook(nullptr); });
    action();
    contents << StoreFixture::bytes(path);
    return contents;
}
