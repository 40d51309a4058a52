#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A keyboard in its USB bootloader (1209:000E) on the emulated transport: a
// listening SOCK_SEQPACKET socket that takes an image over the bootloader
// protocol (sdk/bootloaderprotocol.h) and keeps what it received. Runs in the
// thread that creates it.
class EmuBootloader : public QObject
{
    Q_OBJECT

public:
    explicit EmuBootloader(const QString &dir, const QString &tag = QString(), QObject *parent = nullptr);

    // Plays the chip-upgrade mode of a keyboard with a Bluetooth chip instead
    // (1209:000F): the vendor's library finds it and flashes it its own way; the
    // test stand-in of that library ends a flashing with the report
    // 01 50 .. [6..9] the new version, which counts as a flashed session.
    void setChipUpgradeMode(bool on) { m_chipMode = on; }
    bool isChipUpgradeMode() const { return m_chipMode; }
    QByteArray chipVersion() const { return m_chipVersion; }
    ~EmuBootloader() override;

    // Each start makes the socket under a new plug number (emuplug.h); the tag
    // is the port's.
    bool start(QString *error = nullptr);
    void stop();
    // The socket of the current plug (of the last one when stopped).
    QString socketPath() const;

    // Misbehaviour: the next `count` sessions are refused at their finish.
    void failNextSessions(int count) { m_failSessions = count; }
    // Misbehaviour: the next `count` sessions are refused at their start, before any
    // data: a failed flashing that leaves the keyboard in its bootloader at the cost
    // of one report instead of a whole image.
    void failNextSessionsAtStart(int count) { m_failStarts = count; }
    // Misbehaviour: the socket appears at start but takes connections only this
    // much later, like a hidraw node that udev has not yet opened to the user.
    void setListenDelay(int ms) { m_listenDelayMs = ms; }
    // Misbehaviour: answer nothing at all.
    void setSilent(bool silent) { m_silent = silent; }
    // The model whose firmware it takes, told when the host asks; an older
    // bootloader (setAnswersModel(false)) leaves that question unanswered.
    void setModel(const QString &model) { m_model = model; }
    QString model() const { return m_model; }
    void setAnswersModel(bool answers) { m_answersModel = answers; }
    // Misbehaviour: the model question is answered this much later (a bootloader still
    // busy just after it came).
    void setModelAnswerDelay(int ms) { m_modelAnswerDelayMs = ms; }
    // The socket's tag for the next start: a replug gives the bootloader a new path.
    void setTag(const QString &tag);
    // The next start takes the other's last socket path, port and plug number
    // both: a device node name can come back for another device (a hidraw path
    // without sysfs does), and a test must be able to show that this decides nothing.
    void takePathOf(const EmuBootloader &other);
    int modelQueries() const { return m_modelQueries; }

    // What the last completed session wrote, and how it went.
    QByteArray flashedImage() const { return m_flashed; }
    int flashedIsDongle() const { return m_flashedIsDongle; }
    int sessionsStarted() const { return m_sessionsStarted; }
    int sessionsFlashed() const { return m_sessionsFlashed; }
    int connectionCount() const { return m_connections.size(); }

Q_SIGNALS:
    void sigFlashed();

private:
    void onNewConnection();
    void onReadable(int fd);
    void closeConnection(int fd);
    void answer(int fd, const unsigned char *request, unsigned char status);
    void handle(int fd, const unsigned char *report);

    bool takePlugNumber() const;

    QString m_dir;
    QString m_tag;
    mutable quint32 m_plug = 0;
    bool m_plugUsed = false;
    int m_listenFd = -1;
    QSocketNotifier *m_listenNotifier = nullptr;
    QHash<int, QSocketNotifier *> m_connections;

    // The session in progress.
    QByteArray m_image;
    int m_expectedSize = -1;
    int m_isDongle = 0;
    int m_nextPacket = 0;

    QByteArray m_flashed;
    int m_flashedIsDongle = -1;
    int m_sessionsStarted = 0;
    int m_sessionsFlashed = 0;
    int m_failSessions = 0;
    int m_failStarts = 0;
    int m_listenDelayMs = 0;
    bool m_chipMode = false;
    QByteArray m_chipVersion;
    bool m_silent = false;
    QString m_model;
    bool m_answersModel = true;
    int m_modelAnswerDelayMs = 0;
    int m_modelQueries = 0;
};
