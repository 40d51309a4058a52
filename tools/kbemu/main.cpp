// kbemu: serves emulated keyboards as sockets in a folder, for the application's
// emulated transport. See README.md beside this file.

#include "emudevice.h"
#include "emufirmware.h"
#include "emuscript.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One device's settings, filled in command-line order by parseArgs; checkDevices later fills
// scriptText. The Given flags tell an option that was left out from one given an empty value.
struct DeviceOptions
{
    QString model;
    QString tag;
    // Lets checkDevices refuse "--tag ''" while still accepting a device with no tag at all.
    bool tagGiven = false;
    QString serial;
    // The 32-byte check and the write of the keyboard's serial number apply only when this is set.
    bool serialGiven = false;
    QString script;
    QString scriptText;  // read while the command line is checked
    QString log;
    qint64 logLimit = 0;  // bytes; 0: no limit
    bool receiver = false;
    bool bootloader = false;
};

// Everything parseArgs collects: the socket folder, and one entry per --model in the order given.
struct Options
{
    QString dir;
    QList<DeviceOptions> devices;
};

// A connected socket pair used as a pipe: the signal handler writes to [1], and a QSocketNotifier
// in main watches [0]. Both stay -1 until socketpair succeeds.
int signalPipe[2] = {-1, -1};

// The write's result is dropped on purpose: if the byte cannot be sent, there is nothing a handler
// could do about it.
void onSignal(int)
{
    const char byte = 1;
    // Nothing else is safe in a signal handler; the event loop does the rest.
    (void)!::write(signalPipe[1], &byte, 1);
}

const char *usage()
{
    return "usage: kbemu --dir DIR --model NAME [--tag T] [--serial S] [--script FILE] [--receiver] [--bootloader]\n"
           "             [--log FILE [--log-limit BYTES]] [--model NAME [...]]...\n"
           "       kbemu --help\n"
           "Each --model starts a device; the options after it apply to that device.\n";
}

const char *help()
{
    return "Serves emulated keyboards as sockets in DIR (the application reads the folder named by\n"
           "TAVRIX_EMU_DIR) until SIGTERM or SIGINT.\n"
           "\n"
           "  --dir DIR        folder of the sockets (made when missing)\n"
           "  --model NAME     start a device of this model (QR108, QM68, QB84); the options below\n"
           "                   apply to the device of the --model before them\n"
           "  --tag T          tells alike devices apart ([A-Za-z0-9_-]+); part of the socket name\n"
           "  --serial S       serial number text (Latin-1, at most 32 characters)\n"
           "  --script FILE    script lines run before the socket appears (see README.md)\n"
           "  --receiver       the device is the model's 2.4 GHz receiver\n"
           "  --bootloader     the keyboard starts in its firmware-update mode (its USB bootloader,\n"
           "                   or the chip-upgrade mode of QB84)\n"
           "                   and comes back as the keyboard once flashed\n"
           "  --log FILE       where the received reports go (default: standard output)\n"
           "  --log-limit BYTES  keeps the log file under BYTES: a full file becomes FILE.1\n"
           "                   (replacing the one before) and a new FILE starts\n"
           "  --help           print this text\n"
           "\n"
           "A keyboard answers the update-mode report by leaving for its update mode; DIR/firmware/\n"
           "gets a test image newer than the emulated firmware (V1.01, chip keyboards V1.1).\n";
}

// Starts at 1 to skip the program name. Flags without a value and options that set the device go
// to the last --model. For example, "--dir d --model QR108 --tag a --model QM68" gives two
// devices, and only the first is tagged. --dir may appear anywhere, and the last one wins.
bool parseArgs(const QStringList &args, Options *out, QString *error)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--bootloader")) {
            if (out->devices.isEmpty())
                return (*error = QStringLiteral("--bootloader before --model")), false;
            out->devices.last().bootloader = true;
            continue;
        }
        if (a == QLatin1String("--receiver")) {
            if (out->devices.isEmpty())
                return (*error = QStringLiteral("--receiver before --model")), false;
            out->devices.last().receiver = true;
            continue;
        }
        static const QStringList withValue
            = {QStringLiteral("--dir"),      QStringLiteral("--model"),  QStringLiteral("--tag"),
               QStringLiteral("--serial"),   QStringLiteral("--script"), QStringLiteral("--log"),
               QStringLiteral("--log-limit")};
        // --help never reaches this point, because main handles it before parsing. Any other
        // unlisted word, including a stray value, is an unknown option.
        if (!withValue.contains(a))
            return (*error = QStringLiteral("unknown option %1").arg(a)), false;
        if (i + 1 >= args.size())
            return (*error = QStringLiteral("%1 needs a value").arg(a)), false;
        // The pre-increment uses up the value, so the next pass does not read it as an option. A
        // value such as "--tag" is taken as plain text.
        const QString value = args[++i];
        if (a == QLatin1String("--dir")) {
            out->dir = value;
            continue;
        }
        if (a == QLatin1String("--model")) {
            out->devices.append(DeviceOptions {});
            out->devices.last().model = value;
            continue;
        }
        // --tag, --serial, --script, --log and --log-limit describe a device, so a --model must
        // come first.
        if (out->devices.isEmpty())
            return (*error = QStringLiteral("%1 before --model").arg(a)), false;
        DeviceOptions &d = out->devices.last();
        if (a == QLatin1String("--tag"))
            d.tag = value, d.tagGiven = true;
        else if (a == QLatin1String("--serial"))
            d.serial = value, d.serialGiven = true;
        else if (a == QLatin1String("--script"))
            d.script = value;
        else if (a == QLatin1String("--log"))
            d.log = value;
        else if (a == QLatin1String("--log-limit")) {
            bool ok = false;
            // toLongLong fails on text such as "1k", and "0" or negative numbers are refused, so a
            // limit is always at least 1 byte.
            d.logLimit = value.toLongLong(&ok);
            if (!ok || d.logLimit < 1)
                return (*error = QStringLiteral("--log-limit needs a number of bytes above 0")), false;
        }
    }
    if (out->dir.isEmpty() || out->devices.isEmpty())
        return (*error = QStringLiteral("--dir and --model are required")), false;
    // Checked only after every argument is read, because --log may come after --log-limit for the
    // same device.
    for (const DeviceOptions &d : qAsConst(out->devices))
        if (d.logLimit > 0 && d.log.isEmpty())
            return (*error = QStringLiteral("--log-limit without --log")), false;
    return true;
}

// Everything that can refuse a device is checked before the first one writes
// anything (firmware images, a truncated log, a socket), so a refused command
// leaves the folder as it was. A script is read and its lines checked here too.
bool checkDevices(Options *options, QString *error)
{
    for (DeviceOptions &d : options->devices) {
        const EmuModelInfo model = EmuModels::find(d.model);
        if (!model.isValid())
            return (*error = QStringLiteral("unknown model %1").arg(d.model)), false;
        if (d.receiver && !model.hasReceiver())
            return (*error = QStringLiteral("%1 has no receiver").arg(model.name)), false;
        // No --tag is an untagged device; an empty one is a mistake, not a wish for that.
        if (d.tagGiven && d.tag.isEmpty())
            return (*error = QStringLiteral("--tag is empty: give it A-Z, a-z, 0-9, _ or - or leave it out")), false;
        if (!EmuDevice::isValidTag(d.tag))
            return (*error = QStringLiteral("--tag %1 holds characters other than A-Z, a-z, 0-9, _ and -").arg(d.tag)),
                   false;
        // The keyboard holds Latin-1 bytes: another character would reach it as "?".
        const auto outsideLatin1 = [](QChar c) { return c.unicode() > 0xff; };
        if (std::any_of(d.serial.begin(), d.serial.end(), outsideLatin1))
            return (*error = QStringLiteral("--serial %1 holds characters outside Latin-1").arg(d.serial)), false;
        // The keyboard holds at most 32 bytes: a longer text is refused, never cut.
        const int serialBytes = d.serial.toLatin1().size();
        if (d.serialGiven && serialBytes > 32)
            return (*error = QStringLiteral("--serial %1 is %2 bytes, over 32").arg(d.serial).arg(serialBytes)), false;
        if (!d.script.isEmpty()) {
            QFile file(d.script);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                return (*error = QStringLiteral("--script %1: %2").arg(d.script, file.errorString())), false;
            // The text is kept so main runs exactly the lines that were checked, without reading
            // the file a second time.
            d.scriptText = QString::fromUtf8(file.readAll());
            QString why;
            if (!EmuScript::checkText(d.scriptText, &why))
                return (*error = QStringLiteral("--script %1: %2").arg(d.script, why)), false;
        }
        if (!d.log.isEmpty()) {
            const QFileInfo log(d.log);
            // absolutePath resolves a relative log path against the current folder and gives the
            // folder that will hold the file.
            const QFileInfo folder(log.absolutePath());
            if (!folder.isDir())
                return (*error
                        = QStringLiteral("--log %1: the folder %2 does not exist").arg(d.log, folder.filePath())),
                       false;
            // An existing path must be a regular, writable file. A path that does not exist yet
            // needs a writable folder to be created in.
            if (log.exists() ? !log.isFile() || !log.isWritable() : !folder.isWritable())
                return (*error = QStringLiteral("--log %1: cannot be written").arg(d.log)), false;
        }
    }
    return true;
}

// A log file kept under a size: the full file becomes FILE.1 and a new one starts,
// so a long run with live lighting takes at most twice the limit on disk.
class LogFile
{
public:
    // A limit of 0 means no limit: write then never turns the file over.
    LogFile(const QString &path, qint64 limit) : m_file(path), m_limit(limit) { }

    bool open(QString *error)
    {
        // Truncate makes each run start with an empty log instead of adding to the last one.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return true;
        *error = m_file.errorString();
        return false;
    }

    void write(const QByteArray &line)
    {
        // The file turns over before a line that would cross the limit. With a limit of 100, a
        // 90-byte file and a 20-byte line, the file becomes FILE.1 and the line opens a new
        // 20-byte file. The size() > 0 test lets a line longer than the limit still go into an
        // empty file, instead of turning over on every write.
        if (m_limit > 0 && m_file.size() > 0 && m_file.size() + line.size() > m_limit)
            turnOver();
        // After a failed reopen in turnOver, every later line is dropped quietly.
        if (!m_file.isOpen())
            return;
        m_file.write(line);
        m_file.flush();
    }

private:
    void turnOver()
    {
        const QString path = m_file.fileName();
        m_file.close();
        // The old FILE.1 is removed first, because QFile::rename does not replace an existing
        // target.
        QFile::remove(path + QStringLiteral(".1"));
        if (!QFile::rename(path, path + QStringLiteral(".1")))
            QFile::remove(path);
        // Not reopened when the folder went away: the log stops, the keyboard goes on.
        (void)m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }

    QFile m_file;
    qint64 m_limit;
};

}  // namespace

// Order: help, then parsing and checks (exit 2, nothing written yet), then signal handling. For
// each device in turn come the log, the line sink, the serial number, the script, the firmware
// images and the start. Then the event loop runs.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);

    // Checked across all arguments before parsing, so "--model QR108 --help" prints the help text
    // too.
    if (app.arguments().contains(QStringLiteral("--help")) || app.arguments().contains(QStringLiteral("-h"))) {
        QTextStream(stdout) << usage() << "\n" << help();
        return 0;
    }

    Options options;
    QString error;
    // Exit code 2 marks a bad command line or script; 1 marks a failure while setting up.
    if (!parseArgs(app.arguments(), &options, &error) || !checkDevices(&options, &error)) {
        err << "kbemu: " << error << "\n" << usage();
        return 2;
    }

    // SOCK_CLOEXEC keeps both ends out of any process this one executes.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        err << "kbemu: cannot set up signal handling\n";
        return 1;
    }
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    // The byte is never read: the first signal quits the loop, and that is all it needs to do.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // The handler is installed only after the notifier is connected, so any signal it catches
    // always reaches the loop.
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    std::vector<std::unique_ptr<EmuDevice>> devices;
    std::vector<std::unique_ptr<EmuFirmwareCycle>> cycles;
    std::vector<std::unique_ptr<LogFile>> logs;
    QFile stdoutFile;
    // One stdout file shared by every device without a --log; each line is flushed at once.
    stdoutFile.open(stdout, QIODevice::WriteOnly);
    // Prefixes are needed only when lines from two or more devices mix. With three devices and one
    // --log, the other two share stdout and both get prefixes.
    const bool severalOnStdout = std::count_if(options.devices.begin(), options.devices.end(),
                                               [](const DeviceOptions &d) { return d.log.isEmpty(); })
        > 1;

    for (const DeviceOptions &o : options.devices) {
        const EmuModelInfo model = EmuModels::find(o.model);
        auto device = std::make_unique<EmuDevice>(options.dir, model, o.tag, o.receiver);
        LogFile *file = nullptr;
        if (!o.log.isEmpty()) {
            logs.push_back(std::make_unique<LogFile>(o.log, o.logLimit));
            if (!logs.back()->open(&error)) {
                err << "kbemu: " << o.log << ": " << error << "\n";
                return 1;
            }
            file = logs.back().get();
        }
        // The prefix is the device's socket file name and a space, so mixed lines can be told
        // apart.
        const QString prefix = (severalOnStdout && o.log.isEmpty())
            ? EmuDevice::socketFileName(model.vid, device->keyboard()->pid(), o.tag) + QLatin1Char(' ')
            : QString();
        // stdoutFile is captured by reference; it lives until main returns, after the devices are
        // cleared.
        device->setLineSink([file, &stdoutFile, prefix](const QString &line) {
            const QByteArray bytes = (prefix + line + QLatin1Char('\n')).toLatin1();
            if (file) {
                file->write(bytes);
            } else {
                stdoutFile.write(bytes);
                stdoutFile.flush();
            }
        });
        device->setKeepReceived(false);
        if (o.serialGiven)
            device->keyboard()->state().serial = o.serial.toLatin1();
        EmuScript script(device.get());
        if (!o.script.isEmpty() && !script.runText(o.scriptText, &error)) {
            err << "kbemu: " << o.script << ": " << error << "\n";
            return 2;
        }
        // Each device writes its images into DIR/firmware/ before it starts, so an update can find
        // them as soon as the socket exists.
        if (!EmuFirmwareImages::write(options.dir, *device, &error)) {
            err << "kbemu: " << EmuFirmwareImages::folder(options.dir) << ": " << error << "\n";
            return 1;
        }
        // The keyboard leaves for its bootloader when asked to, and comes back flashed.
        auto cycle = std::make_unique<EmuFirmwareCycle>(device.get());
        // In bootloader mode the firmware cycle starts the device itself, in its update mode.
        const bool started = o.bootloader ? cycle->startInBootloader(&error) : device->start(&error);
        if (!started) {
            err << "kbemu: " << device->socketPath() << ": " << error << "\n";
            return 1;
        }
        // Kept only after a successful start; the vectors hold devices and cycles alive for the
        // event loop.
        cycles.push_back(std::move(cycle));
        devices.push_back(std::move(device));
    }

    // Returns once the signal notifier has called quit.
    const int rc = app.exec();
    // Sockets go away before the process does, so the host sees a removal.
    cycles.clear();
    devices.clear();
    return rc;
}
