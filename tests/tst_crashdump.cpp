/*
 * Tests crash-dump support in two ways. The first is formatDumpName, which writes a
 * "yyyy_MM_dd_hh_mm_ss.dmp" name for a time and a UTC offset in seconds into a caller's char
 * buffer. It is compared against fixed names and against QDateTime for many random times, and it
 * is cut short when the buffer is small. The second is a forked child that installs the handler,
 * sets the dump folder and overflows its stack, on either the main thread or a new one. The parent
 * then expects the child to die by SIGSEGV and leave exactly one dump that mentions the signal.
 */
#include "platform/crashdump.h"
#include "support/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString nameOf(qint64 when, long offset)
{
    // 64 bytes holds the 23-character name and its terminator with room to spare.
    char out[64];
    CrashDump::formatDumpName(static_cast<time_t>(when), offset, out, sizeof(out));
    return QString::fromLatin1(out);
}

QString expectedName(qint64 when, long offset)
{
    // QDateTime with a fixed offset serves as the reference calendar for the random comparison.
    return QDateTime::fromSecsSinceEpoch(when, Qt::OffsetFromUTC, static_cast<int>(offset))
               .toString("yyyy_MM_dd_hh_mm_ss")
        + ".dmp";
}

}  // namespace

// The dump's file name is formatted by hand inside the signal handler.
class TestCrashDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dumpName_data();
    void dumpName();
    void dumpNameAgreesWithCalendarOverCenturies();
    void dumpNameIsCutToTheBuffer();
    void stackOverflowOnAThreadWritesADump_data();
    void stackOverflowOnAThreadWritesADump();
};

void TestCrashDump::dumpName_data()
{
    QTest::addColumn<qint64>("when");
    QTest::addColumn<long>("offset");
    QTest::addColumn<QString>("name");
    QTest::newRow("end of January") << qint64(1706745547) << 0L << "2024_01_31_23_59_07.dmp";
    // One hour east moves the same instant past midnight, into the next day and the next month.
    QTest::newRow("east of UTC crosses into February") << qint64(1706745547) << 3600L << "2024_02_01_00_59_07.dmp";
    QTest::newRow("west of UTC falls on a leap day") << qint64(1709258400) << -18000L << "2024_02_29_21_00_00.dmp";
    QTest::newRow("epoch") << qint64(0) << 0L << "1970_01_01_00_00_00.dmp";
    QTest::newRow("before the epoch locally") << qint64(0) << -3600L << "1969_12_31_23_00_00.dmp";
}

void TestCrashDump::dumpName()
{
    QFETCH(qint64, when);
    QFETCH(long, offset);
    QFETCH(QString, name);
    QCOMPARE(nameOf(when, offset), name);
}

void TestCrashDump::dumpNameAgreesWithCalendarOverCenturies()
{
    QRandomGenerator rng(7);
    for (int i = 0; i < 20000; ++i) {
        const qint64 when = static_cast<qint64>(rng.generate64() % 8000000000ULL);  // 1970 .. 2223
        // bounded(-56, 57) * 900 gives offsets in quarter-hour steps from -50400 to 50400 seconds,
        // that is ±14 hours.
        const long offset = static_cast<long>(rng.bounded(-14 * 4, 14 * 4 + 1)) * 900;
        QCOMPARE(nameOf(when, offset), expectedName(when, offset));
    }
}

void TestCrashDump::dumpNameIsCutToTheBuffer()
{
    char out[11];
    // Eleven bytes hold ten characters plus the terminator. The return value counts the characters
    // written, and the name is cut after the date.
    QCOMPARE(CrashDump::formatDumpName(1706745547, 0, out, sizeof(out)), 10);
    QCOMPARE(QByteArray(out), QByteArray("2024_01_31"));
}

namespace {

// Nothing in this file clears it, so the recursion stops only when the stack runs out.
volatile bool g_recurse = true;

// Recurses until the stack is gone; the volatile frame and the use of the result after
// the call keep the compiler from turning it into a loop.
__attribute__((noinline)) int overflow(int depth)
{
    volatile char frame[1024];
    frame[0] = char(depth);
    if (!g_recurse)
        return frame[0];
    return overflow(depth + 1) + frame[0];
}

void *overflowOnThisThread(void *prepared)
{
    // Only the spawned thread passes a non-null argument and sets up its own handler stack. The
    // main thread relies on install.
    if (prepared)
        CrashDump::prepareThisThread();
    return reinterpret_cast<void *>(intptr_t(overflow(0)));
}

}  // namespace

void TestCrashDump::stackOverflowOnAThreadWritesADump_data()
{
    QTest::addColumn<bool>("secondThread");
    QTest::newRow("main thread") << false;
    QTest::newRow("another thread") << true;
}

// The handler needs a stack of its own to run on once the thread's stack is used up.
void TestCrashDump::stackOverflowOnAThreadWritesADump()
{
    QFETCH(bool, secondThread);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.filePath("dump"));
    // Forking confines the crash to the child, so the test process survives to inspect it.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Nothing of Qt in the child: only the calls the program makes before its window.
        CrashDump::install();
        CrashDump::setDumpFolder(folder);
        if (!secondThread)
            overflowOnThisThread(nullptr);
        pthread_t thread;
        if (pthread_create(&thread, nullptr, overflowOnThisThread, reinterpret_cast<void *>(1)) == 0)
            pthread_join(thread, nullptr);
        // Reached only if no crash happened. _exit skips the inherited Qt teardown, and the parent
        // then fails on WIFSIGNALED.
        _exit(0);
    }
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    pid_t ended = 0;
    // Polls with WNOHANG every 10 ms, keeping the event loop alive, until the child ends or
    // kChildProcessWaitMs passes.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && waited.elapsed() < kChildProcessWaitMs)
        QTest::qWait(10);
    if (ended == 0) {
        // The hung child is killed and reaped before failing, so it does not outlive the test.
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        QFAIL("the child hung");
    }
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGSEGV);
    const QStringList dumps = QDir(dir.filePath("dump")).entryList({"*.dmp"}, QDir::Files);
    // Exactly one dump is expected for the single crash.
    QCOMPARE(dumps.size(), 1);
    QFile dump(QDir(dir.filePath("dump")).filePath(dumps.first()));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QVERIFY(dump.readAll().contains("SIGSEGV"));
}

TAVRIX_TEST_MAIN(TestCrashDump)
#include "tst_crashdump.moc"
