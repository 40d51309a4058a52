/*
 * Shows a keyboard model's picture as the border image of the widget's frame. The model name comes
 * either from a device record or directly, and is kept for later calls. Each call builds a path
 * from the application directory, the hid images folder and the model and variant. The style sheet
 * is set only when that path names an existing file; otherwise the stored path and the frame's
 * style are cleared.
 */
#include "keyboardview/keyboardimageframeitem.h"

#include "appcore/ddatamanager.h"
#include "keyboardview/keyboardpicturetable.h"
#include "sdk/tavrixrecords.h"
#include "ui_keyboardimageframeitem.h"

#include <QFileInfo>

keyboardImageFrameItem::keyboardImageFrameItem(QWidget *parent) : QWidget(parent), ui(new Ui::keyboardImageFrameItem)
{
    ui->setupUi(this);
}

keyboardImageFrameItem::~keyboardImageFrameItem()
{
    delete ui;
}

QString keyboardImageFrameItem::picturePathFor(const QString &modelName, int variant)
{
    return DDataManager::getAppDirPath() + QStringLiteral("/images/hidImages/")
        + KeyboardPictureTable::pictureFileName(modelName, variant);
}

void keyboardImageFrameItem::setDevice(const HidDeviceInfoStu &device)
{
    // Only as many bytes of the fixed model field as tavrixTextLength reports are read, so nothing
    // past that length reaches the name.
    setModel(QString::fromLatin1(device.modelName, int(tavrixTextLength(device.modelName))));
}

void keyboardImageFrameItem::setModel(const QString &modelName)
{
    m_modelName = modelName;
    // A new model always starts from variant -1; setPictureVariant later switches the picture
    // without changing the model.
    showPicture(-1);
}

void keyboardImageFrameItem::setPictureVariant(int variant)
{
    showPicture(variant);
}

void keyboardImageFrameItem::showPicture(int variant)
{
    const QString path = picturePathFor(m_modelName, variant);
    if (!QFileInfo(path).isFile()) {
        // A missing picture leaves the frame with no style at all, not the previous model's
        // picture.
        m_picturePath.clear();
        ui->frame->setStyleSheet(QString());
        return;
    }
    m_picturePath = path;
    // Quoted, so a folder name with spaces or brackets still reads as one URL.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(\"%1\");}").arg(path));
}
