#include "platform/xdgautostart.h"
#include "sdk/emulateddevicedir.h"
#include "sdk/regularfile.h"
#include "sdk/tavrixxml.h"
#include "support/storefixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind
{
    Regular,
    Missing,
    Folder,
    Fifo,
    LinkToFifo,
    Device,
};

// Puts a thing of the kind at path; a FIFO has no writer, so a blocking open or
// read of it would wait for ever.
void place(Kind kind, const QString &path, const QByteArray &content)
{
    const QByteArray local = QFile::encodeName(path);
    switch (kind) {
    case Kind::Regular: StoreFixture::write(local, content); break;
    case Kind::Missing: break;
    case Kind::Folder: QVERIFY(QDir().mkpath(path)); break;
    case Kind::Fifo: QCOMPARE(::mkfifo(local.constData(), 0600), 0); break;
    case Kind::LinkToFifo: {
        const QByteArray fifo = local + ".real";
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(::symlink(fifo.constData(), local.constData()), 0);
        break;
    }
    case Kind::Device: QCOMPARE(::symlink("/dev/zero", local.constData()), 0); break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

// Every file a user can name or put in place is opened only when it is a regular file,
// and the open never waits.
class TestRegularFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openTellsWhyNot_data();
    void openTellsWhyNot();
    void readersRefuseWhatIsNoFile_data();
    void readersRefuseWhatIsNoFile();
};

void TestRegularFiles::openTellsWhyNot_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("regular file") << Kind::Regular << 0 << QString();
    QTest::newRow("missing") << Kind::Missing << int(ENOENT) << QString();
    QTest::newRow("folder") << Kind::Folder << int(EISDIR) << QString("it is a folder");
    QTest::newRow("FIFO") << Kind::Fifo << int(EINVAL) << QString("it is no regular file");
    QTest::newRow("link to a FIFO") << Kind::LinkToFifo << int(EINVAL) << QString("it is no regular file");
    QTest::newRow("device") << Kind::Device << int(EINVAL) << QString("it is no regular file");
}

void TestRegularFiles::openTellsWhyNot()
{
    QFETCH(Kind, kind);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("Macro.xml");
    place(kind, path, "<x/>");

    QFile file;
    QCOMPARE(RegularFile::open(&file, path, QIODevice::ReadOnly | QIODevice::Text), error);
    QCOMPARE(file.isOpen(), error == 0);
    if (error == 0) {
        QCOMPARE(file.readAll(), QByteArray("<x/>"));
        QCOMPARE(file.size(), qint64(4));
    }
    if (!reason.isEmpty())
        QCOMPARE(RegularFile::reasonText(error), reason);

    errno = 0;
    const int fd = RegularFile::openDescriptor(QFile::encodeName(path));
    QCOMPARE(fd >= 0 ? 0 : errno, error);
    if (fd >= 0) {
        QCOMPARE(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);  // reads wait for data as usual
        QVERIFY(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
        ::close(fd);
    }
}

void TestRegularFiles::readersRefuseWhatIsNoFile_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("FIFO") << Kind::Fifo;
    QTest::newRow("link to a FIFO") << Kind::LinkToFifo;
    QTest::newRow("device") << Kind::Device;
    QTest::newRow("folder") << Kind::Folder;
}

// The readers of files in the user's folders: a custom light preset, an autostart
// entry, an emulated keyboard's facts file. Each returns (at once) as for a missing file.
void TestRegularFiles::readersRefuseWhatIsNoFile()
{
    QFETCH(Kind, kind);
    StoreFixture store;
    const QByteArray preset = store.path("preset.xml");
    place(kind, QFile::decodeName(preset), QByteArray());
    QList<CustomLightDataInfo> items;
    QVERIFY(!CTavrixXML_XmlCustomLightInfoSelectAll(preset, "0", items));
    QVERIFY(items.isEmpty());

    const QString entry = XdgAutoStart::entryPath("quorin-test");
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    place(kind, entry, QByteArray());
    QVERIFY(!XdgAutoStart::startsProgram("quorin-test", "/usr/bin/quorin-test"));
    QFile::remove(entry);
    QDir().rmdir(entry);

    const QString socket = QFile::decodeName(store.path("vid_1209&pid_0001.sock"));
    place(kind, socket + ".json", QByteArray());
    QVERIFY(EmulatedDeviceDir::sidecar(socket).isEmpty());
}

TAVRIX_TEST_MAIN(TestRegularFiles)
#include "tst_regularfiles.moc"
