/*
 * Starts an emulated keyboard, opens an I/O thread object on its socket, and prepares the
 * profile's store files and the model's layout codes, so target() can describe a whole download.
 * forward() passes each input report to the optional observer, then turns acknowledgement and
 * status replies into the download's calls.
 */
#include "downloadrig.h"

#include "emumodel.h"
#include "keyboardview/keylayoutfile.h"
#include "sdk/devicecatalogue.h"

#include <QFileInfo>
#include <QSignalSpy>

DownloadRig::DownloadRig(const QString &model)
{
    qputenv("TAVRIX_EMU_DIR", emuDir.path().toLocal8Bit());
    device = std::make_unique<EmuDevice>(emuDir.path(), EmuModels::find(model));
    device->start();
    hid = new MainHidInterFace(1, model);
    // The download is the connection's context, so the connection ends with it. The length and
    // thread index are dropped.
    QObject::connect(hid, &MainHidInterFace::sigHidDataArrived, &download,
                     [this](const QByteArray &data, int, int) { forward(HidReport::fromByteArray(data)); });
    hid->openHid(device->socketPath());
    hid->start();
    path = device->socketPath();

    defaultLayer = store.newLayerFile("appProfile_Default.xml");
    fnLayer = store.newLayerFile("appProfile_FN.xml");
    seniorPath = store.path("SeniorKeyConfig.xml");
    CTavrixXML_SeniorKey_CreateXMLFile(seniorPath);
    KeyLayout layout;
    // Codes keep the layout's order, zeros included, so an index into codes is a layout key index;
    // keyAt() skips the zeros.
    KeyLayoutFile::load(model, &layout);
    for (const KeyLayoutKey &key : layout.keys) {
        codes.append(key.code);
        captions.insert(key.code, key.caption);
    }
    magnetic = EmuModels::find(model).isMagnetic();
    abilities = KeyboardAbilities::ofModel(DeviceCatalogue::instance().findModel(model));
}

DownloadRig::~DownloadRig()
{
    delete hid;
}

OnboardDownloadTarget DownloadRig::target() const
{
    OnboardDownloadTarget t;
    t.hid = hid;
    t.devicePath = path;
    t.profileFolder = QFileInfo(QFile::decodeName(defaultLayer)).absolutePath();
    t.seniorKeyPath = seniorPath;
    t.magnetic = magnetic;
    t.keyCodes = codes;
    t.abilities = abilities;
    t.keyNames = captions;
    return t;
}

bool DownloadRig::run(int timeoutMs)
{
    QSignalSpy finished(&download, &OnboardDownload::sigDownloadFinished);
    if (!download.start(target()))
        return false;
    // The spy is checked first, because the signal may already have come during start(), before
    // wait() would listen.
    if (finished.isEmpty() && !finished.wait(timeoutMs))
        return false;
    // The finished signal's first argument is the result and its second is the notice text.
    success = finished.first().at(0).toBool();
    notice = finished.first().at(1).toString();
    return true;
}

int DownloadRig::keyAt(int from) const
{
    for (int k = from; k < codes.size(); ++k) {
        if (codes.at(k) != 0)
            return k;
    }
    return -1;
}

void DownloadRig::forward(const HidReport &r)
{
    if (onReport)
        onReport(r);
    if (r.code() == static_cast<uint8_t>(HidReply::OnboardAck))
        download.onAcknowledgement(path);
    // A status report counts only when bytes 5 and 13 are both non-zero; byte 13 is passed on as
    // the status.
    if (r.code() == static_cast<uint8_t>(HidReply::DeviceStatus) && r[5] != 0 && r[13] != 0)
        download.onDownloadStatus(path, r[13]);
}
