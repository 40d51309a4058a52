/*
 * Tests DevicePort::of, which turns a device path into a port key. Two paths must give the same
 * key exactly when they are the same physical port, so a keyboard that comes back with a new path
 * is still matched. The data rows pair a path from before a replug with one from after it, and
 * portSurvivesReplug compares the keys of each pair. pathsWithoutAPortNameNone lists paths that
 * must give an empty key.
 */
#include "sdk/deviceport.h"
#include "support/testmain.h"

#include <QtTest>

class TestDevicePort : public QObject
{
    Q_OBJECT

private slots:
    void portSurvivesReplug_data();
    void portSurvivesReplug();
    void pathsWithoutAPortNameNone();
};

void TestDevicePort::portSurvivesReplug_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("samePort");

    // The USB interface path shared by most sysfs rows. Each row appends a HID node below it, and
    // that node's sequence number after the last dot and its hidraw minor change with every plug.
    const QString usb = QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0");
    QTest::newRow("sysfs: new sequence and minor, same port")
        << usb + "/0003:1209:000E.0007/hidraw/hidraw3" << usb + "/0003:1209:000E.0009/hidraw/hidraw5" << true;
    QTest::newRow("sysfs: bootloader where the keyboard was")
        << usb + "/0003:1209:0001.0007/hidraw/hidraw3" << usb + "/0003:1209:000E.0008/hidraw/hidraw4" << true;
    // Interfaces 1.0 and 1.2 of device 1-2 are expected to share one key, so the interface number
    // is left out of it.
    QTest::newRow("sysfs: bootloader on another interface of the device")
        << usb + "/0003:1209:0001.0007/hidraw/hidraw3"
        << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.2/0003:1209:000E.0008/hidraw/hidraw4")
        << true;
    // Hub ports show as dotted segments such as 1-2.3. The key must keep them, which is why 1-2.3
    // and 1-2.4 in the next row are different ports.
    QTest::newRow("sysfs: behind a hub")
        << QStringLiteral(
               "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3/1-2.3:1.1/0003:1209:000E.0007/hidraw/hidraw3")
        << QStringLiteral(
               "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3/1-2.3:1.0/0003:1209:0001.000A/hidraw/hidraw6")
        << true;
    QTest::newRow("sysfs: another port of the hub")
        << QStringLiteral(
               "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3/1-2.3:1.0/0003:1209:000E.0007/hidraw/hidraw3")
        << QStringLiteral(
               "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.4/1-2.4:1.0/0003:1209:000E.0009/hidraw/hidraw5")
        << false;
    QTest::newRow("sysfs: another port")
        << usb + "/0003:1209:000E.0007/hidraw/hidraw3"
        << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/0003:1209:000E.0009/hidraw/hidraw5")
        << false;
    // The chip vendor's update mode is listed as the USB device itself.
    QTest::newRow("sysfs: chip update mode where the keyboard was")
        << usb + "/0003:1209:0004.0007/hidraw/hidraw3"
        << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2") << true;
    // The after path stops at the USB device itself, with no interface or hidraw node, yet it must
    // give the same key as the interface path below it.
    QTest::newRow("sysfs: chip update mode behind a hub")
        << QStringLiteral(
               "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3/1-2.3:1.0/0003:1209:0004.0007/hidraw/hidraw3")
        << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.3") << true;
    QTest::newRow("sysfs: chip update mode at another port")
        << usb + "/0003:1209:0004.0007/hidraw/hidraw3"
        << QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3") << false;
    // Emulated socket names carry a tag before "plugN". These rows expect the key to keep the
    // folder and the tag and to drop the plug number and the vid/pid part.
    QTest::newRow("emulated: new plug, same tag") << "/tmp/e/vid_1209&pid_0001&left-plug1.sock"
                                                  << "/tmp/e/vid_1209&pid_000e&left-plug2.sock" << true;
    QTest::newRow("emulated: untagged plugs") << "/tmp/e/vid_1209&pid_0001&plug1.sock"
                                              << "/tmp/e/vid_1209&pid_000e&plug7.sock" << true;
    QTest::newRow("emulated: other tag") << "/tmp/e/vid_1209&pid_0001&left-plug1.sock"
                                         << "/tmp/e/vid_1209&pid_0001&right-plug1.sock" << false;
    QTest::newRow("emulated: other folder") << "/tmp/e/vid_1209&pid_0001&a.sock"
                                            << "/tmp/f/vid_1209&pid_0001&a.sock" << false;
    // "plug" counts as the plug number only at the end of the name. Here "-a" follows it, so the
    // two names stay different ports.
    QTest::newRow("emulated: plug only at the end") << "/tmp/e/vid_1209&pid_0001&plug1-a.sock"
                                                    << "/tmp/e/vid_1209&pid_0001&plug2-a.sock" << false;
}

void TestDevicePort::portSurvivesReplug()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, samePort);
    const QString a = DevicePort::of(before);
    const QString b = DevicePort::of(after);
    // Both keys must be non-empty first, since two empty keys would compare equal and falsely pass
    // a samePort row.
    QVERIFY(!a.isEmpty());
    QVERIFY(!b.isEmpty());
    QCOMPARE(a == b, samePort);
}

void TestDevicePort::pathsWithoutAPortNameNone()
{
    // Without sysfs the path is the node, which says nothing of the port: callers must not match by it.
    QVERIFY(DevicePort::of(QStringLiteral("/dev/hidraw3#vid_1209&pid_000e")).isEmpty());
    QVERIFY(DevicePort::of(QStringLiteral("/sys/class/hidraw/hidraw3")).isEmpty());
    // An interface folder with no HID node below it names no port, unlike the bare USB device path
    // in the chip update mode rows.
    QVERIFY(DevicePort::of(QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0")).isEmpty());
    QVERIFY(DevicePort::of(QStringLiteral("/tmp/e/not-a-device.sock")).isEmpty());
}

TAVRIX_TEST_MAIN(TestDevicePort)
#include "tst_deviceport.moc"
