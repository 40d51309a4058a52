#pragma once

#include "sdk/tavrixrecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;
class MainHidInterFace;
struct FirmwareInfoStu;
struct HidDeviceInfoStu;
struct HidInfoStu;

// The keyboards the program knows, apart from any window: one entry per device path
// (its record, its link and I/O thread, its receiver state), the enumeration, opening
// and closing the links, the notice of a device change under way with the receiver
// reports that wait for it, and which device is current. It decides which keyboard
// becomes current at start, on arrival, on a wake and when the current one left, and
// keeps the mark of a keyboard left with a partly written layout; the device page makes
// the switches it asks for and shows what it holds. The user's clicks are the page's.
class DeviceRegistry : public QObject
{
    Q_OBJECT

public:
    // Bounded wait for a new link to know its light lists (milliseconds).
    static constexpr int kLinkReadyWaitMs = 1300;
    // Tests make the wait longer, to tell a wait ended by the keyboard from one that ran out.
    void setLinkReadyWaitMs(int ms) { m_linkReadyWaitMs = ms; }
    // Hot-plug change codes the main window passes.
    static constexpr int kChangeArrival = 11;
    static constexpr int kChangeRemoval = 12;
    // Changes handled per notice before a device list that keeps changing under it is
    // given up on; the next notice carries on.
    static constexpr int kMaxChangesPerNotice = 32;

    // What holds the devices still: while any is set no other device becomes current and
    // a device change or a receiver report waits.
    enum BusyReason
    {
        StartUp = 0x1,    // the first enumeration and its first opening
        Switching = 0x2,  // a device is being made current
        HotPlug = 0x4,    // a device change is handled
        Download = 0x8    // a Download holds its keyboard
    };

    struct Entry
    {
        hidStructInfoAll info {};
        DDeviceKeyboardLink *link = nullptr;
        // The I/O thread's number, counted over the process (0 before its link is made).
        int threadIndex = 0;
        // The plug the path stood for when it was taken in: a device unplugged and
        // plugged again at the same path between two enumerations is a new one.
        QByteArray instance;
        // A receiver's last report: 0 its keyboard is present, 1 absent; -1 none yet.
        int dongleState = -1;
        // The keyboard behind the receiver sleeps (or is out of range).
        bool asleep = false;
        // Its partly written memory was told since it came.
        bool partialLayoutTold = false;
        // Its profile folder, fixed the first time it was asked for with the serial
        // number it was asked for, and kept while the device stays (profileFolderOf).
        mutable QString profileFolder;
        mutable QString profileSerial;
    };

    // One notice of a device change: one listing of the devices, and the changes it
    // shows, taken one after the other.
    struct HotPlugRun
    {
        QMap<QString, hidStructInfoAll> fresh;
        int changeType = 0;
        int preferred = 0;
        int round = 0;
        bool changed = false;
        bool removed = false;
    };
    enum class HotPlugStep
    {
        None,
        Arrival,
        Removal
    };

    explicit DeviceRegistry(QObject *parent = nullptr);
    ~DeviceRegistry() override;

    // The record of a device found by the library, and of a model without one.
    static hidStructInfoAll deviceRecord(const HidDeviceInfoStu &device, const FirmwareInfoStu &firmware,
                                         const HidInfoStu &model);
    static hidStructInfoAll offlineRecord(const HidInfoStu &model);
    // The key of a record: its path as the file system's bytes (UTF-8) read it.
    static QString pathOf(const hidStructInfoAll &info);
    // Every supported device the library lists now, by path; with ordered, also in the
    // library's order, and with offline, a record of each model without a device.
    static QMap<QString, hidStructInfoAll> enumerate(QList<hidStructInfoAll> *ordered = nullptr,
                                                     QList<hidStructInfoAll> *offline = nullptr);

    // The entries, by path.
    bool contains(const QString &path) const { return m_entries.contains(path); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    int count() const { return m_entries.size(); }
    QStringList paths() const { return m_entries.keys(); }
    const QMap<QString, Entry> &entries() const { return m_entries; }
    hidStructInfoAll info(const QString &path) const { return m_entries.value(path).info; }
    // The records in path order, and by path.
    QList<hidStructInfoAll> infos() const;
    QMap<QString, hidStructInfoAll> infoMap() const;
    DDeviceKeyboardLink *link(const QString &path) const { return m_entries.value(path).link; }
    QMap<QString, DDeviceKeyboardLink *> links() const;
    int threadIndex(const QString &path) const { return m_entries.value(path).threadIndex; }
    // The receiver reports taken so far, by path.
    QMap<QString, int> dongleStates() const;
    int dongleState(const QString &path, int none) const;
    bool isAsleep(const QString &path) const { return m_entries.value(path).asleep; }
    bool wasPartialLayoutTold(const QString &path) const { return m_entries.value(path).partialLayoutTold; }
    bool isNewPlugAtSamePath(const QString &path) const;

    // Why a device becomes current without the user's click.
    enum class Choice
    {
        StartUp,  // the first keyboard on a cable when the program starts
        Arrival,  // a keyboard on a cable that came while none was current, or alone
        Wake,     // a keyboard behind a receiver woke: the one that slept while current, or any when none is
        Fallback  // the current device left: the first one still there
    };
    // How the owner makes a device current: place is where the user was on it when it
    // slept (the owner's own number, -1 none), done runs once the switch is over or was
    // not made. Without one the registry makes the device current itself.
    using Switcher = std::function<void(Choice why, const QString &path, int place, std::function<void()> done)>;
    void setSwitcher(Switcher switcher) { m_switcher = std::move(switcher); }

    // The start-up: takes in the devices listed, in the library's order; a receiver counts
    // its keyboard absent until it reports. Only before any link was made.
    void takeListing(const QList<hidStructInfoAll> &ordered);
    // Opens every device's link and, once all of them told what they are (or their waits
    // are over), makes the first keyboard on a cable of the listing current; done runs
    // after that.
    void openAtStartUp(std::function<void()> done);
    // The record of a device the notice under way lists, as it is taken in on arrival.
    hidStructInfoAll arrivalRecord(const QString &path) const;
    // An arrival of the notice under way: takes the device in, opens its link and, once
    // the keyboard told what it is, makes it current when it is on a cable and either the
    // only device listed or no device is current; done runs after that.
    void takeArrival(const QString &path, std::function<void()> done);
    bool opensOnArrival(const QString &path) const;
    // The current device left: makes the first usable one (see fallbackPath) current;
    // false, and done not run, when there is none.
    bool chooseFallback(const QMap<QString, hidStructInfoAll> *present, std::function<void()> done);

    // A receiver reported its keyboard asleep (or out of range), its state taken already:
    // when it was current the user's place on it (the owner's number) is kept for its
    // wake, and what its memory holds is told again then.
    void keyboardAsleep(const QString &path, int place);
    // A receiver reported its keyboard no longer asleep, its state taken already: once it
    // is there (state 0) the registry returns to it when it slept while current and no
    // other was chosen since, or makes it current when none is; then tells a partly
    // written layout in it. done runs once that is over.
    void keyboardAwake(const QString &path, std::function<void()> done);
    // The user chose a device: no keyboard that slept while current is returned to, and
    // a place held for a keyboard whose Download was cut is given up.
    void userChoseDevice()
    {
        m_sleptPlace = SleptPlace();
        releasePlace();
    }

    // The keyboard at path left (unplugged, asleep) during its Download, whose profiles are
    // in profileFolder: it keeps the current keyboard's place. Until it returns (at path, or
    // at a new path with that folder once its serial number is known) or the user chooses,
    // no other keyboard becomes current by itself, on arrival or on a wake, so that a
    // "try again" never writes a keyboard that merely came meanwhile.
    void holdPlaceFor(const QString &path, const QString &profileFolder);
    void releasePlace() { m_heldPlace = HeldPlace(); }
    bool isPlaceHeld() const { return !m_heldPlace.path.isEmpty(); }
    // Whether the keyboard at path is the one the place is held for (false when none is).
    bool holdsPlace(const QString &path) const;

    // The folder that holds a folder per model with one per serial number; a keyboard's
    // profiles, and the mark of a cut Download to it, are in the latter.
    void setProfileRoot(const QString &root) { m_profileRoot = root; }
    // The profile folder of the keyboard at path once its link knows its serial number:
    // <root>/<model>/<serial>. Two keyboards of one model that report one serial are
    // kept apart while both are there: the first one asked for keeps that folder, the
    // other gets <serial>-port<8 hex digits naming its USB port>, the same for that port
    // every time; each keeps its folder until it goes, though its twin went first, and a
    // keyboard of that serial in that port later has that folder, alone or not. A
    // keyboard whose serial has no folder yet, in a port where a keyboard of its model
    // with another new serial was this run and is gone, takes that one's folder: a
    // keyboard that reports a new serial at every connection keeps one folder.
    QString profileFolderOf(const QString &path) const;
    // Whether the keyboard at path was left with a partly written layout by a cut Download.
    bool hasPartialLayout(const QString &path) const;
    // A Download to the keyboard whose profiles are in profileFolder ended: one that
    // completed takes the mark away, one that failed after it sent packets sets it.
    static void recordDownloadEnd(const QString &profileFolder, bool completed, bool wroteKeyboard);

    // Takes a device in (or takes its record anew), without a link yet.
    void addDevice(const hidStructInfoAll &info);
    void setInfo(const QString &path, const hidStructInfoAll &info);
    void setDongleState(const QString &path, int state);
    void setAsleep(const QString &path, bool asleep);
    void setPartialLayoutTold(const QString &path, bool told);
    // Forgets every device; only before any link was made.
    void clearDevices();
    // Forgets a device: its link goes once the current event is done, and with
    // closeThread its I/O thread is told to end first (the caller closes the current
    // device's thread itself).
    void removeDevice(const QString &path, bool closeThread = true);

    // Makes and opens the link of a device taken in. What needs the keyboard to have
    // told its light lists waits for that (a bounded time) without an event loop of its
    // own; settled runs once that wait is over, with the link, or nullptr when the link
    // went away.
    DDeviceKeyboardLink *openLink(const hidStructInfoAll &info,
                                  std::function<void(DDeviceKeyboardLink *)> settled = {});
    // Runs next once no link waits for its keyboard any more (at once when none does).
    // Every caller's next runs, in the order they asked: a wait that another one took
    // the place of would never end, and with it the start-up or notice it belongs to.
    void whenLinksSettled(std::function<void()> next);
    // Tells every link's I/O thread to end and waits for it.
    void closeAllLinks();
    static void closeLinkThread(DDeviceKeyboardLink *link);

    // The current device. Behind a receiver whose keyboard went absent, the I/O thread
    // stays current when the link no longer is.
    DDeviceKeyboardLink *currentLink() const { return m_currentLink; }
    MainHidInterFace *currentHid() const { return m_currentHid; }
    QString currentPath() const;
    void setCurrentDevice(DDeviceKeyboardLink *link);
    void clearCurrentLink();
    void clearCurrentDevice();
    // The device to make current when the current one left: the first in path order whose
    // keyboard is there (on its cable, or behind a receiver that reported it present),
    // among present when given; empty when there is none.
    QString fallbackPath(const QMap<QString, hidStructInfoAll> *present = nullptr) const;

    bool isBusy() const { return m_busy != 0; }
    bool isBusy(BusyReason reason) const { return (m_busy & reason) != 0; }
    void setBusy(BusyReason reason, bool on);

    // What the owner does for the changes of a notice. arrival takes the device at path
    // in (from the notice's listing), removal forgets it; each runs done once it is over,
    // at once or later. settled runs when the notice's changes are made and every link
    // it made knows its keyboard, while the registry is still busy with it.
    struct HotPlugHandlers
    {
        std::function<void(const QString &path, std::function<void()> done)> arrival;
        std::function<void(const QString &path, std::function<void()> done)> removal;
        std::function<void(const HotPlugRun &run)> settled;
    };
    void setHotPlugHandlers(HotPlugHandlers handlers) { m_hotPlugHandlers = std::move(handlers); }
    // Handles a notice of a device change (changeType 11 arrival, 12 removal, 0 a change
    // that waited): the devices are listed once, then the changes that listing shows
    // against the entries are handed to the handlers one after the other, each further one
    // as an event of its own, until the entries match it (at most kMaxChangesPerNotice).
    // The registry is busy meanwhile; call it only while it is not.
    void runHotPlug(int changeType);
    const HotPlugRun &hotPlug() const { return m_hotPlug; }
    // The next change the notice shows against the entries; a removal goes first when
    // the notice was one and no change of it was made yet.
    HotPlugStep nextHotPlugStep(QString *path) const;
    // The same for entries against a listing, with preferred the notice's change code
    // (0 once a change of it was made).
    static HotPlugStep stepBetween(const QMap<QString, Entry> &entries, const QMap<QString, hidStructInfoAll> &listed,
                                   int preferred, QString *path);
    bool hotPlugHasMore() const;

    // Work that came while busy, done once free: a device change, receiver reports.
    void deferHotPlug() { m_hotPlugPending = true; }
    void deferDongleReport(int is24GValid, const QString &path, const QString &name);
    void scheduleDeferredWork();

Q_SIGNALS:
    // A link was made; it is opened right after this.
    void linkMade(DDeviceKeyboardLink *link);
    // A link's wait for its keyboard is over: its serial number is known, or never will be.
    void linkReady(DDeviceKeyboardLink *link);
    // A keyboard whose memory holds a partly written layout came, or came back (once per
    // return, and not when its Download's failure said so already).
    void partialLayoutFound(const QString &path);
    // A device was taken in or forgotten.
    void devicesChanged();
    // Another link became current, or none.
    void currentDeviceChanged(DDeviceKeyboardLink *link);
    void busyChanged(bool busy);
    // Deferred work now due (emitted while not busy).
    void deferredDongleReport(int is24GValid, QString path, QString name);
    void deferredHotPlug();
    // The notice is handled and the registry is no longer busy with it; changed when a
    // device came or went.
    void hotPlugFinished(bool changed);

private:
    // One field of a known device; a path no longer known is left alone.
    template <typename T, typename V> void setField(const QString &path, T Entry::*field, const V &value)
    {
        const auto it = m_entries.find(path);
        if (it != m_entries.end())
            it.value().*field = value;
    }

    void continueHotPlug();
    void endHotPlug();
    void runDeferredWork();
    void switchTo(Choice why, const QString &path, int place, std::function<void()> done);
    // Whether the keyboard at path may become current without a click: no place is held,
    // or it is held for this keyboard.
    bool mayTakePlace(const QString &path) const { return !isPlaceHeld() || holdsPlace(path); }
    void tellPartialLayout(const QString &path);

    QMap<QString, Entry> m_entries;
    int m_linkReadyWaitMs = kLinkReadyWaitMs;
    int m_linkCount = 0;
    QSet<const DDeviceKeyboardLink *> m_settling;
    QList<std::function<void()>> m_afterLinksSettled;

    DDeviceKeyboardLink *m_currentLink = nullptr;
    MainHidInterFace *m_currentHid = nullptr;

    Switcher m_switcher;
    // The start-up's choice: the first keyboard on a cable in the library's order.
    QString m_startUpPath;
    // The keyboard that slept while current, and where the user was on it.
    struct SleptPlace
    {
        QString path;
        int place = -1;
    };
    SleptPlace m_sleptPlace;
    struct HeldPlace
    {
        QString path;
        QString profileFolder;
    };
    HeldPlace m_heldPlace;
    QString m_profileRoot;
    // The folders handed out this run that did not exist then, by model and port.
    mutable QHash<QString, QString> m_newFolderOfPort;

    int m_busy = 0;
    HotPlugRun m_hotPlug;
    HotPlugHandlers m_hotPlugHandlers;

    struct DongleReport
    {
        int is24GValid;
        QString path;
        QString name;
    };
    bool m_hotPlugPending = false;
    QList<DongleReport> m_deferredDongleReports;
    bool m_deferredScheduled = false;
};
