/*
 * Tests an emulated keyboard in two ways: as the kbemu command in a child process, whose devices
 * appear as sockets in a folder, and in-process through EmuDevice, steered by EmuScript lines. The
 * host side opens a socket with EmuHost and exchanges 64-byte reports written as hex text, and
 * EmuExpect compares what came back. initTestCase starts one command serving two models and keeps
 * an open host per model in m_hosts; the commandAnswersEveryQuery rows reuse those hosts in order,
 * so later rows see state left by earlier ones. Other tests start their own command or an
 * EmuFixture in a temporary folder, and helpers poll that folder for sockets and build the macro
 * and key packets whose contents the download test finds in device memory.
 */
#include "emudevice.h"
#include "emuexpect.h"
#include "emuscript.h"
#include "platform/emudirwatcher.h"
#include "sdk/deviceport.h"
#include "sdk/tavrixfirmware.h"
#include "sdk/tavrixhid.h"
#include "support/emuhost.h"
#include "support/kbemuexpect.h"
#include "support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// 32 Latin-1 characters, one of them past ASCII (33 bytes in UTF-8): the whole
// text, one byte a character, is what the keyboard must report.
const QString kSerial = QStringLiteral("0123456789abcdef0123456789abcd\u00e9f");

QString kbemuPath()
{
    // With TAVRIX_BIN_DIR unset this yields "/kbemu" at the filesystem root.
    return qEnvironmentVariable("TAVRIX_BIN_DIR") + QStringLiteral("/kbemu");
}

// The socket of a device of the command, "<stem>-plug<N>.sock" or "<stem>&plug<N>.sock"
// for an untagged one, once one is there (any plug); empty when none came in time.
QString waitForSocket(const QTemporaryDir &dir, const QString &stem, int timeoutMs = 60000)
{
    // The stem is escaped so "&" and the rest match literally, and the pattern is anchored: stem
    // "vid_1209&pid_0001&A" matches "vid_1209&pid_0001&A-plug1.sock", but stem "vid_1209&pid_0001"
    // does not match that file.
    const QRegularExpression name("^" + QRegularExpression::escape(stem) + "[-&]plug[0-9]+\\.sock$");
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // QDir::System is needed because sockets are not regular files, and on Unix only this
        // filter lists them.
        for (const QString &file : QDir(dir.path()).entryList(QDir::System | QDir::Files)) {
            if (name.match(file).hasMatch())
                return dir.filePath(file);
        }
        // With a timeout of 0 the folder is scanned once, or twice if the first scan took under a
        // millisecond, which makes this a check that no socket exists now.
        if (clock.elapsed() > timeoutMs)
            return QString();
        // qWait keeps the event loop running, so in-process devices can create their sockets
        // meanwhile.
        QTest::qWait(10);
    }
}

// True once the file's existence matches present; false if that has not happened within the
// timeout.
bool waitForFile(const QString &path, bool present, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (QFile::exists(path) != present) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

HidReport hex(const QString &text)
{
    HidReport r;
    HidReport::fromHex(text, &r);
    return r;
}

// A macro packet (step 0..4 of a slot) and a key packet (one of a layer's ten).
QString macroPacket(int slot, int step)
{
    // Example: slot 3, step 2 gives "01 18 03 00 02 3a 33", the last byte being 3*16+2+1; steps
    // 0..3 carry 3a and step 4 carries 18, and four steps of 0x3a bytes put step 4 at record byte
    // 232.
    return QStringLiteral("01 18 %1 00 %2 %3 %4")
        .arg(slot, 2, 16, QLatin1Char('0'))
        .arg(step, 2, 16, QLatin1Char('0'))
        .arg(step < 4 ? "3a" : "18")
        .arg(slot * 16 + step + 1, 2, 16, QLatin1Char('0'));
}

QString keyPacket(int layer, int packet)
{
    // Packets 0..8 hold 14 keys and packet 9 holds 6, 132 keys a layer; the length byte is 4*keys
    // (38 or 18), and the eighth byte is 4+packet, e.g. 0d for packet 9, so that each packet's
    // first key reads "00 <4+packet> 00 00" and its other keys are zero.
    const int keys = packet < 9 ? 14 : 6;
    return QStringLiteral("01 17 %1 00 %2 %3 00 %4 00 00")
        .arg(layer, 2, 16, QLatin1Char('0'))
        .arg(packet, 2, 16, QLatin1Char('0'))
        .arg(4 * keys, 2, 16, QLatin1Char('0'))
        .arg(4 + packet, 2, 16, QLatin1Char('0'));
}

}  // namespace

// An in-process emulated keyboard in a temporary folder, opened through the transport.
struct EmuFixture
{
    // Declared before device, so it is destroyed after it: the folder outlives the device that has
    // its socket there.
    QTemporaryDir dir;
    std::unique_ptr<EmuDevice> device;
    EmuHost host;

    // An empty tag makes an untagged device; the host is opened only if the device started.
    bool start(const QString &model, const QString &tag = QString())
    {
        device = std::make_unique<EmuDevice>(dir.path(), EmuModels::find(model), tag);
        return device->start() && host.open(device->socketPath());
    }
    bool run(const QString &line)
    {
        QString error;
        // A failing line is logged with its reason, because the QVERIFY around run only reports
        // false.
        const bool ok = EmuScript(device.get()).run(line, &error);
        if (!ok)
            qWarning() << line << error;
        return ok;
    }
};

class TestKbEmu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void commandAnswersEveryQuery_data();
    void commandAnswersEveryQuery();
    void commandLogsReportsAndStopsCleanly();
    void commandHelpAndBootloaderStart();
    void commandLogKeptUnderItsLimit();
    void commandRefusesBeforeWriting_data();
    void commandRefusesBeforeWriting();
    void downloadIsStoredAndReported_data();
    void downloadIsStoredAndReported();
    void replyRules_data();
    void replyRules();
    void oddSerials_data();
    void oddSerials();
    void oddAndInjectedReports();
    void lightFramesAreKept();
    void vanishAndReturnAreRemovalAndArrival();
    void noTwoPlugsShareAName();
    void sidecarFactsReachTheLibrary();
    void timedLinesRunInOrderAndNeverEarly();
    void repeatHoldsItsRateAndEnds();
    void scriptRejectsBadLines_data();
    void scriptRejectsBadLines();
    void compareShowsFirstDifference_data();
    void compareShowsFirstDifference();

private:
    QTemporaryDir m_commandDir;
    QProcess m_command;
    // Each host stays connected to the shared command from initTestCase until cleanupTestCase.
    QMap<QString, std::shared_ptr<EmuHost>> m_hosts;  // model to an open host
};

void TestKbEmu::initTestCase()
{
    QVERIFY(EmuModels::find(QStringLiteral("QR108")).isValid());
    QVERIFY(EmuModels::find(QStringLiteral("QM68")).isMagnetic());

    // One command serves two models; the table test queries both.
    m_command.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_command.start(kbemuPath(),
                    {"--dir", m_commandDir.path(), "--model", "QR108", "--tag", "A", "--serial", kSerial, "--model",
                     "QM68", "--tag", "B", "--serial", kSerial});
    QVERIFY2(m_command.waitForStarted(kChildProcessWaitMs), qPrintable(m_command.errorString()));
    // The two tags give the two devices distinct socket stems, matched by index with the models
    // list.
    const QStringList names = {"vid_1209&pid_0001&A", "vid_1209&pid_0003&B"};
    const QStringList models = {"QR108", "QM68"};
    for (int i = 0; i < names.size(); ++i) {
        const QString path = waitForSocket(m_commandDir, names[i]);
        QVERIFY2(!path.isEmpty(), qPrintable(names[i]));
        auto host = std::make_shared<EmuHost>();
        QVERIFY(host->open(path));
        m_hosts.insert(models[i], host);
    }
}

void TestKbEmu::cleanupTestCase()
{
    // Hosts are dropped first, so their connections close before the command is terminated.
    m_hosts.clear();
    m_command.terminate();
    m_command.waitForFinished(kChildProcessWaitMs);
}

void TestKbEmu::commandAnswersEveryQuery_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("reply");

    // kSerial is 32 Latin-1 bytes, which is the 0x20 in the expected serial reply.
    const QString serialHex = QString::fromLatin1(kSerial.toLatin1().toHex(' '));
    QTest::newRow("serial") << "QR108"
                            << "00 14"
                            << "01 15 00 00 00 20 " + serialHex;
    QTest::newRow("shake-hands: status") << "QR108"
                                         << "00 00 00 00 00 01 00"
                                         << "01 01 00 00 00 09 00 00 00 00 64 00 00 00 00";
    QTest::newRow("keyboard light config") << "QR108"
                                           << "01 06 01"
                                           << "01 07 00 00 00 0c 02 04 02 ff 00 00 00 00 ff 00 01 00";
    QTest::newRow("side light config") << "QR108"
                                       << "01 07 01"
                                       << "01 08 00 00 00 0c 01 04 02 00 ff 00 00 00 00 00 00 00";
    QTest::newRow("keyboard light types")
        << "QR108"
        << "01 09"
        << "01 0a 00 00 00 13 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0e 0f 10 a5 05 05";
    QTest::newRow("side light types") << "QR108"
                                      << "01 01"
                                      << "01 02 00 00 00 09 00 01 02 03 04 05 a5 05 05";
    QTest::newRow("no side lights: empty list") << "QM68"
                                                << "01 01"
                                                << "01 02 00 00 00 03 a5 00 00";
    QTest::newRow("custom-key bitmap") << "QR108"
                                       << "01 0d"
                                       << "01 0e 00 00 00 16" + QString(" 1f").repeated(22);
    // These three rows depend on their order: the set row changes the sleep state, and the row
    // after it reads the new values back.
    QTest::newRow("ask sleep") << "QR108"
                               << "01 13 02 00 00 01"
                               << "01 14 02 00 00 08 00 00 00 01 2c 07 08 00";
    QTest::newRow("set sleep: acknowledged") << "QR108"
                                             << "01 13 01 00 00 01 00 00 00 02 58 07 08 01"
                                             << "01 14 00 00 00 01";
    QTest::newRow("ask sleep after set") << "QR108"
                                         << "01 13 02 00 00 01"
                                         << "01 14 02 00 00 08 00 00 00 02 58 07 08 01";
    QTest::newRow("travel level") << "QM68"
                                  << "01 29 00 00 00 18 04"
                                  << "01 21 00 00 00 18 04 28";
    QTest::newRow("debounce") << "QM68"
                              << "01 29 00 00 00 18 0a 00"
                              << "01 21 00 00 00 18 0a 02";
    QTest::newRow("report rate") << "QM68"
                                 << "01 29 00 00 00 18 09 00"
                                 << "01 21 00 00 00 18 09 08";
    QTest::newRow("key trigger") << "QM68"
                                 << "01 29 00 00 00 18 05 02 03"
                                 << "01 21 00 00 00 18 05 00 0f 0f 03 03";
    QTest::newRow("calibration starts") << "QM68"
                                        << "01 29 00 00 00 18 07 02 03"
                                        << "01 21 00 00 00 18 07 01";
    // The acknowledgement repeats the slot (03) and the step (02) of the packet.
    QTest::newRow("macro packet: acknowledged") << "QR108" << macroPacket(3, 2) << "01 19 03 00 02";
}

void TestKbEmu::commandAnswersEveryQuery()
{
    QFETCH(QString, model);
    QFETCH(QString, request);
    QFETCH(QString, reply);
    EmuHost &host = *m_hosts.value(model);
    // Drains, within 20 ms, anything an earlier row left unread, so the next read pairs with this
    // request.
    host.readAll(20);  // nothing left over from an earlier row

    HidReport got;
    QVERIFY(host.exchange(request, &got));
    QCOMPARE(EmuExpect::shortHex(got), EmuExpect::shortHex(hex(reply)));
}

// --help lists the options; --bootloader starts a keyboard in its firmware-update
// mode, flashed from the test image the command writes, after which the keyboard
// comes back with the image's version.
void TestKbEmu::commandHelpAndBootloaderStart()
{
    QProcess help;
    help.start(kbemuPath(), {"--help"});
    QVERIFY(help.waitForFinished(kChildProcessWaitMs));
    QCOMPARE(help.exitCode(), 0);
    const QString text = QString::fromLatin1(help.readAllStandardOutput());
    // Every option is checked by name, and the failure message names the missing one.
    for (const char *option : {"--dir", "--model", "--tag", "--serial", "--script", "--receiver", "--bootloader",
                               "--log", "--log-limit", "--help"})
        QVERIFY2(text.contains(QLatin1String(option)), option);

    QTemporaryDir dir;
    // The variable is seen both by the child and by this process's library calls below, and it is
    // cleared at the end.
    qputenv("TAVRIX_EMU_DIR", dir.path().toLocal8Bit());
    QProcess command;
    command.start(kbemuPath(), {"--dir", dir.path(), "--model", "QR108", "--tag", "u", "--bootloader"});
    QVERIFY(command.waitForStarted(kChildProcessWaitMs));
    // The device first appears only as its bootloader, under a stem of its own, while no keyboard
    // socket exists.
    const QString bootloader = waitForSocket(dir, "vid_1209&pid_000e&u");
    QVERIFY(!bootloader.isEmpty());
    QVERIFY(waitForSocket(dir, "vid_1209&pid_0001&u", 0).isEmpty());
    QFile image(dir.filePath("firmware/QR108.bin"));
    QVERIFY(image.open(QIODevice::ReadOnly));
    // The command writes this firmware image into the folder, and the upgrade below flashes it.
    QVERIFY(image.readAll().contains("Quorin-QR108,_0001,,,QR108,V1.01"));

    // A positive handle is success; the upgrade must return 0.
    const int handle = CTavrixHid_OpenPath(bootloader.toLatin1().constData());
    QVERIFY(handle > 0);
    QCOMPARE(
        CTavrixHid_FirmwareUpgrade(handle, QFile::encodeName(image.fileName()).constData(), 0x80000, 0, 0, nullptr), 0);
    CTavrixHid_Close(handle);
    // After flashing, the keyboard socket appears and the bootloader socket disappears.
    const QString keyboard = waitForSocket(dir, "vid_1209&pid_0001&u");
    QVERIFY(!keyboard.isEmpty());
    QVERIFY(waitForFile(bootloader, false));
    // Back from its bootloader is a new plug into the same port.
    QCOMPARE(DevicePort::of(keyboard), DevicePort::of(bootloader));
    QFile sidecar(keyboard + ".json");
    QVERIFY(sidecar.open(QIODevice::ReadOnly));
    // The sidecar next to the socket carries the version read from the image.
    QVERIFY(sidecar.readAll().contains("\"V1.01\""));

    command.terminate();
    QVERIFY(command.waitForFinished(kChildProcessWaitMs));
    qunsetenv("TAVRIX_EMU_DIR");
}

// With live lighting the log is a stream: under --log-limit the file stays below
// the limit, the older reports move to FILE.1, and the newest report is last.
void TestKbEmu::commandLogKeptUnderItsLimit()
{
    QTemporaryDir dir;
    const QString log = dir.filePath("run.log");
    constexpr qint64 kLimit = 1000;  // about five report lines
    QProcess command;
    command.start(kbemuPath(),
                  {"--dir", dir.path(), "--model", "QR108", "--log", log, "--log-limit", QString::number(kLimit)});
    QVERIFY(command.waitForStarted(kChildProcessWaitMs));
    const QString path = waitForSocket(dir, "vid_1209&pid_0001");
    QVERIFY(!path.isEmpty());
    EmuHost host;
    QVERIFY(host.open(path));
    HidReport reply;
    // Thirty identical reports, then one marked by a 5a byte, fill more than the limit, so the log
    // must roll over.
    for (int i = 0; i < 30; ++i)
        QVERIFY(host.exchange("00 14", &reply));
    QVERIFY(host.exchange("00 14 00 00 00 00 00 00 5a", &reply));  // the last report, marked
    host.close();
    command.terminate();
    QVERIFY(command.waitForFinished(kChildProcessWaitMs));

    QFile current(log), older(log + ".1");
    QVERIFY(current.open(QIODevice::ReadOnly));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QVERIFY2(current.size() <= kLimit && older.size() <= kLimit,
             qPrintable(QString("%1 and %2 bytes").arg(current.size()).arg(older.size())));
    // The file ends with a newline, so the last split element is empty and the marked report is
    // the second to last.
    const QList<QByteArray> lines = current.readAll().split('\n');
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines.at(lines.size() - 2).contains(" 00 14 00 00 00 00 00 00 5a "),
             lines.at(lines.size() - 2).constData());
    // A non-empty FILE.1 shows the older reports were moved there and not discarded.
    QVERIFY(!older.readAll().isEmpty());

    // A limit without a file, or no number, is refused.
    for (const QStringList &args :
         {QStringList {"--dir", dir.path(), "--model", "QR108", "--log-limit", "100"},
          QStringList {"--dir", dir.path(), "--model", "QR108", "--log", log, "--log-limit", "lots"}}) {
        QProcess refused;
        refused.start(kbemuPath(), args);
        QVERIFY(refused.waitForFinished(kChildProcessWaitMs));
        // Exit code 2 marks a refused command line, the same as in commandRefusesBeforeWriting.
        QCOMPARE(refused.exitCode(), 2);
    }
}

void TestKbEmu::commandRefusesBeforeWriting_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QString>("reason");
    QTest::newRow("serial of 33 bytes") << QStringList {"--model", "QR108", "--serial", QString(33, 'a')} << "over 32";
    QTest::newRow("cable-only model as a receiver")
        << QStringList {"--model", "QM68", "--receiver"} << "QM68 has no receiver";
    // The first device is fine: it must not write its firmware image or log before
    // the second is refused.
    QTest::newRow("second device refused")
        << QStringList {"--model", "QR108", "--log", "LOG", "--model", "QM68", "--serial", QString(36, 'b')}
        << "36 bytes, over 32";
    QTest::newRow("unknown model") << QStringList {"--model", "QR108", "--model", "QX9"} << "unknown model QX9";
    // A tag is checked with the rest, not when its socket is made: by then the log,
    // the plug counter and the firmware images would be written.
    QTest::newRow("tag with a slash") << QStringList {"--model", "QR108", "--log", "LOG", "--tag", "a/b"}
                                      << "--tag a/b holds characters";
    QTest::newRow("tag with a space") << QStringList {"--model", "QR108", "--tag", "a b"}
                                      << "--tag a b holds characters";
    // The keyboard holds one byte a character: these would have reached it as "?".
    QTest::newRow("serial outside Latin-1")
        << QStringList {"--model", "QR108", "--serial", QString::fromUtf8("caf\u00e9 \u20ac")} << "outside Latin-1";
    QTest::newRow("serial in Chinese") << QStringList {"--model", "QR108", "--serial",
                                                       QString::fromUtf8("\u952e\u76d8")}
                                       << "outside Latin-1";
    // Left out, --tag gives an untagged device; given empty, it is a mistake.
    QTest::newRow("empty tag") << QStringList {"--model", "QR108", "--log", "LOG", "--tag", ""} << "--tag is empty";
    QTest::newRow("unknown option after a model")
        << QStringList {"--model", "QM68", "--bogus"} << "unknown option --bogus";
    // A script is read and checked with the rest: the first device wrote nothing.
    QTest::newRow("missing script") << QStringList {"--model", "QR108", "--log",    "LOG",
                                                    "--model", "QM68",  "--script", "NOFILE"}
                                    << "missing.txt:";
    QTest::newRow("script with a bad line") << QStringList {"--model", "QR108", "--log", "LOG", "--script", "BADSCRIPT"}
                                            << "line 2: unknown instruction \"frobnicate\"";
    QTest::newRow("log in a missing folder")
        << QStringList {"--model", "QR108", "--model", "QM68", "--log", "NODIR"} << "does not exist";
}

// A refused command exits 2 with the reason and leaves its folder as it was: no
// firmware image, socket or log of any device.
void TestKbEmu::commandRefusesBeforeWriting()
{
    QFETCH(QStringList, devices);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString emuDir = dir.filePath("emu");
    QVERIFY(QDir().mkpath(emuDir));
    // Anchored placeholders are replaced only when they are a whole argument, turning LOG, NODIR,
    // NOFILE and BADSCRIPT into paths inside this row's temporary folder.
    devices.replaceInStrings(QRegularExpression("^LOG$"), dir.filePath("emu.log"));
    devices.replaceInStrings(QRegularExpression("^NODIR$"), dir.filePath("none/emu.log"));
    devices.replaceInStrings(QRegularExpression("^NOFILE$"), dir.filePath("missing.txt"));
    devices.replaceInStrings(QRegularExpression("^BADSCRIPT$"), dir.filePath("bad.txt"));
    // Each row writes bad.txt, whose second line holds the unknown instruction the BADSCRIPT row
    // expects.
    QFile badScript(dir.filePath("bad.txt"));
    QVERIFY(badScript.open(QIODevice::WriteOnly));
    badScript.write("serial 0123\nfrobnicate 1\n");
    badScript.close();
    QProcess refused;
    refused.start(kbemuPath(), QStringList {"--dir", emuDir} + devices);
    QVERIFY(refused.waitForFinished(kChildProcessWaitMs));
    QCOMPARE(refused.exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused.exitCode(), 2);
    const QString error = QString::fromLocal8Bit(refused.readAllStandardError());
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Hidden and system entries are listed too, so a leftover socket or dotfile would fail the
    // check.
    QCOMPARE(QDir(emuDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
             QStringList());
    QVERIFY(!QFile::exists(dir.filePath("emu.log")));
    // The missing folder of the NODIR row must not have been created.
    QVERIFY(!QFile::exists(dir.filePath("none")));
}

void TestKbEmu::commandLogsReportsAndStopsCleanly()
{
    QTemporaryDir dir;
    const QString script = dir.filePath("script.txt");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Script: a comment, a 31-character serial, and, after the first report with 0x13 second, a
    // status with battery 57, which appears as 39 in the reply.
    f.write("# a 31-character serial\nserial 0123456789abcdef0123456789abcde\nafter 0x13 1 status battery=57\n");
    f.close();

    QProcess command;
    command.start(kbemuPath(), {"--dir", dir.path(), "--model", "QB84", "--receiver", "--script", script});
    QVERIFY(command.waitForStarted(kChildProcessWaitMs));
    // QB84 as a receiver comes up under its own stem, untagged, with a sidecar file beside the
    // socket.
    const QString path = waitForSocket(dir, "vid_1209&pid_0005");
    QVERIFY(!path.isEmpty());
    QVERIFY(QFile::exists(path + ".json"));

    EmuHost host;
    QVERIFY(host.open(path));
    HidReport reply;
    QVERIFY(host.exchange("00 14", &reply));
    // Reply bytes 6..37 hold the serial; 31 characters leave one zero byte.
    QCOMPARE(reply.mid(6, 32), QByteArray("0123456789abcdef0123456789abcde") + '\0');
    QVERIFY(host.exchange("01 13 02 00 00 01", &reply));
    // The exchange reads the direct reply; this read then takes the status that the script sent
    // after it.
    QVERIFY(host.read(&reply));
    QCOMPARE(EmuExpect::shortHex(reply), EmuExpect::shortHex(hex("01 01 00 00 00 09 00 00 00 00 39 01")));
    host.close();

    command.terminate();
    QVERIFY(command.waitForFinished(kChildProcessWaitMs));
    QCOMPARE(command.exitStatus(), QProcess::NormalExit);
    // A clean stop removes both the socket and its sidecar.
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + ".json"));

    // Every received report is one "<ms> <hex bytes>" line.
    const QStringList lines = QString::fromLatin1(command.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The device received two reports, the serial query and the sleep query, and logged one line
    // for each.
    QCOMPARE(lines.size(), 2);
    const QRegularExpression pattern("^\\d+( [0-9a-f]{2}){64}$");
    QVERIFY2(pattern.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    // "00 14" padded with 62 zeros makes the 64-byte report.
    QVERIFY(lines[0].endsWith(" 00 14" + QString(" 00").repeated(62)));
    QVERIFY(lines[1].section(' ', 1).startsWith("01 13 02 00 00 01"));
}

void TestKbEmu::downloadIsStoredAndReported_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("status");
    // An empty result leaves the script line empty, and an empty status means no status report is
    // expected at all.
    QTest::newRow("plain model, success") << "QR108" << QString() << "01 01 00 00 00 09 00 00 00 00 64 00 00 01";
    QTest::newRow("magnetic model, success") << "QM68" << QString() << "01 01 00 00 00 09 00 00 00 00 64 00 00 01";
    QTest::newRow("scripted failure status") << "QR108"
                                             << "download-result 2"
                                             << "01 01 00 00 00 09 00 00 00 00 64 00 00 02";
    QTest::newRow("no status") << "QR108"
                               << "download-result none" << QString();
}

void TestKbEmu::downloadIsStoredAndReported()
{
    QFETCH(QString, model);
    QFETCH(QString, result);
    QFETCH(QString, status);
    EmuFixture emu;
    QVERIFY(emu.start(model));
    QVERIFY(emu.run(result));
    const bool magnetic = emu.device->model().isMagnetic();

    // A retried download starts again at the first key packet; only the complete
    // second run ends with the status.
    emu.host.write(keyPacket(0, 0));
    for (int layer : {0, 2}) {
        for (int p = 0; p < 10; ++p)
            QCOMPARE(emu.host.write(keyPacket(layer, p)), 64);
    }
    for (int slot = 0; slot < 10; ++slot) {
        for (int step = 0; step < 5; ++step)
            emu.host.write(macroPacket(slot, step));
    }
    // Waits for every reply that is due, then a short while for one that is not.
    const int expected = 50 + (magnetic || status.isEmpty() ? 0 : 1);
    // readCount waits for the due replies, and readAll then collects for 50 ms anything extra that
    // should not be there.
    QList<HidReport> replies = emu.host.readCount(expected);
    replies += emu.host.readAll(50);
    QCOMPARE(replies.size(), expected);
    if (magnetic) {
        // Forty further packets, one per slot, which are the only ones the magnetic model needs
        // before it sends its status.
        for (int slot = 0; slot < 40; ++slot)
            emu.host.write(QStringLiteral("01 2a %1 00 00 32 01 %2").arg(slot, 2, 16, QLatin1Char('0')).arg(slot));
        replies += emu.host.readCount(status.isEmpty() ? 0 : 1);
        replies += emu.host.readAll(50);
    }
    QCOMPARE(replies.first(), hex("01 19 00 00 00"));
    // Reply 49 acknowledges the last macro packet, slot 9, step 4.
    QCOMPARE(replies[49], hex("01 19 09 00 04"));
    if (!status.isEmpty())
        QCOMPARE(EmuExpect::shortHex(replies.last()), EmuExpect::shortHex(hex(status)));
    else
        QCOMPARE(replies.size(), 50);

    const EmuOnboardMemory &memory = emu.device->keyboard()->state().memory;
    // 132 keys of four bytes each for layer 2.
    QCOMPARE(memory.keys.value(2).size(), 132 * 4);
    // Key 126 is packet 9's first key, which keyPacket fills with 00 0d 00 00.
    QCOMPARE(memory.keyCode(2, 14 * 9), QByteArray::fromHex("000d0000"));  // packet 9's first key
    // Key 131 is the last of packet 9's six keys, which keyPacket leaves zero.
    QCOMPARE(memory.keyCode(0, 131), QByteArray(4, '\0'));
    // Slot 9's step 0 ends in 9*16+0+1 = 0x91; step 4's 0x95 follows four 58-byte steps at byte
    // 232.
    QCOMPARE(memory.macros.value(9).at(0), char(0x91));
    QCOMPARE(memory.macros.value(9).at(232), char(0x95));  // step 4 starts at record byte 232
    QCOMPARE(memory.seniorKeys.size(), magnetic ? 40 : 0);
}

void TestKbEmu::replyRules_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<int>>("acked");  // which of five macro packets are acknowledged
    QTest::addColumn<int>("minDelayMs");
    // The acked column lists reply byte 4, the step of each macro packet acknowledged, in arrival
    // order; the first-only row delays step 0's reply, so it comes last.
    QTest::newRow("silent acknowledgements") << QStringList {"drop 0x19 all"} << QList<int> {} << 0;
    QTest::newRow("first two dropped") << QStringList {"drop 0x19 2"} << QList<int> {2, 3, 4} << 0;
    QTest::newRow("all replies silent") << QStringList {"silent on"} << QList<int> {} << 0;
    QTest::newRow("delayed") << QStringList {"delay 0x19 150"} << QList<int> {0, 1, 2, 3, 4} << 150;
    QTest::newRow("first only delayed") << QStringList {"delay any 150 1"} << QList<int> {1, 2, 3, 4, 0} << 150;
}

void TestKbEmu::replyRules()
{
    QFETCH(QStringList, script);
    QFETCH(QList<int>, acked);
    QFETCH(int, minDelayMs);
    EmuFixture emu;
    QVERIFY(emu.start("QR108"));
    for (const QString &line : script)
        QVERIFY(emu.run(line));

    QElapsedTimer clock;
    clock.start();
    // Slot 1's step 4 ends in 1*16+4+1 = 0x15, which the final check finds at byte 232 of the
    // stored record.
    for (int step = 0; step < 5; ++step)
        emu.host.write(macroPacket(1, step));
    // Collects for the longest scripted delay plus 100 ms, so delayed replies are included and
    // dropped ones are shown to be absent.
    const QList<HidReport> replies = emu.host.readAll(minDelayMs + 100);
    QList<int> got;
    for (const HidReport &r : replies)
        got.append(r[4]);
    QCOMPARE(got, acked);
    if (minDelayMs > 0)
        QVERIFY(clock.elapsed() >= minDelayMs);
    // The rules leave the state alone: every packet was stored.
    QCOMPARE(emu.device->keyboard()->state().memory.macros.value(1).at(232), char(0x15));
}

void TestKbEmu::oddSerials_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("bytes");  // bytes 6..37 of the reply
    const QByteArray s31 = "0123456789abcdef0123456789abcde";
    // The serial reply field is 32 bytes: shorter serials are zero-padded, and 32 slashes given in
    // hex fill it with no zero end byte.
    QTest::newRow("31 characters") << "serial " + QString::fromLatin1(s31) << s31 + QByteArray(1, '\0');
    QTest::newRow("empty") << QString("serial") << QByteArray(32, '\0');
    QTest::newRow("unsafe") << QString("serial ../../etc") << QByteArray("../../etc") + QByteArray(23, '\0');
    QTest::newRow("slash, no end byte") << "serial-hex " + QString::fromLatin1(QByteArray("/").repeated(32).toHex())
                                        << QByteArray("/").repeated(32);
}

void TestKbEmu::oddSerials()
{
    QFETCH(QString, line);
    QFETCH(QByteArray, bytes);
    EmuFixture emu;
    QVERIFY(emu.start("QR108"));
    QVERIFY(emu.run(line));
    HidReport reply;
    QVERIFY(emu.host.exchange("00 14", &reply));
    QCOMPARE(reply.mid(6, 32), bytes);
}

void TestKbEmu::oddAndInjectedReports()
{
    EmuFixture emu;
    QVERIFY(emu.start("QM68"));
    // A reply replaced by a short message is not a report: the host reads nothing.
    QVERIFY(emu.run("answer-raw 0x09 01 0a 01"));
    emu.host.write("01 09");
    HidReport reply;
    QVERIFY(!emu.host.read(&reply, 100));
    // A replaced reply without marker, an unknown reply byte and out-of-range status fields.
    QVERIFY(emu.run("answer 0x09 01 0a 00 00 00 00 01 02"));
    QVERIFY(emu.host.exchange("01 09", &reply));
    QCOMPARE(reply, hex("01 0a 00 00 00 00 01 02"));
    // Injected reports arrive in the order the lines run; decimal arguments appear as hex bytes,
    // e.g. battery 250 as fa, hostkey 30 as 1e and travel 17 as 11.
    QVERIFY(emu.run("send 01 7f 01"));
    QVERIFY(emu.run("status battery=250 charging=9 link=1"));
    QVERIFY(emu.run("sixkey 02 04 05"));
    QVERIFY(emu.run("fullkey 00 00 10 20"));
    QVERIFY(emu.run("hostkey 30"));
    QVERIFY(emu.run("travel 2 3 17"));
    const QList<HidReport> got = emu.host.readAll();
    QStringList want = {"01 7f 01",
                        "01 01 00 00 00 09 00 00 00 09 fa 00 01",
                        "01 04 00 00 00 08 02 00 04 05",
                        "01 05 00 00 00 0d 00 00 10 20",
                        "01 20 00 00 00 05 00 00 00 1e 01",
                        "01 21 00 00 00 18 01 02 03 11"};
    // compare returns an empty string on a match and otherwise a text naming the first difference.
    const QString diff = EmuExpect::compare(got, want);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // The host's echoes are kept.
    emu.host.write("01 03 00 00 00 09 02 00 04");
    emu.host.readAll(20);
    // The echo keeps the eight bytes from byte 6 onward, zero-padded past the three sent.
    QCOMPARE(emu.device->keyboard()->state().lastSixKeyEcho, QByteArray::fromHex("0200040000000000"));
}

void TestKbEmu::lightFramesAreKept()
{
    EmuFixture emu;
    QVERIFY(emu.start("QR108"));
    emu.host.write("01 16 00 00 00 01 01");
    // Bytes 2 and 4 key the frame, (1, 2), and byte 5 gives its length, six bytes.
    emu.host.write("01 0e 01 00 02 06 0a 0b 0c 0d 0e 0f");
    // A length byte beyond the report is cut at the report's end.
    emu.host.write("01 0e 00 00 07 ff 01");
    emu.host.write("01 28 98 39 06 02 07");
    QVERIFY(emu.host.readAll(50).isEmpty());  // light frames are never answered
    const EmuKeyboardState &state = emu.device->keyboard()->state();
    QVERIFY(state.lightSync);
    QCOMPARE(state.lightFrame.value(qMakePair(1, 2)), QByteArray::fromHex("0a0b0c0d0e0f"));
    QCOMPARE(state.lightFrame.value(qMakePair(0, 7)).size(), HidReport::PayloadSize);
    QCOMPARE(state.lastCompactLight.mid(0, 7), QByteArray::fromHex("01289839060207"));
    // Writing 00 instead of 01 clears the sync flag; the 20 ms read lets the device handle it
    // first.
    emu.host.write("01 16 00 00 00 01 00");
    emu.host.readAll(20);
    QVERIFY(!emu.device->keyboard()->state().lightSync);
}

void TestKbEmu::vanishAndReturnAreRemovalAndArrival()
{
    EmuFixture emu;
    QVERIFY(emu.start("QR108", "T1"));
    EmuDirWatcher watcher;
    watcher.setDirectory(emu.dir.path());
    QSignalSpy removed(&watcher, &EmuDirWatcher::sigDeviceRemoved);
    QSignalSpy arrived(&watcher, &EmuDirWatcher::sigDeviceArrived);

    // Unplugged in the middle of a download: after the third key packet.
    QVERIFY(emu.run("after 0x17 3 vanish 300"));
    for (int p = 0; p < 3; ++p)
        QCOMPARE(emu.host.write(keyPacket(0, p)), 64);
    // Removal is seen within 200 ms, under its socket path from before, and the sidecar goes with
    // it.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 200);
    const QString before = emu.device->socketPath();
    QCOMPARE(removed.first().first().toString(), before);
    QVERIFY(!QFile::exists(emu.device->sidecarPath()));
    // Writes fail with -1 once the socket is gone.
    QTRY_COMPARE(emu.host.write(keyPacket(0, 3)), -1);

    QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, 600);
    QCOMPARE(arrived.first().first().toString(), emu.device->socketPath());
    // A new plug has a new path, in the same port.
    QVERIFY(emu.device->socketPath() != before);
    // The new plug has a new path that maps to the same port.
    QCOMPARE(DevicePort::of(emu.device->socketPath()), DevicePort::of(before));
    QVERIFY(emu.host.open(emu.device->socketPath()));
    HidReport reply;
    QVERIFY(emu.host.exchange("00 14", &reply));
    QCOMPARE(reply.mid(6, 32), emu.device->keyboard()->state().serial);
    // What was written before the unplug is still in memory; the fourth packet never arrived.
    QCOMPARE(emu.device->keyboard()->state().memory.keys.value(0).size(), 3 * 56);
    // The device logged the three key packets and the serial query, in that order.
    KBEMU_COMPARE_REPORTS(*emu.device, keyPacket(0, 0), keyPacket(0, 1), keyPacket(0, 2), "00 14");
}

// Scripted "at" lines beyond 2 s once ran on a coarse timer, up to 5 % early or
// late, so lines a few milliseconds apart could swap.
void TestKbEmu::timedLinesRunInOrderAndNeverEarly()
{
    QTemporaryDir dir;
    EmuDevice device(dir.path(), EmuModels::find("QB84"), "at", false);
    struct Fired
    {
        QString name;
        qint64 ms;
    };
    QList<Fired> fired;
    const QList<QPair<QString, qint64>> lines
        = {{"d", 2300}, {"b1", 2100}, {"c", 2110}, {"b2", 2100}, {"a", 0}, {"e", 2301}};
    for (const auto &line : lines) {
        const QString name = line.first;
        // Each callback records its name and the device's elapsed time when it ran.
        device.at(line.second, [&fired, &device, name] { fired.append({name, device.elapsedMs()}); });
    }
    QTRY_COMPARE_WITH_TIMEOUT(fired.size(), lines.size(), 5000);
    QStringList order;
    for (const Fired &f : qAsConst(fired))
        order << f.name;
    QCOMPARE(order, QStringList({"a", "b1", "b2", "c", "d", "e"}));
    for (const Fired &f : qAsConst(fired)) {
        // The due time is looked up by name, and every line must run at or after it.
        const qint64 due
            = std::find_if(lines.cbegin(), lines.cend(), [&](const auto &l) { return l.first == f.name; })->second;
        QVERIFY2(f.ms >= due, qPrintable(QString("%1 ran at %2 ms, due at %3 ms").arg(f.name).arg(f.ms).arg(due)));
    }
}

// A repeated line runs exactly rate × duration times, the nth never before n / rate
// seconds (a late tick catches up instead), and the repetition ends.
void TestKbEmu::repeatHoldsItsRateAndEnds()
{
    QTemporaryDir dir;
    EmuDevice device(dir.path(), EmuModels::find("QR108"));
    QList<qint64> sentAt;
    QElapsedTimer clock;
    // Each report sent must start with 01 09 02, and its send time is recorded.
    connect(device.keyboard(), &EmuKeyboard::sigSend, this, [&](const QByteArray &report) {
        QCOMPARE(report.left(3), QByteArray::fromHex("010902"));
        sentAt.append(clock.elapsed());
    });
    clock.start();
    // Rate 500 per second for 400 ms: 500 × 0.4 = 200 sends, one every 2 ms.
    QVERIFY(EmuScript(&device).run("repeat 500 400 send 01 09 02"));
    // Repetition timers are children named "repeat"; none left means the repetition ended.
    QTRY_VERIFY_WITH_TIMEOUT(device.findChildren<QTimer *>("repeat").isEmpty(), 20000);
    QCOMPARE(sentAt.size(), 200);
    // Report n must come no earlier than n × 2 ms, e.g. the 100th at 200 ms or later.
    for (int n = 1; n <= sentAt.size(); ++n)
        QVERIFY2(sentAt[n - 1] >= n * 2, qPrintable(QString("report %1 at %2 ms").arg(n).arg(sentAt[n - 1])));
}

void TestKbEmu::sidecarFactsReachTheLibrary()
{
    QTemporaryDir dir;
    qputenv("TAVRIX_EMU_DIR", dir.path().toLocal8Bit());
    // The script sets the firmware facts before start, which writes them into the sidecar that the
    // library reads.
    EmuDevice device(dir.path(), EmuModels::find("QB84"), "fw", true);
    EmuScript script(&device);
    QVERIFY(script.run("firmware version V2.01"));
    QVERIFY(script.run("firmware id 3 rev-b"));
    QVERIFY(device.start());

    HidDeviceInfoStu info;
    FirmwareInfoStu firmware;
    QVERIFY(CTavrixHid_GetHidAndFirmwareInfoStu(device.socketPath().toLatin1().constData(), &info, &firmware));
    QCOMPARE(QByteArray(firmware.text[FirmwareInfoStu::CurrentVersion]), QByteArray("V2.01"));
    QCOMPARE(QByteArray(firmware.text[FirmwareInfoStu::SecondVersion]), QByteArray("2024-01-15 10:00:00"));
    QCOMPARE(QByteArray(firmware.text[FirmwareInfoStu::IdentityPart0]), QByteArray("Quorin-QB84"));
    QCOMPARE(QByteArray(firmware.text[FirmwareInfoStu::IdentityPart3]), QByteArray("rev-b"));
    QCOMPARE(QByteArray(firmware.text[FirmwareInfoStu::IdentityPart4]), QByteArray("Dongle"));
    qunsetenv("TAVRIX_EMU_DIR");
}

void TestKbEmu::scriptRejectsBadLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown verb") << "explode";
    QTest::newRow("bad number") << "drop 0x19 many";
    QTest::newRow("byte out of range") << "status battery=300";
    QTest::newRow("unknown status field") << "status colour=1";
    QTest::newRow("not hex") << "send 01 zz";
    // 65 bytes exceed the 64-byte report.
    QTest::newRow("report too long") << "send " + QString("00 ").repeated(65);
    QTest::newRow("bad action after") << "after 0x17 1 explode";
    QTest::newRow("bitmap too short") << "bitmap 01 02";
    // A repeat with no line to run, and a rate of 0, are both refused.
    QTest::newRow("repeat without a line") << "repeat 1000 200";
    QTest::newRow("repeat at no rate") << "repeat 0 200 send 01 09";
}

void TestKbEmu::scriptRejectsBadLines()
{
    QFETCH(QString, line);
    QTemporaryDir dir;
    EmuDevice device(dir.path(), EmuModels::find("QR108"));
    QString error;
    QVERIFY(!EmuScript(&device).run(line, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!EmuScript(&device).runText("serial x\n\n" + line, &error));
    QVERIFY2(error.startsWith("line 3:"), qPrintable(error));
}

void TestKbEmu::compareShowsFirstDifference_data()
{
    QTest::addColumn<QStringList>("actual");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal") << QStringList {"00 14", "01 09"} << QStringList {"00 14", "01 09"} << QString();
    // Reports are padded to 64 bytes: 7 given bytes leave 57 zeros and 8 leave 56, and the first
    // difference is at byte 6.
    QTest::newRow("byte differs") << QStringList {"00 14", "01 13 00 00 00 01 01"}
                                  << QStringList {"00 14", "01 13 00 00 00 01 00 07"}
                                  << "report 1 differs at byte 6 (got 01, expected 00):\n"
                                     "  got:      01 13 00 00 00 01 01 (57 zero bytes)\n"
                                     "  expected: 01 13 00 00 00 01 00 07 (56 zero bytes)";
    // Counts differ, so the message names the first missing or extra report, numbered from 0.
    QTest::newRow("missing") << QStringList {"00 14"} << QStringList {"00 14", "01 09"}
                             << "received 1 reports, expected 2; first missing (report 1):\n"
                                "  expected: 01 09 (62 zero bytes)";
    QTest::newRow("extra") << QStringList {"00 14", "01 01"} << QStringList {"00 14"}
                           << "received 2 reports, expected 1; first extra (report 1):\n"
                              "  got:      01 01 (62 zero bytes)";
}

void TestKbEmu::compareShowsFirstDifference()
{
    QFETCH(QStringList, actual);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    QList<HidReport> reports;
    for (const QString &a : actual)
        reports.append(hex(a));
    QCOMPARE(EmuExpect::compare(reports, expected), message);
}

TAVRIX_TEST_MAIN(TestKbEmu)
#include "tst_kbemu.moc"

// Two device objects and a command serving one folder, the same model in the same port,
// replugged: every socket gets a name no plug had before, and all stand for the port.
void TestKbEmu::noTwoPlugsShareAName()
{
    QTemporaryDir dir;
    const EmuModelInfo model = EmuModels::find("QR108");
    EmuDevice first(dir.path(), model, "p");
    EmuDevice second(dir.path(), model, "p");
    EmuDevice untagged(dir.path(), model);
    QSet<QString> names;
    // Starts a device, records its socket path in the set, and reports whether that socket exists.
    const auto plug = [&](EmuDevice &device) {
        if (!device.start())
            return false;
        names.insert(device.socketPath());
        return QFile::exists(device.socketPath());
    };
    QVERIFY(plug(first));
    QVERIFY(plug(second));
    QVERIFY(plug(untagged));
    // The untagged device is the third plug in this folder, so the plug counter is shared by every
    // device here.
    QVERIFY(QFileInfo(untagged.socketPath()).fileName().endsWith("&plug3.sock"));
    QProcess command;
    command.start(kbemuPath(), {"--dir", dir.path(), "--model", "QR108", "--tag", "p"});
    QVERIFY(command.waitForStarted(kChildProcessWaitMs));
    // Three in-process sockets plus the command's make four; adding them all adds only the
    // command's to names.
    QVERIFY(QTest::qWaitFor([&] { return QDir(dir.path()).entryList({"*.sock"}, QDir::System).size() == 4; }, 60000));
    for (const QString &file : QDir(dir.path()).entryList({"*.sock"}, QDir::System))
        names.insert(dir.filePath(file));
    // Three rounds of two replugs, one through vanish and one through stop, add six new names.
    for (int round = 0; round < 3; ++round) {
        first.vanish();
        QVERIFY(plug(first));
        untagged.stop();
        QVERIFY(plug(untagged));
    }
    command.terminate();
    QVERIFY(command.waitForFinished(kChildProcessWaitMs));
    // 4 + 6 = 10 distinct names: no plug reused an earlier one.
    QCOMPARE(names.size(), 10);
    // Same model and tag share a port; the untagged device is in another one.
    QCOMPARE(DevicePort::of(first.socketPath()), DevicePort::of(second.socketPath()));
    QVERIFY(DevicePort::of(first.socketPath()) != DevicePort::of(untagged.socketPath()));
    QCOMPARE(first.tag(), QString("p"));
}
